#!/usr/bin/env bash
# The real game under an X server with a window manager: opens full screen as "Duskfold"
# within 2 s, and both Alt+F4 and the close request end it with status 0.
set -uo pipefail
game=$1
[[ -n "${DISPLAY:-}" ]] || { echo "no X server: skipped"; exit 77; }
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*" >&2; cat /tmp/duskfold-e2e.log >&2; kill "$pid" 2>/dev/null; exit 1; }

start() {
  "$game" >/tmp/duskfold-e2e.log 2>&1 &
  pid=$!
  wid=$(timeout 2 xdotool search --sync --name '^Duskfold$' | head -n1) || fail "no window within 2 s"
  [[ -n "$wid" ]] || fail "no window id"
}
finish() {
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "still running after $1"
  wait "$pid"; status=$?
  [[ $status -eq 0 ]] || fail "$1 gave exit status $status"
}

start
sleep 0.5
read -r sw sh < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$wid")"
[[ "$WIDTH" -eq "$sw" && "$HEIGHT" -eq "$sh" ]] || fail "not full screen: ${WIDTH}x${HEIGHT} on ${sw}x${sh}"
xdotool windowactivate --sync "$wid" 2>/dev/null || true
# Real key events (XTEST), released even if the window is already gone, so no key stays held.
trap 'xdotool keyup alt F4 2>/dev/null || true' EXIT
xdotool keydown alt F4; sleep 0.2; xdotool keyup F4 alt
finish "Alt+F4"

start
sleep 0.5
if command -v wmctrl >/dev/null; then
  wmctrl -i -c "$wid"
else
  xdotool windowclose "$wid" 2>/dev/null || true
fi
finish "the close request"
echo "window ok"
