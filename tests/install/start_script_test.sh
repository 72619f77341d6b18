#!/usr/bin/env bash
# The start script builds the program and both installation tools, which the
# README promises in the build folder, and then starts the program. It runs
# here in a copy of its folder with stand-ins for the package installer, cmake
# and the program, which only note how they were called.
# Usage: start_script_test.sh <path of scripts/start.sh>
set -euo pipefail
script=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

mkdir -p "$root/scripts" "$root/bin" "$root/build"
cp "$script" "$root/scripts/start.sh"
printf '#!/bin/sh\nexit 0\n' >"$root/scripts/install-deps.sh"
printf '#!/bin/sh\necho "$*" >>"%s/cmake.log"\n' "$root" >"$root/bin/cmake"
printf '#!/bin/sh\necho "$*" >"%s/started"\n' "$root" >"$root/build/zelk_qrn"
chmod +x "$root/scripts/install-deps.sh" "$root/bin/cmake" "$root/build/zelk_qrn"

PATH="$root/bin:$PATH" bash "$root/scripts/start.sh" --an-argument

fail=0
build=$(grep -- '--build' "$root/cmake.log" || true)
for target in zelk_qrn install_tool morvat; do
    if ! grep -Eq -- "--target( [^ -][^ ]*)* $target( |\$)" <<<"$build"; then
        echo "FAILED: the build does not make $target: cmake $build"
        fail=1
    fi
done
if [[ "$(cat "$root/started" 2>/dev/null)" != "--an-argument" ]]; then
    echo "FAILED: the program was not started with the script's arguments"
    fail=1
fi
exit $fail
