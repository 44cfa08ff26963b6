#!/usr/bin/env bash
# Starts the program from the build tree.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/bin/Quillery"
if [ ! -x "$program" ]; then
  echo "$program is missing: build it first (make build)." >&2
  exit 1
fi
exec "$program"
