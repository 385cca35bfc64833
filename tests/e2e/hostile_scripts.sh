#!/usr/bin/env bash
# Hostile scripts as a mod could ship them, each as the fighters' script in a copy of the
# content: level 1 runs its 600 passes to the end, the fault is told once, memory stays small.
set -euo pipefail
sim=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A dumped chunk with one byte changed: the road from a script to native code.
dumped="$work/dumped.lua"
if command -v luajit >/dev/null; then
  luajit -b "$src/content/LuaScripts/Fighter.lua" "$work/chunk.raw"
else
  printf '\033LJ\002\000\005junkjunkjunk' > "$work/chunk.raw"
fi
python3 - "$work/chunk.raw" "$dumped" <<'PY'
import sys
data = bytearray(open(sys.argv[1], 'rb').read())
data[len(data) // 2] ^= 0x5a
open(sys.argv[2], 'wb').write(data)
PY

declare -A scripts=(
  [dumped-file]="$(cat "$dumped" | base64 -w0)"
  [dumped-load]="$(printf '%s' 'local chunk = (string.dump and string.dump(function() return 1 end)) or "\27LJ\2\0\5junk"
local f, e = loadstring(chunk:sub(1, 8) .. "\255" .. chunk:sub(10))
if not f then error(e) end
f()' | base64 -w0)"
  [accelerate]="$(printf 'SetVelocity(60)\nAccelerateToPoint(-1e9)\n' | base64 -w0)"
  [endless]="$(printf 'while true do end\n' | base64 -w0)"
  [allocate]="$(printf 't = t or {}\nwhile true do t[#t + 1] = {} end\n' | base64 -w0)"
  [leak]="$(printf "leak = leak or {}\nleak[#leak + 1] = string.rep('x', 1000000) .. counter\nSetVelocity(60)\n" | base64 -w0)"
  [changing-error]="$(printf 'SetVelocity(60)\nerror("bad value " .. counter)\n' | base64 -w0)"
)

for name in "${!scripts[@]}"; do
  c="$work/$name"
  mkdir -p "$c/LuaScripts"
  for entry in "$src/content"/*; do
    [[ $(basename "$entry") == LuaScripts ]] || ln -s "$entry" "$c/"
  done
  cp "$src/content/LuaScripts/"*.lua "$c/LuaScripts/"
  printf '%s' "${scripts[$name]}" | base64 -d > "$c/LuaScripts/Fighter.lua"
  status=0
  /usr/bin/time -f '%M' -o "$work/$name.kb" \
    "$sim" --content "$c" --state 1 --passes 600 --seed 1 > "$work/$name.out" 2> "$work/$name.err" \
    || status=$?
  told=$(grep -c 'LuaScripts/Fighter.lua' "$work/$name.err" || true)
  kb=$(tail -1 "$work/$name.kb")
  echo "$name: exit $status, told $told, peak $((kb / 1024)) MB: $(grep -m1 'Fighter.lua' "$work/$name.err" || true)"
  [[ $status -eq 0 ]] || { cat "$work/$name.err"; fail "$name: exit $status"; }
  [[ $told -eq 1 ]] || { cat "$work/$name.err"; fail "$name: told $told times"; }
  (( kb < 1024 * 1024 )) || fail "$name: peak memory $kb kB"
done
