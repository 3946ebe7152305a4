#!/usr/bin/env bash
# Instructions per frame of every frame scenario, counted by callgrind: only the plug-in's own
# share of each frame is collected (the replacement host's step is left out), so the figures
# are the same on a busy machine. Writes build/bench/results/instructions.tsv and prints it.
#   bash scripts/callgrind.sh [frames per scenario, default 2000]
set -euo pipefail
cd "$(dirname "$0")/.."

frames=${1:-2000}
bash scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target orvo_benchmarks >/dev/null

results=build/bench/results
work=$results/callgrind
rm -rf "$work"
mkdir -p "$work"
valgrind --tool=callgrind --collect-atstart=no --toggle-collect=OrvoBenchCounted \
  --dump-after=OrvoBenchScenarioDone --callgrind-out-file="$work/out" \
  build/bench/bench/orvo_benchmarks --orvo_count_frames="$frames" >"$work/scenarios.txt" 2>"$work/valgrind.log"

# One dump per scenario, in the order the program printed the scenarios.
python3 - "$work" "$frames" >"$results/instructions.tsv" <<'PY'
import pathlib, re, sys
work, frames = pathlib.Path(sys.argv[1]), int(sys.argv[2])
names = (work / "scenarios.txt").read_text().splitlines()
dumps = sorted(work.glob("out.*"), key=lambda p: int(p.suffix[1:]) if p.suffix[1:].isdigit() else 1 << 30)
for name, dump in zip(names, dumps):
    total = int(re.search(r"^(?:summary|totals): (\d+)", dump.read_text(), re.M).group(1))
    print(f"{name}\t{total / frames:.0f}")
PY
column -t -s $'\t' "$results/instructions.tsv"
