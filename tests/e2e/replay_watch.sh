#!/usr/bin/env bash
# duskfold --replay in a real window: a short recorded attempt plays in real time and the game
# quits at its end; a damaged replay is refused with a message before any window opens.
set -uo pipefail
game=$1
sim=$2
src=$3
[[ -n "${DISPLAY:-}" ]] || { echo "no X server: skipped"; exit 77; }
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*" >&2; cat "$work/log" >&2 2>/dev/null; exit 1; }

printf '1 key DIK_SPACE down\n20 key DIK_D down\n80 key DIK_D up\n' > "$work/input.txt"
"$sim" --content "$src/content" --state 1 --passes 120 --seed 2 --input "$work/input.txt" \
    --record "$work/short.dfreplay" > /dev/null || fail "recording"

start=$(date +%s.%N)
timeout 60 "$game" --replay "$work/short.dfreplay" > "$work/log" 2>&1
status=$?
end=$(date +%s.%N)
[[ $status -eq 0 ]] || fail "watching gave status $status"
# 120 passes at 62.5 a second take about two seconds in real time.
awk -v a="$start" -v b="$end" 'BEGIN { exit !(b - a >= 1.9) }' || fail "ended too soon"
[[ -z "$(ls -A "$work/data/duskfold/replays" 2>/dev/null)" ]] || fail "watching recorded a replay"

head -c 100 "$work/short.dfreplay" > "$work/half.dfreplay"
timeout 20 "$game" --replay "$work/half.dfreplay" > "$work/log" 2>&1
status=$?
[[ $status -eq 1 ]] || fail "a damaged replay gave status $status"
grep -q "refused" "$work/log" || fail "no refusal message"
echo ok
