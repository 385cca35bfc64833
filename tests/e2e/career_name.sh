#!/usr/bin/env bash
# A run that ends with a name: Start Game from the menu, fire held, a ship that dies at the
# first hit; Exit on the death screen, the name QUO typed and kept. The player's table then
# holds it in its place and the main menu shows it. Keys come in a fixed round every 400
# passes (Down, Return, Q, U, O, Return), which does nothing in a level and steps through
# the death screen and the name entry whenever they come.
set -uo pipefail
sim=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The game's content, with a ship of one life that any hit destroys.
mkdir "$work/content"
for f in "$src"/content/*; do
  name=$(basename "$f")
  if [[ $name == TestShip.txt || $name == MaxShip.txt ]]; then
    awk '$1=="PowerUp"{$2=1} $1=="Body"{$9=1} {print}' "$f" >"$work/content/$name"
  else
    ln -s "$f" "$work/content/$name"
  fi
done
# The player's table so far: one row, so any score makes it.
mkdir -p "$work/data/duskfold"
echo "Ann 1" >"$work/data/duskfold/HighScores.txt"

python3 - >"$work/input.txt" <<'PY'
lines = ["5 key DIK_RETURN down", "7 key DIK_RETURN up",      # start screen to the menu
         "60 key DIK_RETURN down", "62 key DIK_RETURN up",    # Start Game
         "100 key DIK_SPACE down"]                            # fire held
for start in range(400, 12000, 400):
    for i, key in enumerate(["DIK_DOWN", "DIK_RETURN", "DIK_Q", "DIK_U", "DIK_O", "DIK_RETURN"]):
        lines += ["%d key %s down" % (start + 40 * i, key), "%d key %s up" % (start + 40 * i + 2, key)]
print("\n".join(lines))
PY

(cd "$work/content" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$sim" --content . --state 8 --seed 1 --passes 12000 --input "$work/input.txt" \
  --trace "$work/trace.jsonl" >"$work/sim.log" 2>&1) || fail "the simulator failed: $(tail -3 "$work/sim.log")"

table=$work/data/duskfold/HighScores.txt
read -r first score < "$table"
[[ $first == QUO ]] || fail "the name is not first in the table: $(cat "$table")"
(( score > 1 )) || fail "the run scored nothing: $(cat "$table")"
[[ $(sed -n 2p "$table") == "Ann 1" ]] || fail "the old row did not stay below: $(cat "$table")"
ls "$work/data/duskfold" | grep -q tmp && fail "a temporary file was left behind"
python3 - "$work/trace.jsonl" "$score" <<'PY' || fail "the table with the name was never drawn"
import json, sys
want = {"QUO", sys.argv[2]}
for line in open(sys.argv[1]):
    texts = {t.get("text") for t in json.loads(line).get("texts", [])}
    if want <= texts:
        sys.exit(0)
sys.exit(1)
PY
echo "career name ok: QUO $score"
