# Gives Direct3D under Wine a display: an Xvfb on a free number unless one is already set.
# Sourced; start_display exports DISPLAY and stops its server (by process id) on exit.
start_display() {
  if [ -n "${DISPLAY:-}" ] && [ -z "${CI:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
    Xvfb ":${n}" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    ORVO_XVFB_PID=$!
    for _ in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X${n}" ] && break
      sleep 0.1
    done
    if kill -0 "$ORVO_XVFB_PID" 2>/dev/null; then
      export DISPLAY=":${n}"
      trap 'kill "$ORVO_XVFB_PID" 2>/dev/null || true' EXIT
      return 0
    fi
  done
  echo "no free display for Xvfb" >&2
  return 1
}
