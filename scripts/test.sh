#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs every test: native, native under
# AddressSanitizer and UBSan, the Windows build under Wine, then each file reader's fuzz target
# for a minute (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
source scripts/display.sh
start_display

cmake --preset native >/dev/null
cmake --build --preset native
cmake --preset native-sanitize >/dev/null
cmake --build --preset native-sanitize
cmake --preset win32 >/dev/null
cmake --build --preset win32

status=0
ctest --preset native || status=1
ctest --preset native-sanitize || status=1
ctest --preset win32 || status=1
bash scripts/fuzz.sh 60 || status=1
exit $status
