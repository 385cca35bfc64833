#!/usr/bin/env bash
# duskfold-sim --state 1 on a small content folder: the level's timeline spawns scripted enemies
# at its times, and the trace shows them moving as their scripts say.
set -euo pipefail
sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c="$work/content"
mkdir -p "$c/LuaScripts"
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'Camera\nTransform 0 0 0 0\n' > "$c/Camera.txt"
printf 'Script level1.xml\n' > "$c/Level1.txt"
body='Body Box 0 0 0 0 10 10 50 100 1 1 1 1 4 8 3 0.5 1 1 1 1'
printf 'Transform 0 0 0 1\n%s\nScriptComponent none\n' "$body" > "$c/Fighter.txt"
printf 'Transform 0 0 0 0\n%s\nScriptComponent none\n' "$body" > "$c/Corvette.txt"
# Sinks one unit a pass and drifts right at 10 units a second.
printf 'MoveDown()\nSetXVelocity(10)\n' > "$c/LuaScripts/Fighter.lua"
# Turns to its aiming angle and flies that way at 50 units a second.
printf 'SetVelocity(50)\n' > "$c/LuaScripts/Drift.lua"
cat > "$c/level1.xml" <<'XML'
<?xml version="1.0"?>
<Level1>
  <_0>
    <Count>0</Count>
    <Condition>Yes</Condition>
    <_0>
      <Done>No</Done>
      <Spawn>
        <Fighter>
          <PX>-50</PX>
          <PY>100</PY>
          <Script>LuaScripts/Fighter.lua</Script>
        </Fighter>
      </Spawn>
    </_0>
    <_0.5>
      <Done>No</Done>
      <Spawn>
        <Corvette>
          <PX>0</PX>
          <PY>0</PY>
          <Angle>90</Angle>
          <Script>LuaScripts/Drift.lua</Script>
        </Corvette>
      </Spawn>
    </_0.5>
  </_0>
</Level1>
XML

"$sim" --content "$c" --passes 60 --seed 3 --state 1 --trace "$work/trace.jsonl" > "$work/out.txt" 2> "$work/err.txt"
# The folder lacks the game's images and sounds (told as content faults); its scripts must run clean.
! grep -E "LuaScripts/(Fighter|Drift)\.lua" "$work/err.txt" || fail "script errors"
python3 - "$work/trace.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert len(lines) == 60
assert all(l["state"] == 1 for l in lines), "state 1 from the first pass"
assert all(l["bossCount"] == 0 for l in lines)
clocks = [l["clock"] for l in lines]
assert abs(clocks[0] - 0.016) < 1e-6 and abs(clocks[-1] - 0.96) < 1e-4, clocks[:3]

def find(line, name):
    return [o for o in line["objects"] if o["name"] == name]

# The fighter exists from the load on and follows its script pass by pass.
for n, line in enumerate(lines, start=1):
    fighters = find(line, "Fighter.txt")
    assert len(fighters) == 1, (n, fighters)
    f = fighters[0]
    assert f["script"]["file"] == "LuaScripts/Fighter.lua"
    assert abs(f["script"]["counter"] - 0.016 * n) < 1e-4, (n, f["script"])
    assert abs(f["transform"]["y"] - (100 - n)) < 1e-3, (n, f["transform"])
    # The velocity set by the script moves it from the pass after the first call on.
    assert abs(f["transform"]["x"] - (-50 + 0.16 * n)) < 1e-3, (n, f["transform"])

# The corvette comes at half a second and flies up along its 90 degree heading.
first = next(n for n, l in enumerate(lines, start=1) if find(l, "Corvette.txt"))
assert abs(clocks[first - 1] - 0.5) < 0.02, (first, clocks[first - 1])
c0 = find(lines[first - 1], "Corvette.txt")[0]
c1 = find(lines[-1], "Corvette.txt")[0]
assert c0["script"]["file"] == "LuaScripts/Drift.lua"
assert abs(c1["transform"]["x"]) < 1e-2
rise = c1["transform"]["y"] - c0["transform"]["y"]
assert abs(rise - 50 * 0.016 * (60 - first)) < 0.05, rise
PY

# Another state's timeline works the same way; a state with no file runs empty.
cp "$c/Level1.txt" "$c/Level3.txt"
"$sim" --content "$c" --passes 5 --state 3 --trace "$work/t3.jsonl" > /dev/null
python3 - "$work/t3.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert all(l["state"] == 3 for l in lines)
assert any(o["name"] == "Fighter.txt" for o in lines[-1]["objects"])
PY
"$sim" --content "$c" --passes 5 --state 5 --trace "$work/t5.jsonl" > /dev/null
python3 - "$work/t5.jsonl" <<'PY'
import json, sys
last = [json.loads(l) for l in open(sys.argv[1])][-1]
assert last["state"] == 5 and last["clock"] is None
assert [o["name"] for o in last["objects"]] == ["Camera.txt"]
PY
echo ok
