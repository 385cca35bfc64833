#!/usr/bin/env bash
# A level heard through the real mixer: level start, shots, explosions and a side switch, with
# every sound swapped for a tone of its own so sox can tell them apart in the mix.
set -euo pipefail
sim=$2
source_dir=$3
command -v sox >/dev/null || { echo "no sox: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$source_dir/content" "$work/content"
tone() { sox -q -n -r 44100 -b 16 -c "$3" -t wav "$1" synth "$2" sine "$4" vol 0.5; }
for f in "$work"/content/SFX/*.wav; do sox -q -n -r 44100 -b 16 -c 1 "$f" trim 0 0.05; done
tone "$work/content/SFX/EnergyRifle_Shot12.wav" 0.17 1 1500
for n in 01 03 04 05 06 07; do tone "$work/content/SFX/Explo_EnergyFireBall$n.wav" 0.8 1 2500; done
tone "$work/content/SFX/Laser_ShrinkRayShot.wav" 0.9 1 4000
# The mixer reads the data, not the name: WAV tones stand in for the level's two tracks.
tone "$work/content/Music/1h - Nose for Trouble.mp3" 31 2 200
tone "$work/content/Music/1a - Rock And A Hard Place.mp3" 28 2 300

# Fire from the start (the first kill comes near pass 500); hold M briefly at pass 560 for a mini
# wormhole across to the alien side.
printf '5 key DIK_SPACE down\n560 key DIK_M down\n566 key DIK_M up\n' > "$work/input.txt"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" \
  "$sim" --content "$work/content" --state 1 --passes 820 --seed 3 --audio \
         --input "$work/input.txt" --trace "$work/trace.jsonl" >/dev/null 2>&1 || fail "simulator failed"

read -r switch_pass explosion_pass < <(python3 - "$work/trace.jsonl" <<'PY'
import json, sys
switch = explosion = 0
for line in open(sys.argv[1]):
    d = json.loads(line)
    codes = {e.get("code") for e in d["events"] if e["id"] == 4}
    if 7 in codes and not switch:
        switch = d["pass"]
    if 5 in codes and not explosion:
        explosion = d["pass"]
print(switch, explosion)
PY
)
[[ $switch_pass -gt 0 ]] || fail "no side switch in the trace"
[[ $explosion_pass -gt 0 ]] || fail "no explosion in the trace"

raw=(-t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw")
band() { sox "${raw[@]}" -n trim "$1" "$2" sinc -t 20 "$3" stat 2>&1 | awk '/RMS +amplitude/ {print $3}'; }
above() { python3 -c "import sys; sys.exit(0 if float('$1') > float('$2') else 1)"; }
# Passes run at 62.5 a second, so a pass's time in the mix is about pass / 62.5.
t_switch=$(python3 -c "print($switch_pass / 62.5)")
t_after=$(python3 -c "print($switch_pass / 62.5 + 3.0)")
human_before=$(band 1 3 180-220); alien_before=$(band 1 3 280-320)
shots=$(band 1 3 1400-1600)
explosions=$(band 0 100 2400-2600)
shift=$(band "$t_switch" 1.5 3900-4100)
human_after=$(band "$t_after" 1.5 180-220); alien_after=$(band "$t_after" 1.5 280-320)
echo "human track $human_before -> $human_after, alien track $alien_before -> $alien_after"
echo "shots $shots, explosions $explosions, side shift $shift"
above "$human_before" 0.05 || fail "human track not heard at the level start"
above 0.01 "$alien_before" || fail "alien track heard before the switch"
above "$shots" 0.005 || fail "shots not heard"
above "$explosions" 0.001 || fail "explosions not heard"
above "$shift" 0.005 || fail "side shift not heard"
above "$alien_after" 0.05 || fail "alien track not heard after the switch"
above "$alien_after" "$human_after" || fail "cross-fade did not move to the alien track"
echo "sim audio ok"
