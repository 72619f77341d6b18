#!/usr/bin/env bash
# Times two builds against each other on a busy machine: the benchmark
# programs of both are run in turn, round after round (the order swapped in
# every other round), and the medians of each build and their ratio are
# printed, new over old.
#
#   compare_builds.sh OLD_BUILD_DIR NEW_BUILD_DIR [ROUNDS]
#
# Each round runs every benchmark of fltsim_bench and enclosures_bench once
# and start-up five times (and a bare Qt window five times beside it).
set -euo pipefail
old=$1
new=$2
rounds=${3:-7}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
results=$(mktemp)
trap 'rm -f "$results"' EXIT

run_build() { # label build-dir
  local label=$1 dir=$2/tests
  for bench in fltsim_bench enclosures_bench; do
    "$dir/$bench" --benchmark_format=csv 2>/dev/null |
      awk -F, -v l="$label" '$1 ~ /^"BM_/ {gsub(/"/, "", $1); print l, $1, $4}' >>"$results"
  done
  for _ in 1 2 3 4 5; do
    "$dir/startup_time" 2>/dev/null |
      awk -v l="$label" '{print l, "StartUpMainWindowShown", $4 * 1000; print l, "StartUpInputHandled", $13 * 1000}' >>"$results"
    "$dir/startup_time" --bare 2>/dev/null | awk -v l="$label" '{print l, "StartUpBareQtWindow", $5 * 1000}' >>"$results"
  done
}

for ((r = 1; r <= rounds; ++r)); do
  if ((r % 2)); then run_build old "$old"; run_build new "$new"; else run_build new "$new"; run_build old "$old"; fi
  echo "round $r of $rounds done" >&2
done

# Medians per build and benchmark (microseconds of CPU time for the
# benchmarks, wall time from process start for start-up), then new / old.
sort -k2,2 -k1,1 -k3,3n "$results" | awk '
  { key = $2; v[$1, key, ++n[$1, key]] = $3; keys[key] = 1 }
  function median(b, k,   c) { c = n[b, k]; return c % 2 ? v[b, k, (c + 1) / 2] : (v[b, k, c / 2] + v[b, k, c / 2 + 1]) / 2 }
  END {
    printf "%-28s %12s %12s %8s\n", "benchmark (median, us)", "old", "new", "new/old"
    for (k in keys) printf "%-28s %12.1f %12.1f %8.2f\n", k, median("old", k), median("new", k), median("new", k) / median("old", k)
  }' | sort
