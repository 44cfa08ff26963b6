#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (`make fuzz`) for some seconds, several at once if asked, each over
# its seed corpus and past crash inputs. New inputs go to <build>/fuzz/corpus/<target>, crash inputs to
# <build>/fuzz/crashes/<target>-*; the source tree is never written. Prints the executions per target and
# fails when a target found a crash.
#   run-fuzzers.sh <fuzz build folder> [seconds per target, 60] [targets at once, 1]
set -euo pipefail
build=$(realpath "$1") seconds=${2:-60} parallel=${3:-1}
source_dir=$(realpath "$(dirname "$0")")
list="$build/fuzz/targets.txt"
[ -f "$list" ] || { echo "no fuzz targets listed in $list: build with -DQUILLERY_FUZZ=ON" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

run_one() {
    local target=$1 kind=$2 corpus="$build/fuzz/corpus/$1" log="$build/fuzz/logs/$1.log"
    mkdir -p "$corpus" "$build/fuzz/crashes" "$build/fuzz/logs"
    local inputs=("$corpus" "$source_dir/corpus/$kind")
    [ -d "$source_dir/crashes/$kind" ] && inputs+=("$source_dir/crashes/$kind")
    # Inputs stay small, so that the past deep-nesting crash inputs seed mutations rather than minute-long runs.
    if "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 -timeout=60 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz/crashes/$target-" \
        "${inputs[@]}" >"$log" 2>&1; then
        result=clean
    else
        result="FOUND A CRASH (see $log)"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    echo "$target: ${runs:-?} executions in ${seconds} s, $result"
    [ "$result" = clean ]
}
export -f run_one
export build seconds source_dir

xargs -P "$parallel" -L 1 bash -c 'run_one "$0" "$1"' <"$list"
