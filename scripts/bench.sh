#!/usr/bin/env bash
# Builds the optimised native benchmarks, runs them with repetitions and prints one table:
# medians, heap allocations per frame, each per-frame figure as a share of a 240 Hz frame
# (4.17 ms) and the targets the figures are held to. Takes about two minutes.
#   bash scripts/bench.sh              timings
#   bash scripts/bench.sh --callgrind  adds instructions per frame (scripts/callgrind.sh)
#   bash scripts/bench.sh --wine       adds the absent-gamepad poll, measured under Wine
#   bash scripts/bench.sh --device     adds the overlay's cost on a real Direct3D 9 device under
#                                      Wine: CPU time of the plug-in's part of a frame, draw calls,
#                                      state changes and buffer locks per frame
#   bash scripts/bench.sh --all        all of them
#   bash scripts/bench.sh --program P --results D
#                                      times program P (built elsewhere) into folder D, no build
# Exits 1 when a frame allocated, a figure misses its target, a benchmark stopped on an error or
# the benchmark program failed.
set -euo pipefail
cd "$(dirname "$0")/.."

callgrind=0
wine=0
device=0
program=
results=build/bench/results
while [ $# -gt 0 ]; do
  case "$1" in
    --callgrind) callgrind=1 ;;
    --wine) wine=1 ;;
    --device) device=1 ;;
    --all) callgrind=1; wine=1; device=1 ;;
    --program) program=$2; shift ;;
    --results) results=$2; shift ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "$program" ]; then
  bash scripts/install-deps.sh
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target orvo_benchmarks >/dev/null
  program=build/bench/bench/orvo_benchmarks
fi
mkdir -p "$results"
rm -f "$results/timings.json" "$results/instructions.tsv" "$results/pad.tsv" "$results/device.tsv"

# Five repetitions of every benchmark; the table takes their medians. The table is printed
# whatever the program's exit, and the program's failure fails the run.
program_status=0
"$program" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
  --benchmark_report_aggregates_only=true --benchmark_out="$results/timings.json" \
  --benchmark_out_format=json >"$results/console.txt" 2>&1 || program_status=$?

if [ "$callgrind" = 1 ]; then
  bash scripts/callgrind.sh >/dev/null
fi

if [ "$wine" = 1 ]; then
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target orvo_pad_poll >/dev/null
  WINEDEBUG=-all WINEPREFIX="$PWD/build/win32/wineprefix" wine build/win32/bench/pad_poll/orvo_pad_poll.exe \
    >"$results/pad.tsv"
fi

if [ "$device" = 1 ]; then
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target sim_device_bench >/dev/null
  source scripts/display.sh
  start_display
  device_table=$(realpath "$results")/device.tsv
  (cd build/win32/host && WINEDEBUG=-all WINEPREFIX="$PWD/../wineprefix" \
    wine orvo_host.exe sim_device_bench.dll 2000 >"$device_table")
  WINEPREFIX="$PWD/build/win32/wineprefix" wineserver -k 2>/dev/null || true
fi

status=0
python3 scripts/bench_table.py "$results" || status=1
if [ "$program_status" -ne 0 ]; then
  echo "bench.sh: the benchmark program exited with $program_status; its output is in $results/console.txt" >&2
  tail -5 "$results/console.txt" >&2 || true
  status=1
fi
exit $status
