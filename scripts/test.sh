#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (no display
# needed: the window tests run offscreen). Tests run in a new random order
# each time, so that none leans on another; a failing run prints its seed
# ("Randomizing tests' orders with a seed of N"), and GTEST_RANDOM_SEED=N
# repeats that order.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
export GTEST_SHUFFLE=1
ctest --output-on-failure -j"$(nproc)"
