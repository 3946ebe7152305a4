#!/usr/bin/env bash
# Builds the readers' fuzz targets (clang, libFuzzer, AddressSanitizer, UBSan) and runs each for
# the given seconds, one after another. Fails when any target finds a crash, a leak, a
# sanitizer report or a broken read-back; the input is kept in build/fuzz/findings/<reader>/
# and belongs, once fixed, in tests/fuzz/regressions/<reader>/.
#   scripts/fuzz.sh [seconds per target, default 60] [reader...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(settings hotkeys texts presets car_list car_file)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

build=build/fuzz
status=0
summary=()
for reader in "${readers[@]}"; do
  target=$build/tests/fuzz/${reader}_fuzz
  work=$build/corpus/$reader
  findings=$build/findings/$reader
  mkdir -p "$work" "$findings"
  # Seeds: the committed ones, those written at build time, and every input found before.
  inputs=("$work")
  for seeds in tests/fuzz/corpus/$reader $build/tests/fuzz/seeds/$reader tests/fuzz/regressions/$reader; do
    [ -d "$seeds" ] && inputs+=("$seeds")
  done
  # Camera data files of a few thousand records and more only fit a longer input.
  max_len=32768
  [ "$reader" = presets ] && max_len=2097152
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=$max_len
           -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f tests/fuzz/dict/$reader.dict ] && options+=(-dict=tests/fuzz/dict/$reader.dict)

  log=$build/$reader.log
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$target" "${options[@]}" "${inputs[@]}" >"$log" 2>&1; then
    result=clean
  else
    result=FAILED
    status=1
    grep -E "ERROR|SUMMARY|reader check failed|Test unit written" "$log" | head -20 >&2 || true
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("$(printf '%-10s %12s runs  %s' "$reader" "${runs:-?}" "$result")")
  echo "fuzz: ${summary[-1]}"
  [ $status -eq 0 ] || break
done

printf 'fuzz: %s s per reader\n' "$seconds"
printf '  %s\n' "${summary[@]}"
exit $status
