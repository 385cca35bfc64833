#!/usr/bin/env bash
# A level played through the simulator on the shipped archetypes with a timeline of our own:
# the ship flies, fires, crosses through its mini wormhole, bombs, pauses, and the trace shows it.
set -euo pipefail
sim=$2
src=$3
[[ -f "$src/content/TestShip.txt" && -f "$src/content/Level1.txt" ]] || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/content"
for f in "$src"/content/*; do
  [[ $(basename "$f") == Level1Timeline.xml ]] || ln -s "$f" "$work/content/$(basename "$f")"
done
cat > "$work/content/Level1Timeline.xml" <<'XML'
<?xml version="1.0"?>
<Level>
  <_0>
    <Count>0</Count>
    <Condition>Yes</Condition>
    <_0>
      <Done>No</Done>
      <Spawn>
        <PlayerShip>
        </PlayerShip>
      </Spawn>
    </_0>
  </_0>
</Level>
XML
cat > "$work/input.txt" <<'IN'
5 key DIK_SPACE down
5 key DIK_A down
40 key DIK_A up
100 key DIK_M down
104 key DIK_M up
200 key DIK_SLASH down
201 key DIK_SLASH up
260 key DIK_ESCAPE down
261 key DIK_ESCAPE up
IN
"$sim" --content "$work/content" --passes 300 --state 1 --seed 3 --input "$work/input.txt" \
  --trace "$work/trace.jsonl" > /dev/null
python3 - "$work/trace.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
def ship(l):
    return next((o for o in l["objects"] if o["id"] == l["play"]["ship"]), None)
def fired(l, code):
    return sum(1 for e in l["events"] if e.get("id") == 4 and e.get("code") == code)
start = ship(lines[10])
assert start and start["name"] == "TestShip.txt", lines[10]["play"]
assert ship(lines[45])["transform"]["x"] < start["transform"]["x"], "the ship did not steer left"
assert sum(fired(l, 0) for l in lines[:200]) > 5, "no volleys"
sides = {ship(l)["transform"]["side"] for l in lines[90:200]}
assert sides == {0, 1}, "the mini wormhole did not carry the ship across"
assert any(abs(l["dt"] - 0.004) < 1e-6 for l in lines[95:130]), "no slow motion"
assert abs(lines[199]["dt"] - 0.016) < 1e-6
bombs = [l["play"]["bombs"] for l in lines]
assert bombs[197] - bombs[205] == 1, bombs[195:210]
assert sum(fired(l, 11) for l in lines) == 1
assert lines[-1]["play"]["paused"] and not lines[250]["play"]["paused"]
assert lines[-1]["texts"], "no score text"
PY
echo "play ok"
