#!/bin/sh
# Times whole export runs of Quillery against two peers on the same sources, each command as its own
# process, three rounds interleaved (peer, ours, peer, ours ...), and prints per format the median wall
# time, CPU time (user + sys, all threads and processes) and peak memory, and the CPU ratio to the peer
# in each round. The same sources run as one file and as a folder of a few thousand files (the peers
# then once per file, as a user would run them); their first quarter and two long Select Case blocks
# show how time and memory grow.
#   bench/output_run_peers.sh [--before OLD-BENCH] [build-dir] [folder]
# --before: a bench_output_runs of an earlier build, run in the same rounds for before/after tables.
# folder: .vbs files to use instead of the generated ones (its files in name order make the one file).
set -eu

before=""
if [ "${1:-}" = "--before" ]; then
  before=$(realpath "$2")
  shift 2
fi
build=${1:-build}
folder=${2:-}
bench=$(realpath "$build/bin/bench_output_runs")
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
"$bench" --write-corpus "$work/corpora" >/dev/null 2>&1
if [ -n "$folder" ]; then
  rm -rf "$work/corpora/many" "$work/corpora/one" "$work/corpora/quarter"
  mkdir -p "$work/corpora/one" "$work/corpora/quarter"
  ln -s "$(realpath "$folder")" "$work/corpora/many"
  find "$work/corpora/many/" -maxdepth 1 -name '*.vbs' | sort > "$work/files"
  xargs -d '\n' cat < "$work/files" > "$work/corpora/one/corpus.vbs"
  head -n $(( ($(wc -l < "$work/files") + 3) / 4 )) "$work/files" | xargs -d '\n' cat > "$work/corpora/quarter/corpus.vbs"
fi

python3 - "$work" "$bench" "$before" <<'PY'
import os, resource, statistics, subprocess, sys, time
from pathlib import Path

work, bench, before = Path(sys.argv[1]), sys.argv[2], sys.argv[3]
corpora = work / "corpora"
out = work / "out"
out.mkdir()
ROUNDS = 3

def run(commands, env=None):
    """Runs argument lists one after another: wall seconds, CPU seconds, peak MB of the largest."""
    cpu, peak = 0.0, 0
    start = time.monotonic()
    for argv in commands:
        process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode != 0:
            raise SystemExit(f"failed ({process.returncode}): {' '.join(map(str, argv))}")
        cpu += usage.ru_utime + usage.ru_stime
        peak = max(peak, usage.ru_maxrss)
    return time.monotonic() - start, cpu, peak / 1024

def sources(case):
    return sorted((corpora / case).glob("*.vbs"))

PEERS = {
    "PDF": ("enscript PostScript", lambda src: ["enscript", "--highlight=vba", "--color", "-C", "-q", "-o", str(out / "peer.ps"), str(src)]),
    "HTML": ("highlight HTML", lambda src: ["highlight", "-S", "vb", "-l", "-O", "html", "-i", str(src), "-o", str(out / "peer.html")]),
    "RTF": ("highlight RTF", lambda src: ["highlight", "-S", "vb", "-l", "-O", "rtf", "-i", str(src), "-o", str(out / "peer.rtf")]),
}
programs = {"ours": (bench, None)}
if before:
    programs["before"] = (before, dict(os.environ, LD_LIBRARY_PATH=str(Path(before).parent)))

def ours(program, case, fmt):
    binary, env = programs[program]
    return run([[binary, str(corpora / case), f"--benchmark_filter=Export/{fmt}/"]], env)

# (case, format) -> who -> list of (wall, cpu, peak) per round
results = {}
plan = [(case, fmt, True) for case in ("one", "many") for fmt in PEERS]
plan += [("quarter", fmt, False) for fmt in PEERS] + [("select10k", "PDF", False), ("select20k", "PDF", False)]
for round in range(ROUNDS):
    for case, fmt, with_peer in plan:
        entry = results.setdefault((case, fmt), {})
        if with_peer:
            entry.setdefault("peer", []).append(run([PEERS[fmt][1](src) for src in sources(case)]))
        for program in programs:
            entry.setdefault(program, []).append(ours(program, case, fmt))
    print(f"round {round + 1} of {ROUNDS} done", file=sys.stderr)

median = lambda values: statistics.median(values)
def figures(runs):
    return median([r[0] for r in runs]), median([r[1] for r in runs]), median([r[2] for r in runs])
megabytes = {case: sum(f.stat().st_size for f in sources(case)) / 2**20 for case in ("one", "many", "quarter")}

for program in programs:
    print(f"\n## {program}: {bench if program == 'ours' else before}")
    for case, title in (("one", f"{megabytes['one']:.1f} MB in one file"),
                        ("many", f"the same bytes in {len(sources('many'))} files")):
        print(f"\n| {title} | wall | CPU | peak memory | peer | peer CPU | CPU ratio per round | median |")
        print("|---|---|---|---|---|---|---|---|")
        for fmt in PEERS:
            entry = results[(case, fmt)]
            wall, cpu, peak = figures(entry[program])
            _, peer_cpu, _ = figures(entry["peer"])
            ratios = [o[1] / p[1] for o, p in zip(entry[program], entry["peer"])]
            print(f"| {fmt} | {wall:.2f} s | {cpu:.2f} s | {peak:.0f} MB | {PEERS[fmt][0]} | {peer_cpu:.2f} s | "
                  + " ".join(f"{r:.2f}" for r in ratios) + f" | {median(ratios):.2f} |")
    print("\n| format | folder / one file, CPU | peak at 1x (1/4) | peak at 4x | MB more per extra MB |")
    print("|---|---|---|---|---|")
    for fmt in PEERS:
        one, many, quarter = (figures(results[(case, fmt)][program]) for case in ("one", "many", "quarter"))
        slope = (one[2] - quarter[2]) / (megabytes["one"] - megabytes["quarter"])
        print(f"| {fmt} | {many[1] / one[1]:.2f} | {quarter[2]:.0f} MB | {one[2]:.0f} MB | {slope:.1f} |")
    ten, twenty = figures(results[("select10k", "PDF")][program]), figures(results[("select20k", "PDF")][program])
    print(f"\nSelect Case of 20,000 Case lines against 10,000 (PDF): CPU {twenty[1]:.2f} s against {ten[1]:.2f} s, "
          f"x{twenty[1] / ten[1]:.2f}")
PY
