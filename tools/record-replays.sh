#!/usr/bin/env bash
# Re-records the regression replays in tests/replays after a change that alters play on
# purpose. Each is the content playtest bot (fire held, sweeping) on one level with a fixed
# seed: levels 1 to 3 played to their end, levels 4 and 5 to their end with an invincible ship
# (the bot, which never dodges, does not survive them) and level 5 again to the bot's death.
#
#   bash tools/record-replays.sh [path/to/duskfold-sim]
set -euo pipefail
cd "$(dirname "$0")/.."
sim=${1:-build/duskfold-sim}
# The same runs give the same bytes: the date the replays show is fixed.
export SOURCE_DATE_EPOCH=1767225600
[ -x "$sim" ] || { echo "no simulator at $sim: build first or name it" >&2; exit 2; }
out=tests/replays
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 -c "
import sys; sys.path.insert(0, 'tools/content')
import playtest
sys.stdout.write(playtest.bot_input(40000))" > "$work/bot.txt"

# name level ending [extra simulator arguments]
record() {
    local name=$1 level=$2 ending=$3
    shift 3
    "$sim" --content content --state "$level" --passes 40000 --seed 7 --input "$work/bot.txt" \
        --record "$work/$name.dfreplay" "$@" > /dev/null
    local verdict
    verdict=$("$sim" --verify-replay "$work/$name.dfreplay" --content content)
    grep -q "level $level, $ending" <<< "$verdict" ||
        { echo "$name: expected the level to end '$ending': $verdict" >&2; exit 1; }
    mv "$work/$name.dfreplay" "$out/$name.dfreplay"
    echo "$verdict" | sed "s|$work|$out|"
}

record level1-clear 1 cleared
record level2-clear 2 cleared
record level3-clear 3 cleared
record level4-clear-invincible 4 "cleared, invincible" --invincible
record level5-clear-invincible 5 "cleared, invincible" --invincible
record level5-death 5 died
