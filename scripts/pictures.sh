#!/usr/bin/env bash
# The overlay's pictures as the in-host tests draw them, gathered in one folder to compare with
# another build's (scripts/compare_pictures.py): the Direct3D tests and the in-host menu, overlay
# and device-reset tests, run from a host folder under Wine.
#   bash scripts/pictures.sh OUT [HOST]    HOST: a build's host folder, build/win32/host by default
# To compare with an earlier commit, build it in a worktree of its own and gather its pictures:
#   git worktree add /tmp/before COMMIT && (cd /tmp/before && cmake --preset win32 && cmake --build --preset win32)
#   bash scripts/pictures.sh /tmp/pictures-before /tmp/before/build/win32/host
#   bash scripts/pictures.sh /tmp/pictures-after && python3 scripts/compare_pictures.py /tmp/pictures-before /tmp/pictures-after
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: pictures.sh OUT [HOST]}
host=$(realpath "${2:-build/win32/host}")
mkdir -p "$out"
out=$(realpath "$out")
source scripts/display.sh
start_display
export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$PWD/build/win32/wineprefix}
status=0
cd "$host"
rm -f ./*.png
# Each run in a process of its own, as CTest runs them; the wineserver stays up between them.
wineserver -p </dev/null >/dev/null 2>&1
wine orvo_host.exe overlay_d3d_tests.dll </dev/null >"$out/overlay_d3d_tests.log" 2>&1 || status=1
for suite in MenusInHost OverlayInHost DeviceResetInHost; do
  wine orvo_host.exe sim_tests.dll "--gtest_filter=$suite.*" </dev/null >"$out/$suite.log" 2>&1 || status=1
done
wineserver -k 2>/dev/null || true
cp ./*.png "$out/"
echo "pictures in $out ($(ls "$out"/*.png | wc -l)); a failed run's log is there too" >&2
exit $status
