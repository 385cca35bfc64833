#!/usr/bin/env bash
# Bodies in the simulator: a carrier whose turret is a bullet flying off. The trace shows the
# body fields, the touch while they overlap (bullet first), the bullet leaving the play area
# and its missing burst; the carrier living on without its turret.
set -euo pipefail
sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/content"
printf 'Camera\nTransform 0 0 0 0\n' > "$work/content/Camera.txt"
# Shape, velocity, acceleration, width, height, health, timer, outline, explosion.
printf 'Transform 0 0 0 1\nBody Bullet 0 500 0 0 2 0 10 0 1 1 1 1 6 4 2 0.3 1 0.5 0 1\n' \
  > "$work/content/Shot.txt"
printf 'Transform 10 20 0 1\nBody Circle 0 0 0 0 30 0 5 2 1 1 1 1 12 8 3 0.5 1 1 1 1\nTurret Shot.txt\n' \
  > "$work/content/Intro.txt"
"$sim" --content "$work/content" --passes 200 --seed 3 --trace "$work/trace.jsonl"
python3 - "$work/trace.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
def objects(line, name):
    return [o for o in line["objects"] if o["name"] == name]
first = lines[0]
carrier = objects(first, "Intro.txt")[0]
shot = objects(first, "Shot.txt")[0]
body = dict(carrier["body"])
# The rules' clock runs on main-list bodies from their first pass.
assert -1 <= body.pop("boss_counter") < 0, carrier
assert body == {"shape": 1, "vx": 0, "vy": 0, "health": 5, "timer": 2, "faction": 0,
                "width": 30, "height": 0}, carrier
assert shot["body"]["shape"] == 4 and shot["body"]["vy"] == 500, shot
assert "particles" in first and first["particles"] == {"emitters": 0, "live": 0}
touches = [e for l in lines for e in l["events"] if e["id"] == 5]
assert touches, "no collision reported"
assert all(e["first"] == shot["id"] and e["second"] == carrier["id"] for e in touches), touches
# The shot moves 8 units a pass from y = 0: gone once beyond 800, with no burst out there.
gone = next(i for i, l in enumerate(lines) if not objects(l, "Shot.txt"))
assert 95 <= gone <= 105, gone
assert all(l["particles"]["emitters"] == 0 for l in lines), "a burst off the screen"
assert objects(lines[-1], "Intro.txt"), "the carrier lives on without its turret"
PY
