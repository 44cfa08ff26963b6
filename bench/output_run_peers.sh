#!/bin/sh
# Times whole output runs of Quillery against two peers on the same sources, every command as a process of
# its own (bench_process_usage: its peak memory is its own, not the script's), three rounds interleaved
# (peer, ours, peer, ours ...), and prints per format the median wall time, CPU time (user + sys, all
# threads and processes) and peak memory, and the CPU ratio to the peer in each round. The same sources
# run as one file and as a folder of a few thousand files (the peers then once per file, as a user would
# run them). Then, ours alone: peak memory at a quarter, once and eight times the sources in one file;
# 4,000 scripts of a line or three against the same bytes in one file; the time until a preview run has
# its first page complete, at once and eight times the sources; two long Select Case blocks. A folder and
# the tiny scripts are each set against their one file run right after them, round by round, and the
# median of the rounds' ratios or differences is shown: the machine's speed drifts less within a pair.
#   bench/output_run_peers.sh [--before OLD-BENCH] [build-dir] [folder]
# --before: a bench_output_runs of an earlier build, run in the same rounds for before/after tables (what
#           it cannot run shows as n/a).
# folder: .vbs files to use instead of the generated ones (its files in name order make the one file).
# PEERS_ROUNDS=N: that many rounds instead of three (one is enough to try the script out).
set -eu

before=""
if [ "${1:-}" = "--before" ]; then
  before=$(realpath "$2")
  shift 2
fi
build=${1:-build}
folder=${2:-}
bench=$(realpath "$build/bin/bench_output_runs")
usage=$(realpath "$build/bin/bench_process_usage")
for program in "$bench" "$usage"; do
  [ -x "$program" ] || { echo "build $program first" >&2; exit 2; }
done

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
"$bench" --write-corpus "$work/corpora" >&2
if [ -n "$folder" ]; then
  rm -rf "$work/corpora/many" "$work/corpora/one" "$work/corpora/quarter" "$work/corpora/eight"
  mkdir -p "$work/corpora/one" "$work/corpora/quarter" "$work/corpora/eight"
  ln -s "$(realpath "$folder")" "$work/corpora/many"
  find "$work/corpora/many/" -maxdepth 1 -name '*.vbs' | sort > "$work/files"
  xargs -d '\n' cat < "$work/files" > "$work/corpora/one/corpus.vbs"
  head -n $(( ($(wc -l < "$work/files") + 3) / 4 )) "$work/files" | xargs -d '\n' cat > "$work/corpora/quarter/corpus.vbs"
  for i in 1 2 3 4 5 6 7 8; do cat "$work/corpora/one/corpus.vbs"; done > "$work/corpora/eight/corpus.vbs"
fi

python3 - "$work" "$bench" "$usage" "$before" <<'PY'
import json, os, statistics, subprocess, sys
from pathlib import Path

work, bench, usage, before = Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
corpora = work / "corpora"
out = work / "out"
out.mkdir()
ROUNDS = int(os.environ.get("PEERS_ROUNDS", "3"))

def run(commands, env=None):
    """Runs argument lists one after another through bench_process_usage: wall seconds, CPU seconds, peak
    MB of the largest, and what they wrote."""
    result = work / "usage"
    lines = "".join("\t".join(map(str, argv)) + "\n" for argv in commands)
    done = subprocess.run([usage, str(result)], input=lines.encode(), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, env=env)
    if done.returncode != 0:
        raise SystemExit(f"failed ({done.returncode}): {lines[:300]}")
    wall, cpu, peak = result.read_text().split()
    return float(wall), float(cpu), int(peak) / 1024, done.stdout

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
    """wall, CPU, peak, for a preview seconds until page 1 was complete, and the CPU of the run alone
    (without starting the process and listing the sources); None where the program cannot run it."""
    binary, env = programs[program]
    wall, cpu, peak, output = run([[binary, str(corpora / case), f"--benchmark_filter=Export/{fmt}/",
                                    "--benchmark_format=json"]], env)
    text = output.decode(errors="replace")
    runs = json.JSONDecoder().raw_decode(text[text.find("{"):])[0].get("benchmarks", []) if "{" in text else []
    if not runs:
        return None
    return wall, cpu, peak, runs[0].get("first_page_s"), runs[0].get("cpu_s")

# (case, format) -> who -> list of figures per round
results = {}
plan = [(case, fmt, True) for case in ("one", "many") for fmt in PEERS]
plan += [(case, fmt, False) for case in ("quarter", "eight") for fmt in PEERS]
plan += [(case, fmt, False) for fmt in PEERS for case in ("tiny", "tinyone")]
plan += [("one", "Preview", False), ("eight", "Preview", False), ("select10k", "PDF", False), ("select20k", "PDF", False)]
for round in range(ROUNDS):
    for case, fmt, with_peer in plan:
        entry = results.setdefault((case, fmt), {})
        if with_peer:
            entry.setdefault("peer", []).append(run([PEERS[fmt][1](src) for src in sources(case)])[:3])
        for program in programs:
            entry.setdefault(program, []).append(ours(program, case, fmt))
            # The folder is set against one file run right after it: the machine's speed drifts between
            # the two far less than across the peers' runs in between.
            if case == "many":
                results.setdefault(("one after many", fmt), {}).setdefault(program, []).append(ours(program, "one", fmt))
    print(f"round {round + 1} of {ROUNDS} done", file=sys.stderr)
# The raw figures, so that a table that cannot be printed loses nothing.
print(json.dumps({f"{case}/{fmt}": entry for (case, fmt), entry in results.items()}), file=sys.stderr)

