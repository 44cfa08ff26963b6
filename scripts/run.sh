#!/usr/bin/env bash
# Starts the program from the build tree.
set -euo pipefail
build_dir=${1:-build}
program="$build_dir/bin/Quillery"
if [ ! -x "$program" ]; then
  echo "$program is missing: build it first (make build)." >&2
  exit 1
fi
# Earlier builds registered their libraries in the user's own settings, which are read before the build
# tree's registration and may name another tree's libraries: take those entries out (nothing else changes).
for library in Faultwise Jumpwire bwFrame; do
  if ! "$build_dir/bin/regsvr" -u "$build_dir/bin/lib$library.so" >/dev/null 2>&1; then
    echo "Note: an earlier registration of $library in your settings could not be removed." >&2
  fi
done
exec "$program"
