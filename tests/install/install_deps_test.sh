#!/usr/bin/env bash
# The install step finds the system's tools whatever PATH its caller has
# (`su -c` keeps the user's, without /usr/sbin), and tells a user whom sudo
# refuses, or who has no sudo, to run it as root instead. It runs here with
# stand-ins for every tool that would change the system; they only note how
# they were called and with which PATH.
# Usage: install_deps_test.sh <path of scripts/install-deps.sh>
set -euo pipefail
script=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# A world in which the German locale is missing, every package is installed
# and the user is `uid`; sudo is absent, lets the user in, or refuses.
make_world() { # dir uid sudo(none|yes|refuses)
  local bin=$1/bin
  mkdir -p "$bin"
  for tool in grep dirname; do ln -s "$(command -v $tool)" "$bin/$tool"; done
  note() { printf '#!/bin/sh\necho "%s $* PATH=$PATH" >>"%s/calls"\n%s\n' "$1" "$dir" "${2:-}" >"$bin/$1"; chmod +x "$bin/$1"; }
  local dir=$1
  note id "case \"\$1\" in -u) echo $2;; *) echo someone;; esac"
  note dpkg-query 'echo "install ok installed"'
  note locale 'printf "C\nPOSIX\n"'
  for tool in apt-get locale-gen sed tee; do note $tool; done
  case $3 in
    yes) note sudo 'if [ "$1" != -v ]; then "$@"; fi' ;;
    refuses) note sudo 'echo "Sorry, user someone may not run sudo." >&2; exit 1' ;;
  esac
}

fail=0
check() { # what condition
  if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi
}

for case in root-without-sbin user-with-sudo user-refused-by-sudo user-without-sudo; do
  dir=$root/$case
  case $case in
    root-without-sbin) make_world "$dir" 0 none ;;
    user-with-sudo) make_world "$dir" 1000 yes ;;
    user-refused-by-sudo) make_world "$dir" 1000 refuses ;;
    user-without-sudo) make_world "$dir" 1000 none ;;
  esac
  status=0
  PATH=$dir/bin "$BASH" "$script" >"$dir/out" 2>&1 || status=$?
  touch "$dir/calls"
  case $case in
    root-without-sbin | user-with-sudo)
      check "$case: the script failed: $(cat "$dir/out")" '[ $status -eq 0 ]'
      check "$case: locale-gen was not run" 'grep -q "^locale-gen" "$dir/calls"'
      # (sudo sets a PATH of its own.)
      [ $case = user-with-sudo ] || check "$case: the tools do not see /usr/sbin and /sbin" \
        'grep "^locale-gen" "$dir/calls" | grep -q "PATH=.*:/usr/sbin:/sbin"'
      ;;
    *)
      check "$case: the script did not stop" '[ $status -ne 0 ]'
      check "$case: locale-gen was run" '! grep -q "^locale-gen" "$dir/calls"'
      check "$case: no advice to run the step as root: $(cat "$dir/out")" 'grep -q "su -c" "$dir/out"'
      ;;
  esac
done
exit $fail
