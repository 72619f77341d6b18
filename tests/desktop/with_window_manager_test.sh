#!/usr/bin/env bash
# The display wrapper of the desktop tests: runs started side by side each get
# a display of their own with a window manager on it, the program's status
# comes back, and a failing program's output is followed by what the wrapper
# knows of the failure.
set -uo pipefail
wrapper="$(dirname "$0")/with_window_manager.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Eight at once: each prints its display and whether a window manager runs there.
runs=8
for i in $(seq 1 "$runs"); do
  "$wrapper" sh -c 'echo "$DISPLAY"; xprop -root _NET_SUPPORTING_WM_CHECK | grep -c "window id"' \
    >"$work/run$i" 2>&1 &
done
wait
displays=()
for i in $(seq 1 "$runs"); do
  mapfile -t lines <"$work/run$i"
  [ "${lines[1]:-}" = 1 ] || fail "run $i had no window manager: ${lines[*]:-}"
  displays+=("${lines[0]:-}")
done
distinct=$(printf '%s\n' "${displays[@]}" | sort -u | wc -l)
[ "$distinct" -eq "$runs" ] || fail "side-by-side runs shared displays: ${displays[*]}"

# A failing program: its status and its output, then the wrapper's account.
"$wrapper" sh -c 'echo "what the test said"; exit 3' >"$work/failing" 2>&1
status=$?
[ "$status" -eq 3 ] || fail "a failing program's status came back as $status"
grep -q "what the test said" "$work/failing" || fail "the failing program's output was lost"
grep -q "failed with status 3 on display :" "$work/failing" || fail "no account of the failure: $(cat "$work/failing")"

# A program may stop the window manager, as a test of a busy machine does,
# and end without letting it go on: the wrapper ends all the same.
timeout 30 "$wrapper" sh -c 'kill -STOP "$WINDOW_MANAGER_PID"' >"$work/stopped" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "a run that left the window manager stopped ended with $status: $(cat "$work/stopped")"

# A passing program says nothing more than itself.
output=$("$wrapper" sh -c 'echo fine' 2>&1)
[ "$output" = fine ] || fail "a passing run added output: $output"

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
