#!/usr/bin/env bash
# The main job: builds the plug-in and runs it inside the replacement host, then shows its log.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
source scripts/display.sh
start_display

cmake --preset win32 >/dev/null
cmake --build --preset win32 --target orvo_host Orvo sim_demo
export WINEDEBUG=-all WINEPREFIX="$PWD/build/win32/wineprefix"
out="$PWD/build/demo"
mkdir -p "$out"
(cd build/win32/host && wine orvo_host.exe sim_demo.dll "$out")
wineserver -k 2>/dev/null || true
echo
echo "== plug-in log (also in $out/Orvo.log) =="
cat "$out/Orvo.log"
