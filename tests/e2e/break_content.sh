#!/usr/bin/env bash
# Six content files, each deleted, filled with junk and cut in half, from the intro and levels
# 1 and 5: the game always runs its 600 passes (tools/content/breakall.py breaks them all).
set -euo pipefail
sim=$2
src=$3
command -v python3 >/dev/null || exit 77
python3 "$src/tools/content/breakall.py" --sim "$sim" --content "$src/content" --sample 6 \
  --seed "$(( $(date +%j) % 50 ))" --jobs 2
