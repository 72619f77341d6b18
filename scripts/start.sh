#!/usr/bin/env bash
# Installs what is missing, builds the program and its two installation
# tools, and starts the program. It shares the build folder with
# scripts/test.sh, so each file is compiled once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)" --target zelk_qrn install_tool morvat
exec build/zelk_qrn "$@"
