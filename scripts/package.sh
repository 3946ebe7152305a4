#!/usr/bin/env bash
# The release: builds the plug-in and its data, then writes build/release/Orvo-<version>.zip,
# which unpacks into the game's folder as Plugins/Orvo.dll and Plugins/Orvo/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target Orvo orvo_assets orvo_key_table

export WINEDEBUG=-all WINEPREFIX="$PWD/build/win32/wineprefix"
python3 -B scripts/make_release.py --host-dir build/win32/host --key-table build/win32/tools/orvo_key_table.exe \
  --runner wine --template data/release/README.txt --out-dir build/release
wineserver -k 2>/dev/null || true
