#!/usr/bin/env bash
# The simulator's "sounds" trace on the game's own sounds: start-up holds the music channel
# paused and sets both music volumes once; quiet passes list nothing, since calls that leave a
# channel as it was are left out; loading a level starts its two tracks and pauses the effects.
set -euo pipefail
sim=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/content"
ln -s "$src/content/SFX" "$work/content/SFX"
ln -s "$src/content/Music" "$work/content/Music"
printf 'Camera\nTransform 0 0 0 0\n' > "$work/content/Camera.txt"
printf 'Transform 0 0 0 2\n' > "$work/content/Intro.txt"

"$sim" --content "$work/content" --passes 200 --trace "$work/trace.jsonl"
python3 - "$work/trace.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert all("sounds" in l for l in lines)
first = lines[0]["sounds"]
assert first[0] == {"call": "music", "trackA": 33, "secondsA": 28, "trackB": 33, "secondsB": 28}, first
assert {"call": "pause", "channel": 0, "sample": -1, "paused": True} in first, first
volumes = {(s["channel"], s["value"]) for s in first if s["call"] == "volume"}
assert volumes == {(0, 0), (1, 200)}, volumes
assert not any(s["call"] == "play" for s in first), first
assert all(l["sounds"] == [] for l in lines[1:]), [l["sounds"] for l in lines[1:] if l["sounds"]][:3]
PY
"$sim" --content "$work/content" --passes 5 --state 1 --trace "$work/level.jsonl"
python3 - "$work/level.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
sounds = [s for l in lines for s in l["sounds"]]
assert {"call": "music", "trackA": 33, "secondsA": 28, "trackB": 32, "secondsB": 31} in sounds, sounds
plays = [(s["channel"], s["file"]) for s in sounds if s["call"] == "play"]
assert plays == [(0, "Music/1a - Rock And A Hard Place.mp3"), (1, "Music/1h - Nose for Trouble.mp3")], plays
paused = {s["channel"] for s in sounds if s["call"] == "pause" and s["paused"]}
assert paused == set(range(2, 32)), sorted(paused)
PY
echo "sim sounds ok"
