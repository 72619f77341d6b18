#!/usr/bin/env bash
# Instructions counted by callgrind: a figure that, unlike a time, a busy
# machine does not scatter.
#
#   count_instructions.sh BENCH_PROGRAM BENCHMARK [STEPS]
#     runs BENCHMARK of a *_bench program exactly STEPS times (default 40)
#     and prints the instructions executed inside its Measured... function,
#     per step;
#   count_instructions.sh STARTUP_PROGRAM [--bare]
#     prints the instructions of a whole start-up_time run.
set -euo pipefail
program=$1
shift
out=$(mktemp)
trap 'rm -f "$out" "$out".*' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [[ $(basename "$program") == *_bench ]]; then
  benchmark=$1
  steps=${2:-40}
  ZELK_BENCH_ITERATIONS=$steps valgrind --tool=callgrind --callgrind-out-file="$out" \
    --collect-atstart=no --toggle-collect='*Measured*' \
    "$program" --benchmark_filter="^${benchmark}(/|\$)" >/dev/null 2>&1
  total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out")
  echo "$benchmark: $((total / steps)) instructions per step"
else
  valgrind --tool=callgrind --callgrind-out-file="$out" "$program" "$@" >/dev/null 2>&1
  total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out")
  echo "$(basename "$program") $*: $total instructions"
fi
