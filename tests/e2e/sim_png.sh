#!/usr/bin/env bash
# duskfold-sim --png: the loading screen (pass 0) and game frames rendered by the OpenGL device
# on SDL's offscreen driver, also at another back-buffer size.
set -euo pipefail
sim=$2
src=$3
command -v convert >/dev/null || { echo "no ImageMagick: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c=$work/content
mkdir -p "$c/Assets/MENUItems" "$c/Shaders"
cp "$src/content/Shaders/Basic.fx" "$src/content/Shaders/Debug.fx" "$c/Shaders/"
convert -size 800x600 xc:'#102040' "$c/Assets/MENUItems/LoadingScreen.png"
convert -size 110x42 xc:'#20e0f0' "$c/Assets/MENUItems/LoadingPill.png"
convert -size 4x4 xc:'#ff0000' "$c/Assets/Square.png"
printf 'Camera\nTransform 0 0 0 0\n' > "$c/Camera.txt"
printf 'Transform 0 0 0 2\nSprite Assets/Square.png 0 0 1 100 100 1 1 1 1\n' > "$c/Intro.txt"
fail() { echo "FAIL: $*" >&2; exit 1; }
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
size() { convert "$1" -format '%wx%h' info:; }

if ! "$sim" --content "$c" --passes 3 --png 0:"$work/loading.png" --png 2:"$work/intro.png" \
  --trace "$work/trace.jsonl" 2>"$work/err.txt"; then
  grep -q "cannot start the OpenGL" "$work/err.txt" && { echo "no OpenGL offscreen: skipped"; exit 77; }
  cat "$work/err.txt"; fail "simulator failed"
fi
[[ $(size "$work/loading.png") == 800x600 ]] || fail "loading screen size $(size "$work/loading.png")"
# All six pills (x = -242 ... 258, y = -250) over the picture.
for x in 158 258 358 458 558 658; do
  [[ $(pixel "$work/loading.png" $x 550) == 32,224,240 ]] || fail "pill at $x: $(pixel "$work/loading.png" $x 550)"
done
[[ $(pixel "$work/loading.png" 400 200) == 16,32,64 ]] || fail "picture: $(pixel "$work/loading.png" 400 200)"
[[ $(pixel "$work/intro.png" 400 300) == 255,0,0 ]] || fail "intro sprite: $(pixel "$work/intro.png" 400 300)"
[[ $(pixel "$work/intro.png" 300 300) == 255,255,255 ]] || fail "intro clear colour"
python3 - "$work/trace.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert all("draws" in l and "texts" in l for l in lines), lines[0]
assert lines[1]["draws"] >= 1, lines[1]
PY

# The same world stretched over a bigger back buffer.
"$sim" --content "$c" --passes 2 --backbuffer 1024 768 --png 2:"$work/big.png"
[[ $(size "$work/big.png") == 1024x768 ]] || fail "back-buffer size $(size "$work/big.png")"
[[ $(pixel "$work/big.png" 512 384) == 255,0,0 ]] || fail "stretched sprite centre"
[[ $(pixel "$work/big.png" 572 384) == 255,0,0 ]] || fail "stretched sprite spans 128 pixels"
# No GL at all: one clear message and status 1.
set +e
SDL_VIDEODRIVER=dummy "$sim" --content "$c" --passes 1 --png 1:"$work/none.png" 2>"$work/err.txt"
status=$?
set -e
[[ $status -eq 1 ]] || fail "no GL gave status $status"
[[ $(grep -c "cannot start the OpenGL 3.3 draw device" "$work/err.txt") -eq 1 ]] || fail "no GL message: $(cat "$work/err.txt")"
echo "png ok"
