#!/usr/bin/env bash
# The real game with SDL's disk audio driver (no sound card, no display): it opens the mixer,
# writes the mix as it plays, keeps the intro silent and shuts the device down cleanly; with
# no usable audio driver it says so once on stderr and plays on without sound.
set -uo pipefail
game=$1
command -v sox >/dev/null || { echo "no sox: skipped"; exit 77; }
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/err" >&2; exit 1; }
export SDL_VIDEODRIVER=offscreen

# Runs the game for $1 seconds, then asks it to quit as a desktop would.
run_for() {
  "$game" >"$work/out" 2>"$work/err" &
  pid=$!
  sleep "$1"
  kill -0 "$pid" 2>/dev/null || { wait "$pid"; pid=; fail "the game ended by itself"; }
  kill -TERM "$pid"
  wait "$pid"; status=$?; pid=
  [[ $status -eq 0 ]] || fail "exit status $status"
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mix.raw" run_for 3
[[ -s "$work/mix.raw" ]] || fail "the disk driver wrote nothing"
stats=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/mix.raw" -n stat 2>&1)
length=$(awk '/^Length/ {print $3}' <<<"$stats")
peak=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
awk -v l="$length" 'BEGIN {exit !(l >= 0.5)}' || fail "only ${length} s of audio written"
awk -v p="$peak" 'BEGIN {exit !(p == 0)}' || fail "the intro should be silent, peak $peak"
grep -q "without sound" "$work/err" && fail "the disk driver was taken for no sound"

SDL_AUDIODRIVER=no-such-driver run_for 2
[[ $(grep -c "without sound" "$work/err") -eq 1 ]] || fail "expected one line about running without sound"
echo "disk audio ok (${length} s written)"
