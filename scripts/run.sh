#!/usr/bin/env bash
# Starts the program from the build tree.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/bin/Quillery"
if [ ! -x "$program" ]; then
  echo "The Quillery program is not built yet: only its libraries and tests exist so far (see README)."
  exit 0
fi
exec "$program"
