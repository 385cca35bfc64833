#!/usr/bin/env bash
# The simulator's "sounds" trace on the game's own sounds: start-up holds the music channel
# paused and sets both music volumes once; quiet passes list nothing, since calls that leave a
# channel as it was are left out.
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
echo "sim sounds ok"
