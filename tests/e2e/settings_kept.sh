#!/usr/bin/env bash
# The player's settings survive a restart: in the real game, the keyboard alone turns the
# effects up, picks a 1024 x 768 window and applies it; after a restart the window is that
# size and the file holds the choices. A damaged file starts on the defaults with one message,
# and a home where nothing can be written still plays, saying once that it cannot save.
set -uo pipefail
game=$1
[[ -n "${DISPLAY:-}" ]] || { echo "no X server: skipped"; exit 77; }
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
log=$work/game.log
pid=
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }

# A state change is told on the game's output: the timeline it drops prints a line per node,
# but only the first time that timeline goes in a run (the intro, the start screen, the menu
# state when the options first open). The waits poll for those lines, and for the window's
# size and the settings file, instead of sleeping a fixed time.
lines() { wc -l <"$log"; }
# Presses KEY, once a second at most, until the condition holds.
press_until() {
  for _ in $(seq 40); do
    press "$2"
    for _ in $(seq 8); do
      eval "$1" && return 0
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null || fail "the game stopped"
  done
  fail "pressing $2 did not bring: $1"
}
# KEY (or a click at X Y) builds the menu state again (the options and the main menu both live
# in it): up to 1.5 s for its lines (none when its timeline went before), then 1.5 s for the
# menu to settle (the sanitizer build on two cores is slow to build it).
menu_after() {
  local before
  before=$(lines)
  if (( $# == 2 )); then click "$1" "$2"; else press "$1"; fi
  for _ in $(seq 15); do (( $(lines) > before )) && break; sleep 0.1; done
  sleep 1.5
}
# Polls a condition for up to 10 s.
until_true() { for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done; return 1; }

start() {
  "$game" >"$log" 2>&1 &
  pid=$!
  wid=$(timeout 5 xdotool search --sync --name '^Duskfold$' | head -n1) || fail "no window"
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  # The pointer out of the way: a moving pointer would take the selection.
  xdotool mousemove 0 0
}
# The window manager takes the window away and back when the display mode changes.
refocus() { sleep 1; window; xdotool windowactivate --sync "$wid" 2>/dev/null || true; sleep 0.3; }
press() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.25; }
# Space leaves the intro once the textures are in (slowest in the sanitizer build): the intro
# is dropped only once, so its name marks it; then the start screen.
to_menu() {
  press_until 'grep -qx "Intro'"'"'s children deleted" "$log"' space
  local before
  before=$(lines)
  press_until "(( \$(lines) > $before ))" space
  sleep 1.5
}
quit() {
  # Exit is the last main-menu entry.
  for _ in 1 2 3 4 5 6; do press Down; done
  press Return
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "Exit did not end the game"
  wait "$pid"; pid=
}
# The game's window, looked up each time: the first one found may be replaced while the game
# starts (in the sanitizer build it still is when the waits are short).
window() { wid=$(xdotool search --name '^Duskfold$' 2>/dev/null | tail -n 1); }
size() {
  window
  local WIDTH=0 HEIGHT=0
  eval "$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null)"
  echo "${WIDTH}x${HEIGHT}"
}
# A click at a world point (800 x 600, origin at the centre, y up) of the picture, letterboxed
# 4:3 into the window as it is now.
click() {
  window
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  read -r cx cy < <(python3 -c "
w, h, x, y = $WIDTH, $HEIGHT, $1, $2
s = min(w / 800, h / 600)
print(int((w - 800 * s) / 2 + (x + 400) * s), int((h - 600 * s) / 2 + (300 - y) * s))")
  xdotool mousemove --window "$wid" "$((cx - 3))" "$cy"; sleep 0.2
  xdotool mousemove --window "$wid" "$cx" "$cy"; sleep 0.3
  # A plain click: down and up about 8 ms apart, within one frame.
  xdotool click 1; sleep 0.4
}
# The mouse: Options on the main menu, the effects row, its right arrow at the picture's right
# side; Escape leaves.
mouse_volume_up() {
  menu_after -266 0
  click -266 71
  click 288 71
  xdotool mousemove 0 0
  menu_after Escape
}
setting() { grep "^$1 " "$XDG_CONFIG_HOME/duskfold/settings.txt" | cut -d' ' -f2; }

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
read -r sw sh < <(xdotool getdisplaygeometry)

# 1. Change the effects volume and the display, then quit.
start
until_true '[[ $(size) == "${sw}x${sh}" ]]' || fail "the first start is not full screen: $(size)"
to_menu
press Down; press Down; menu_after Return          # Options
press Down; press Right; press Up                   # effects one step up, back to Resolution
press Right                                         # 1024 x 768
press Return; press Return                          # to the panel; full screen off
press Down; press Return                            # Apply
until_true '[[ $(size) == 1024x768 ]]' || fail "Apply did not give a 1024 x 768 window: $(size)"
refocus
press Escape; menu_after Escape                     # out of the panel, out of the options
quit
[[ -f $XDG_CONFIG_HOME/duskfold/settings.txt ]] || fail "no settings file written"
[[ $(setting volume.effects) == 38 && $(setting display.fullscreen) == 0 &&
   $(setting display.width) == 1024 && $(setting display.height) == 768 ]] ||
  fail "settings not saved: $(cat "$XDG_CONFIG_HOME/duskfold/settings.txt")"
ls "$XDG_CONFIG_HOME/duskfold" | grep -q tmp && fail "a temporary file was left behind"

# 2. A restart comes back as the player left it, and the mouse reaches the options in it.
start
until_true '[[ $(size) == 1024x768 ]]' || fail "the window did not come back at 1024 x 768: $(size)"
[[ $(setting volume.effects) == 38 ]] || fail "the restart lost the volume"
to_menu
mouse_volume_up
[[ $(setting volume.effects) == 51 ]] || fail "the mouse did not reach the options in the window"
quit

# 3. A damaged file: the defaults (full screen) and one message.
printf 'display.fullscreen maybe\ndisplay.width 99999\n\x01\x02garbage\n' > "$XDG_CONFIG_HOME/duskfold/settings.txt"
start
until_true '[[ $(size) == "${sw}x${sh}" ]]' ||
  fail "a damaged file did not give the default full screen: $(size)"
until_true '(( $(grep -c "settings file" "$log") > 0 ))'
[[ $(grep -c "settings file" "$log") -eq 1 ]] || fail "expected one message about the settings file"
to_menu
# Still full screen, a 1024 x 768 picture: then the mouse must still reach every edge.
press Down; press Down; menu_after Return
press Right; press Return; press Down; press Return
# Apply writes the file.
until_true '[[ -f $XDG_CONFIG_HOME/duskfold/settings.txt && $(setting display.width) == 1024 ]]'
[[ $(size) == "${sw}x${sh}" ]] || fail "Apply left full screen: $(size)"
refocus
press Escape; menu_after Escape
[[ $(setting display.width) == 1024 && $(setting display.fullscreen) == 1 ]] ||
  fail "the full-screen resolution was not saved: $(cat "$XDG_CONFIG_HOME/duskfold/settings.txt")"
mouse_volume_up
[[ $(setting volume.effects) == 38 ]] || fail "the mouse did not reach the options in full screen"
quit

# 4. Nothing can be written where the settings belong: the game plays and says so once.
touch "$work/plainfile"
export XDG_CONFIG_HOME=$work/plainfile/config
start
to_menu
press Down; press Down; menu_after Return
press Down; press Right; menu_after Escape
kill -0 "$pid" 2>/dev/null || fail "the game stopped when it could not save"
quit
[[ $(grep -c "cannot save the settings" "$log") -eq 1 ]] || fail "expected one message about saving"

# 5. No home at all: the defaults, and play.
unset XDG_CONFIG_HOME XDG_DATA_HOME
HOME= start
until_true '[[ $(size) == "${sw}x${sh}" ]]' ||
  fail "without a home the game did not start full screen: $(size)"
until_true '(( $(grep -c "no home folder" "$log") > 0 ))'
[[ $(grep -c "no home folder" "$log") -eq 1 ]] || fail "expected one message about the missing home"
to_menu
quit
echo "settings kept ok"
