#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is
# missing, and generates the German locale the number tests run under.
set -euo pipefail
packages=(
  cmake make g++ pkg-config qt6-base-dev libjpeg-dev libcanberra-dev libgtest-dev libbenchmark-dev
  # Fonts the windows name: "Comic Sans MS" is drawn in Comic Neue, "MS Sans
  # Serif" in Liberation Sans; DejaVu is the rest.
  fonts-dejavu-core fonts-comic-neue fonts-liberation2 fonts-urw-base35
  # A real comma locale for the tests of number texts.
  locales
  # A display and a window manager for the placement tests.
  xvfb xauth openbox x11-utils
)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# locale-gen builds every locale listed in /etc/locale.gen (and only those),
# so de_DE.UTF-8 is listed there for good.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the de_DE.UTF-8 locale"
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi
