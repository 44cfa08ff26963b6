#!/bin/sh
# Times whole export runs of Quillery against two peers on the same sources and prints each format's
# ratio to the fastest peer, the 4x scaling and the peak memory.
#   bench/output_run_peers.sh [build-dir] [folder]
# Without a folder the benchmark's generated 1 MB and 4 MB corpora are used.
set -eu

build=${1:-build}
folder=${2:-}
bench="$build/bin/bench_output_runs"
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 2; }

missing=""
for package in enscript highlight; do
  dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then apt-get update -qq && apt-get install -y -qq $missing >/dev/null
  else sudo apt-get update -qq && sudo apt-get install -y -qq $missing >/dev/null; fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$folder" ]; then
  mkdir -p "$work/corpora" && ln -s "$(realpath "$folder")" "$work/corpora/$(basename "$folder")"
else
  "$bench" --write-corpus "$work/corpora"
fi

seconds() { # command...: wall-clock seconds of one run
  start=$(date +%s.%N); "$@" >/dev/null 2>&1; end=$(date +%s.%N)
  awk "BEGIN { print $end - $start }"
}

for corpus in "$work"/corpora/*; do
  name=$(basename "$corpus")
  cat "$corpus"/*.vbs > "$work/$name.vbs"
  "$bench" "$corpus" --benchmark_format=json > "$work/$name.json"
  echo "enscript $(seconds enscript --highlight=vba --color -C -q -o "$work/$name.ps" "$work/$name.vbs")" > "$work/$name.peers"
  echo "highlight_html $(seconds highlight -S vb -l -O html -i "$work/$name.vbs" -o "$work/$name.html")" >> "$work/$name.peers"
  echo "highlight_rtf $(seconds highlight -S vb -l -O rtf -i "$work/$name.vbs" -o "$work/$name.rtf")" >> "$work/$name.peers"
done

python3 - "$work" <<'PY'
import json, pathlib, sys
work = pathlib.Path(sys.argv[1])
times = {}
for result in sorted(work.glob("*.json")):
    corpus = result.stem
    peers = dict(line.split() for line in (work / f"{corpus}.peers").read_text().splitlines())
    peers = {k: float(v) for k, v in peers.items()}
    print(f"== {corpus}")
    for b in json.loads(result.read_text())["benchmarks"]:
        fmt = b["name"].split("/")[1]
        t = b["real_time"]
        times[(corpus, fmt)] = t
        peer = {"PDF": ("enscript", "enscript PostScript"),
                "HTML": ("highlight_html", "highlight HTML"),
                "RTF": ("highlight_rtf", "highlight RTF")}[fmt]
        ratio = t / peers[peer[0]] if peers[peer[0]] > 0 else float("inf")
        print(f"{fmt:5} {b['input_MB']:6.2f} MB {t:8.2f} s {b['MB_per_s']:7.2f} MB/s peak {b['peak_MB']:7.1f} MB"
              f"   {peer[1]} {peers[peer[0]]:.2f} s   ratio {ratio:.2f}")
corpora = sorted({c for c, _ in times})
if {"1mb", "4mb"} <= set(corpora):
    print("== scaling 4 MB / 1 MB")
    for fmt in ("PDF", "HTML", "RTF"):
        print(f"{fmt:5} {times[('4mb', fmt)] / times[('1mb', fmt)]:.2f}x")
PY
