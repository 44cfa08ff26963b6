#!/usr/bin/env bash
# Takes a screenshot of the print preview under Xvfb and saves it as a PNG (a test artifact).
# Usage: screenshot-preview.sh <screenshot program> <output.png>
set -euo pipefail
program=$1
output=$2
mkdir -p "$(dirname "$output")"
rm -f "$output"
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing" >&2
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s "-screen 0 1000x1100x24" "$program" "$output"
test -s "$output"
echo "saved $output"
