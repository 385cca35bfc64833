#!/usr/bin/env bash
# The shipped content, checked the way the game reads it: every reference resolves, every
# script compiles on both Lua runtimes and calls only what the engine offers.
set -euo pipefail
source_dir=$3
command -v python3 >/dev/null || { echo "no python3: skipped"; exit 77; }
exec python3 "$source_dir/tools/content/check.py" "$source_dir/content"
