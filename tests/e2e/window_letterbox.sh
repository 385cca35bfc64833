#!/usr/bin/env bash
# The game's picture in a real window keeps 4:3: letterboxed and centred in a full screen of
# another shape, drawn by the OpenGL device. Only the bars are checked exactly; whatever the
# intro shows, the picture between them is not all black (frames clear to white).
set -uo pipefail
game=$1
[[ -n "${DISPLAY:-}" ]] || { echo "no X server: skipped"; exit 77; }
command -v xdotool >/dev/null && command -v import >/dev/null || { echo "no xdotool or ImageMagick: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
"$game" >"$work/log.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/log.txt" >&2; exit 1; }
timeout 2 xdotool search --sync --name '^Duskfold$' >/dev/null || fail "no window within 2 s"
sleep 1.5
import -window root "$work/screen.png" || fail "no screenshot"
read -r sw sh < <(xdotool getdisplaygeometry)
lit() { convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage -format '%[fx:maxima.intensity > 0.05 ? 1 : 0]' info:; }
if (( sw * 3 < sh * 4 )); then
  bar=$(( (sh - sw * 3 / 4) / 2 ))
  (( bar > 2 )) || { echo "screen is 4:3: nothing to check"; exit 0; }
  [[ $(lit 0 0 "$sw" $((bar - 1))) == 0 ]] || fail "top bar is not black"
  [[ $(lit 0 $((sh - bar + 1)) "$sw" $((bar - 1))) == 0 ]] || fail "bottom bar is not black"
  [[ $(lit 0 $((bar + 2)) "$sw" $((sh - 2 * bar - 4))) == 1 ]] || fail "no picture between the bars"
else
  bar=$(( (sw - sh * 4 / 3) / 2 ))
  (( bar > 2 )) || { echo "screen is 4:3: nothing to check"; exit 0; }
  [[ $(lit 0 0 $((bar - 1)) "$sh") == 0 ]] || fail "left bar is not black"
  [[ $(lit $((sw - bar + 1)) 0 $((bar - 1)) "$sh") == 0 ]] || fail "right bar is not black"
  [[ $(lit $((bar + 2)) 0 $((sw - 2 * bar - 4)) "$sh") == 1 ]] || fail "no picture between the bars"
fi
echo "letterbox ok"
