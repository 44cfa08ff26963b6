#!/usr/bin/env bash
# Configures a clang build with instrumentation flags into its own folder (the sanitizer and fuzz builds).
#   configure-clang.sh <folder> "<compile and link flags>" [cmake arguments...]
set -euo pipefail
folder=$1 flags=$2
shift 2
cmake -S "$(dirname "$0")/.." -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
  "$@" >/dev/null
