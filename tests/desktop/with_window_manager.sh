#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own with a window manager,
# where windows get frames and title bars: with_window_manager.sh PROGRAM [ARGS...]
#
# The X server chooses its display number itself (-displayfd): it takes the
# first number whose socket it can bind, which only one server can hold, so
# runs side by side never pick the same one; it reports the number only once
# it accepts clients. It never resets when its
# last client leaves: a reset drops the clients arriving meanwhile, and the
# window manager may well arrive just after a probe has left. When the
# program fails, the servers' logs follow its output.
set -euo pipefail
for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null || {
    echo "$tool is needed (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
done

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  # Either may have ended already. A test may have left the window manager
  # stopped: it ends only once it runs again.
  if [ -n "$wm" ]; then kill "$wm" 2>/dev/null && kill -CONT "$wm" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

show_logs() {
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    echo "---- $(basename "$log") ----" >&2
    cat "$log" >&2
  done
}

mkfifo "$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
# An empty answer: the server ended before it took a display.
display=""
read -r -t 30 display <"$work/display" || true
if [ -z "$display" ]; then
  echo "The virtual X server did not start." >&2
  show_logs
  exit 1
fi
export DISPLAY=":$display"

openbox >"$work/openbox.log" 2>&1 &
wm=$!
# Tests that hold the window manager up, as a busy machine does, find it here.
export WINDOW_MANAGER_PID=$wm
# The window manager announces itself on the root window once it manages.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
if [ "$status" -ne 0 ]; then
  echo "$(basename "$1") failed with status $status on display $DISPLAY." >&2
  show_logs
fi
exit "$status"
