#!/usr/bin/env bash
# Runs a test program on a screen of its own that has a window manager (Xvfb and openbox), as a user's
# desktop has: window frames, placement and stacking are the manager's there, not the program's.
# Usage: under-window-manager.sh <program> [arguments...]
set -euo pipefail
for tool in xvfb-run openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing" >&2
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
done
export QT_QPA_PLATFORM=xcb
# The program starts once the manager has announced itself, so it frames the program's first windows.
exec timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap "kill $wm 2>/dev/null" EXIT
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  "$@"' under-window-manager "$@"
