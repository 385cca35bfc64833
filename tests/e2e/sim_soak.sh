#!/usr/bin/env bash
# duskfold-sim --soak: random input through every game state on the real content; the run
# ends well, and memory after 20 000 passes is what it was after 2 000 (no trace, no history).
set -euo pipefail
sim=$2
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

peak() {
  /usr/bin/time -f '%M' -o "$work/kb" "$sim" --content "$src/content" --passes "$1" --seed 3 --soak \
    > /dev/null 2> "$work/err" || { cat "$work/err"; fail "soak of $1 passes failed"; }
  tail -1 "$work/kb"
}
short=$(peak 2000)
long=$(peak 20000)
echo "peak after 2000 passes: $short kB, after 20000: $long kB"
# The sanitizer's own quarantine grows with any allocation, so only plain builds are measured.
if [[ -z "${ASAN_OPTIONS:-}" ]]; then
  (( long - short < 4096 )) || fail "memory grew by $(( long - short )) kB"
fi

# The same seed gives the same run.
"$sim" --content "$src/content" --passes 3000 --seed 9 --soak --trace "$work/a.jsonl" > /dev/null 2>&1
"$sim" --content "$src/content" --passes 3000 --seed 9 --soak --trace "$work/b.jsonl" > /dev/null 2>&1
cmp -s "$work/a.jsonl" "$work/b.jsonl" || fail "two soaks with one seed differ"
python3 - "$work/a.jsonl" <<'PY'
import json, sys
states = {json.loads(l)["state"] for l in open(sys.argv[1])}
assert {0, 1}.issubset(states), states
PY
