#!/usr/bin/env bash
# A level attempt recorded headless verifies at every state hash; the same replay on content
# with one play constant changed is refused, and diverges at a named pass when played anyway;
# truncated, damaged and foreign files are refused as unreadable.
set -euo pipefail
sim=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Fire held, sweeps, the pointer, a pad with its stick, and the window losing focus a while.
cat > "$work/input.txt" <<'IN'
1 key DIK_SPACE down
40 key DIK_D down
100 key DIK_D up
100 mouse 120 340
130 pad connect
140 stick -20000 0
200 stick 0 0
260 focus lost
300 focus gained
320 key DIK_A down
400 key DIK_A up
420 pad A down
430 pad A up
IN
"$sim" --content "$src/content" --state 1 --passes 900 --seed 3 --input "$work/input.txt" \
    --record "$work/run.dfreplay" > /dev/null
[ -s "$work/run.dfreplay" ] || fail "no replay written"

out=$("$sim" --verify-replay "$work/run.dfreplay" --content "$src/content") || fail "verify: $out"
grep -q "matched all 3 state hashes over 900 passes" <<< "$out" || fail "verify said: $out"

# A copy of the content with one enemy's bullet speed changed.
copy="$work/content"
mkdir -p "$copy/LuaScripts"
for f in "$src"/content/*; do
    [ "$(basename "$f")" = LuaScripts ] || ln -s "$f" "$copy/"
done
for f in "$src"/content/LuaScripts/*; do ln -s "$f" "$copy/LuaScripts/"; done
rm "$copy/LuaScripts/Fighter.lua"
sed 's/0, 150, "LuaScripts\/Empty.lua"/0, 165, "LuaScripts\/Empty.lua"/' \
    "$src/content/LuaScripts/Fighter.lua" > "$copy/LuaScripts/Fighter.lua"
cmp -s "$copy/LuaScripts/Fighter.lua" "$src/content/LuaScripts/Fighter.lua" && fail "no change made"

set +e
err=$("$sim" --verify-replay "$work/run.dfreplay" --content "$copy" 2>&1 >/dev/null)
status=$?
set -e
[ $status -eq 3 ] || fail "other content gave status $status"
grep -q "recorded with other content" <<< "$err" || fail "refusal said: $err"

set +e
out=$("$sim" --verify-replay "$work/run.dfreplay" --content "$copy" --any-content)
status=$?
set -e
[ $status -eq 1 ] || fail "changed play gave status $status: $out"
grep -Eq "diverged at pass [0-9]+ of 900" <<< "$out" || fail "divergence said: $out"

# Unreadable files: status 2 and a reason, never a crash.
size=$(stat -c %s "$work/run.dfreplay")
head -c $((size / 2)) "$work/run.dfreplay" > "$work/half.dfreplay"
cp "$work/run.dfreplay" "$work/flipped.dfreplay"
printf '\x55' | dd of="$work/flipped.dfreplay" bs=1 seek=$((size - 40)) conv=notrunc 2> /dev/null
head -c 4096 /dev/urandom > "$work/noise.dfreplay"
: > "$work/empty.dfreplay"
for f in half flipped noise empty missing; do
    set +e
    err=$("$sim" --verify-replay "$work/$f.dfreplay" 2>&1 >/dev/null)
    status=$?
    set -e
    [ $status -eq 2 ] || fail "$f gave status $status"
    grep -Eq "refused" <<< "$err" || fail "$f said: $err"
done
echo "ok"