median = statistics.median
def figures(runs):
    """Medians of each figure over the rounds that ran (a figure no round gave is None); None where no
    round ran."""
    ran = [r for r in runs if r is not None]
    if not ran:
        return None
    columns = zip(*ran)
    return tuple(median(known) if (known := [v for v in column if v is not None]) else None for column in columns)
def median_of(values):
    return median(values) if values else None
def shown(value, form):
    return na if value is None else format(value, form)
def of(program, case, fmt):
    return figures(results[(case, fmt)][program])
megabytes = {case: sum(f.stat().st_size for f in sources(case)) / 2**20
             for case in ("one", "many", "quarter", "eight", "tiny", "tinyone")}
floor = run([["true"]])[2]
na = "n/a"

print(f"\nPeak memory is each process's own; a process started to be measured is charged at least "
      f"{floor:.1f} MB (true). Medians of {ROUNDS} interleaved rounds; CPU = user + sys.")
for program in programs:
    print(f"\n## {program}: {bench if program == 'ours' else before}")
    for case, title in (("one", f"{megabytes['one']:.1f} MB in one file"),
                        ("many", f"the same bytes in {len(sources('many'))} files")):
        print(f"\n| {title} | wall | CPU | peak memory | peer | peer CPU | peer peak | CPU ratio per round | median |")
        print("|---|---|---|---|---|---|---|---|---|")
        for fmt in PEERS:
            entry = results[(case, fmt)]
            mine = of(program, case, fmt)
            if mine is None:
                print(f"| {fmt} | {na} |")
                continue
            wall, cpu, peak = mine[:3]
            _, peer_cpu, peer_peak = figures(entry["peer"])
            ratios = [o[1] / p[1] for o, p in zip(entry[program], entry["peer"]) if o is not None]
            print(f"| {fmt} | {wall:.2f} s | {cpu:.2f} s | {peak:.0f} MB | {PEERS[fmt][0]} | {peer_cpu:.2f} s | "
                  f"{peer_peak:.1f} MB | " + " ".join(f"{r:.2f}" for r in ratios) + f" | {median(ratios):.2f} |")

    print(f"\n| format | folder / one file, CPU | the run alone | peak at {megabytes['quarter']:.1f} MB | peak at {megabytes['one']:.1f} MB "
          f"| peak at {megabytes['eight']:.0f} MB | MB more per extra MB, {megabytes['one']:.0f} to {megabytes['eight']:.0f} MB |")
    print("|---|---|---|---|---|---|---|")
    for fmt in PEERS:
        one, many, quarter, eight = (of(program, case, fmt) for case in ("one", "many", "quarter", "eight"))
        slope = (eight[2] - one[2]) / (megabytes["eight"] - megabytes["one"]) if one and eight else None
        if not (one and many and quarter):
            print(f"| {fmt} | {na} | {na} | {na} | {na} | {na} | {na} |")
            continue
        paired = list(zip(results[("many", fmt)][program], results[("one after many", fmt)][program]))
        process = median_of([m[1] / o[1] for m, o in paired if m and o])
        run_alone = median_of([m[4] / o[4] for m, o in paired if m and o and m[4] is not None and o[4]])
        print(f"| {fmt} | {shown(process, '.2f')} | {shown(run_alone, '.2f')} | {quarter[2]:.0f} MB | {one[2]:.0f} MB | "
              + (f"{eight[2]:.0f} MB | {slope:.1f} |" if eight else f"{na} | {na} |"))

    # The process figures count the harness's own listing of the files too; the run's CPU is the output
    # run alone.
    print(f"\n| format | {len(sources('tiny'))} files of {megabytes['tiny']:.2f} MB, CPU | the same bytes in one file, CPU "
          f"| above one file, per file | the run alone: above one file, per file |")
    print("|---|---|---|---|---|")
    for fmt in PEERS:
        tiny, tinyone = of(program, "tiny", fmt), of(program, "tinyone", fmt)
        if tiny and tinyone:
            files = len(sources("tiny"))
            paired = [(t, o) for t, o in zip(results[("tiny", fmt)][program], results[("tinyone", fmt)][program]) if t and o]
            per_file = median_of([(t[1] - o[1]) / files * 1e6 for t, o in paired])
            run_alone = median_of([(t[4] - o[4]) / files * 1e6 for t, o in paired if t[4] is not None and o[4] is not None])
            print(f"| {fmt} | {tiny[1]:.2f} s | {tinyone[1]:.2f} s | {shown(per_file, '.0f')} µs | {shown(run_alone, '.0f')} µs |")
        else:
            print(f"| {fmt} | {na} | {na} | {na} | {na} |")

    print("\n| preview | page 1 complete after | whole run, wall | CPU | peak memory |")
    print("|---|---|---|---|---|")
    for case in ("one", "eight"):
        preview = of(program, case, "Preview")
        label = f"{megabytes[case]:.0f} MB in one file"
        print(f"| {label} | " + (f"{preview[3]:.3f} s | {preview[0]:.2f} s | {preview[1]:.2f} s | {preview[2]:.0f} MB |"
                                 if preview and preview[3] is not None else f"{na} | {na} | {na} | {na} |"))

    ten, twenty = of(program, "select10k", "PDF"), of(program, "select20k", "PDF")
    if ten and twenty:
        print(f"\nSelect Case of 20,000 Case lines against 10,000 (PDF): CPU {twenty[1]:.2f} s against {ten[1]:.2f} s, "
              f"x{twenty[1] / ten[1]:.2f}")
PY
