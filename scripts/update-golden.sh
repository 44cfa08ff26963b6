#!/usr/bin/env bash
# Regenerates the golden outputs in tests/fixtures/golden from this tree's program: builds the golden test
# and runs it in update mode, which writes each run's text, HTML and RTF export over its reference. Review
# the diff (git diff tests/fixtures/golden) before committing it.
# Usage: scripts/update-golden.sh [build folder]   (default: build, configured as `make` does when missing)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")

if [ ! -f "$build/build.ninja" ]; then
  make -C "$root" configure BUILD_DIR="$build"
fi
cmake --build "$build" -j 4 --target golden_output_test
QUILLERY_UPDATE_GOLDEN=1 ctest --test-dir "$build" -R '^golden_output_test$' --output-on-failure
git -C "$root" status --short -- tests/fixtures/golden
