#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is
# missing, and generates the German locale the number tests run under.
set -euo pipefail
# apt-get, locale-gen and the like live in the system folders, which a
# user's PATH may lack, and keeps lacking under `su -c`.
export PATH="$PATH:/usr/local/sbin:/usr/sbin:/sbin"
packages=(
  cmake make g++ pkg-config qt6-base-dev libjpeg-dev libcanberra-dev libgtest-dev libbenchmark-dev
  # Qt's window system interface, through which the start-up test clicks.
  qt6-base-private-dev
  # Fonts the windows name: "Comic Sans MS" is drawn in Comic Neue, "MS Sans
  # Serif" in Liberation Sans; DejaVu is the rest.
  fonts-dejavu-core fonts-comic-neue fonts-liberation2 fonts-urw-base35
  # A real comma locale for the tests of number texts.
  locales
  # A display and a window manager for the placement tests.
  xvfb xauth openbox x11-utils
)
# Runs a command as root: directly when run as root, else through sudo. A
# Debian installed with a root password has no sudo, or a sudo this user may
# not use; the install step then runs as root, and the build and the tests as
# the user.
run_as_root_instead() {
  echo "$1 Run this step as root:" >&2
  echo "    su -c '$(cd "$(dirname "$0")" && pwd)/install-deps.sh'" >&2
  echo "then scripts/start.sh or scripts/test.sh as yourself." >&2
  exit 1
}
sudo_checked=
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
    return
  fi
  command -v sudo >/dev/null || run_as_root_instead "sudo is not installed."
  if [ -z "$sudo_checked" ]; then
    sudo -v || run_as_root_instead "sudo does not let $(id -un) run it."
    sudo_checked=1
  fi
  sudo "$@"
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  # sudo drops the caller's environment: the variable goes through env.
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# locale-gen builds every locale listed in /etc/locale.gen (and only those),
# so de_DE.UTF-8 is listed there for good. The list of locales is read whole
# before it is searched: a grep -q that stops at the first match could end
# `locale -a` with SIGPIPE, which pipefail counts as "not found".
installed_locales=$(locale -a 2>/dev/null || true)
if ! grep -qix 'de_DE.utf8' <<<"$installed_locales"; then
  echo "Generating the de_DE.UTF-8 locale"
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen >/dev/null
fi
