#!/usr/bin/env bash
# The main job: builds the plug-in and plays the scripted demo run with it inside the
# replacement host. Everything lands in build/demo/: the pictures, a contact sheet of them, an
# animated preview of the trackside and orbit shots, the plug-in's log and the run's table.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
source scripts/display.sh
start_display

cmake --preset win32 >/dev/null
cmake --build --preset win32 --target orvo_host Orvo sim_demo sim_xinput orvo_assets orvo_sim_cars

# A first session: none of the files the plug-in writes for its user are there yet.
plugin="build/win32/host/Plugins/Orvo"
rm -rf "$plugin/settings.ini" "$plugin/hotkeys.toml" "$plugin/camera_presets.dat" "$plugin/backups" "$plugin/logs"

out="$PWD/build/demo"
rm -rf "$out"
mkdir -p "$out/frames"
export WINEDEBUG=-all WINEPREFIX="$PWD/build/win32/wineprefix"
# Windows loads a DLL from the program's folder first; Wine needs telling, so the host
# folder's XInput stand-in (the scripted gamepad) is taken over Wine's own.
export WINEDLLOVERRIDES="xinput1_3=n,b"
# The trackside stands from a fixed seed, so every run prints the same table; players, who
# launch without it, get fresh stands each run.
export ORVO_TRACKSIDE_SEED=2024
start=$SECONDS
(cd build/win32/host && wine orvo_host.exe sim_demo.dll "$out" "$PWD/../../../sim/demo/demo.run")
wineserver -k 2>/dev/null || true
echo "demo: the run took $((SECONDS - start)) s"

# The contact sheet: every picture with its caption.
shots=()
while IFS=$'\t' read -r file caption; do
  [ -f "$out/$file" ] && shots+=(-label "$caption" "$out/$file")
done <"$out/shots.txt"
montage "${shots[@]}" -tile 3x -geometry 480x270+6+6 -background '#1b1f24' -fill '#e8e8e8' -font DejaVu-Sans \
  -pointsize 13 "$out/contact_sheet.png"

# The animated preview: the trackside cuts, the orbit, then a shot flown through its keys.
convert -delay 12 -loop 0 "$out"/frames/trackside_*.png "$out"/frames/orbit_*.png "$out"/frames/shot_*.png \
  -resize 560x315 -fuzz 2% \
  -layers Optimize "$out/preview.gif"

echo
echo "== $out =="
ls "$out"
echo
cat "$out/table.txt"
