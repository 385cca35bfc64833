#!/usr/bin/env bash
# The simulator on a folder with only a camera and an intro: many passes, a full trace, input
# scripts, and clear failures on bad arguments.
set -euo pipefail
sim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/content"
printf 'Camera\nTransform 0 0 0 0\n' > "$work/content/Camera.txt"
printf 'Transform 0 0 0 2\n' > "$work/content/Intro.txt"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$sim" --content "$work/content" --passes 10000 --seed 5 --trace "$work/trace.jsonl"
[[ $(wc -l < "$work/trace.jsonl") -eq 10000 ]] || fail "expected 10000 trace lines"
python3 - "$work/trace.jsonl" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
first = lines[0]
for key in ("pass", "state", "dt", "running", "objects", "events"):
    assert key in first, key
assert first["pass"] == 1 and lines[-1]["pass"] == 10000
assert abs(first["dt"] - 0.016) < 1e-6
assert all(l["running"] for l in lines)
PY

# Input script: a close request on pass 3 ends the run after that pass.
printf '# comment\n2 key DIK_SPACE down\n2 mouse 10 20\n3 close\n' > "$work/input.txt"
"$sim" --content "$work/content" --passes 50 --input "$work/input.txt" --trace "$work/t2.jsonl"
[[ $(wc -l < "$work/t2.jsonl") -eq 3 ]] || fail "close should stop the run at pass 3"
python3 - "$work/t2.jsonl" <<'PY'
import json, sys
last = [json.loads(l) for l in open(sys.argv[1])][-1]
assert last["running"] is False
assert {"id": 1} in last["events"], last["events"]
PY

# Bad arguments and unreadable scripts fail with a message.
expect_fail() {
  if "$sim" "$@" >/dev/null 2>"$work/err"; then fail "accepted: $*"; fi
  [[ -s "$work/err" ]] || fail "no message for: $*"
}
expect_fail --passes 5
expect_fail --content "$work/content"
expect_fail --content "$work/content" --passes many
expect_fail --content "$work/content" --passes 5 --bogus
expect_fail --content "$work/content" --passes 5 --input "$work/missing.txt"
printf '1 key DIK_NOTAKEY down\n' > "$work/bad.txt"
expect_fail --content "$work/content" --passes 5 --input "$work/bad.txt"
expect_fail --content "$work/nowhere" --passes 5
echo "sim basics ok"
