#!/usr/bin/env bash
# The committed regression replays (tests/replays) still play the same game: every state hash
# matches. A change that alters play on purpose re-records them with tools/record-replays.sh.
set -euo pipefail
sim=$2
src=$3
shopt -s nullglob
files=("$src"/tests/replays/*.dfreplay)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no replays in tests/replays" >&2; exit 1; }
failed=0
for f in "${files[@]}"; do
    # Content edits that leave play alone (art, comments) keep the replays valid.
    if ! "$sim" --verify-replay "$f" --content "$src/content" --any-content; then
        failed=1
    fi
done
if [ $failed -ne 0 ]; then
    echo "FAIL: play changed; if that was meant, re-record with: bash tools/record-replays.sh" >&2
    exit 1
fi
