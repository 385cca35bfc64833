#!/usr/bin/env bash
# Takes the store screenshots from the real game: an 800x600 X server, Space past the intro,
# a click on "Start Game", fire held in level 1. Writes screenshots/{menu,level}.png (committed).
# Usage: take-screenshots.sh GAME_BINARY   (needs Xvfb, openbox, xdotool, imagemagick)
set -euo pipefail
game=$(realpath "$1")
out=$(cd "$(dirname "$0")" && pwd)/screenshots
mkdir -p "$out"
display=:$(( 300 + RANDOM % 90 ))
Xvfb "$display" -screen 0 800x600x24 -noreset >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid $wm $xvfb 2>/dev/null || true' EXIT
xdotool search --sync --name '^Duskfold$' >/dev/null
sleep 6
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
# 256 colours keep each picture under 300 KB.
shot() { import -window root -strip -dither FloydSteinberg -colors 256 "PNG8:$out/$1.png"; }
press space; sleep 1.5
press space; sleep 2; shot menu
xdotool mousemove 115 130; sleep 0.3
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
sleep 4
xdotool keydown space; sleep 3; shot level; xdotool keyup space
ls -l "$out"
