#!/usr/bin/env bash
# Runs a test program on a virtual X display with a window manager, where
# windows get frames and title bars: with_window_manager.sh PROGRAM [ARGS...]
set -euo pipefail
if [ -z "${ZELK_WM_DISPLAY_READY:-}" ]; then
  command -v xvfb-run >/dev/null && command -v openbox >/dev/null || {
    echo "xvfb-run and openbox are needed (scripts/install-deps.sh installs them)" >&2
    exit 1
  }
  export ZELK_WM_DISPLAY_READY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
openbox >/dev/null 2>&1 &
wm=$!
# The window manager announces itself on the root window once it manages.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
kill "$wm" 2>/dev/null || true
exit "$status"
