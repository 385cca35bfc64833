#!/usr/bin/env bash
# The real game in a real window, driven like a player would: Space past the intro and the
# start screen, a click on "Start Game", fire held in the level, Escape for the pause menu.
# Each step must change the picture.
set -uo pipefail
game=$1
[[ -n "${DISPLAY:-}" ]] || { echo "no X server: skipped"; exit 77; }
command -v xdotool >/dev/null && command -v import >/dev/null || { echo "no xdotool/imagemagick: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
log=$work/game.log
# A fresh player: settings someone saved in this home must not move the click.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
cleanup() { xdotool keyup space Escape 2>/dev/null; kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }

"$game" >"$log" 2>&1 &
pid=$!
wid=$(timeout 5 xdotool search --sync --name '^Duskfold$' | head -n1) || fail "no window"
sleep 6 # textures load behind the loading screen (slowest in the sanitizer build)
xdotool windowactivate --sync "$wid" 2>/dev/null || true
# Presses are held for a few passes: the game polls the keyboard once a pass.
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
shot() { import -window root "$work/$1.png"; }
differs() {
  local rmse
  rmse=$(compare -metric RMSE "$work/$1.png" "$work/$2.png" null: 2>&1 | sed 's/.*(\(.*\)).*/\1/')
  python3 -c "import sys; sys.exit(0 if float('$rmse') > 0.02 else 1)"
}

shot intro
press space; sleep 1.5; shot start
differs intro start || fail "Space did not leave the intro"
press space; sleep 2; shot menu
differs start menu || fail "Space did not open the menu"

# "Start Game" sits at about (115, 130) of the 800 x 600 picture, letterboxed 4:3 on the screen.
read -r sw sh < <(xdotool getdisplaygeometry)
python3 - "$sw" "$sh" > "$work/click" <<'PY'
import sys
sw, sh = int(sys.argv[1]), int(sys.argv[2])
s = min(sw / 800, sh / 600)
print(int((sw - 800 * s) / 2 + 115 * s), int((sh - 600 * s) / 2 + 130 * s))
PY
read -r cx cy < "$work/click"
xdotool mousemove "$cx" "$cy"; sleep 0.3
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
sleep 3
xdotool keydown space; sleep 2; shot level; xdotool keyup space
differs menu level || fail "the click on Start Game did not start a level"
press Escape; sleep 1; shot paused
differs level paused || fail "Escape did not open the pause menu"
kill -0 "$pid" 2>/dev/null || fail "the game stopped"
echo "game flow ok"
