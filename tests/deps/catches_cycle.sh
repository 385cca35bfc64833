#!/usr/bin/env bash
# The dependency check fails on a copy of src/ with a deliberate upward include, then with that
# dependency declared (a cycle), then with a declaration nothing uses.
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() {
  local wanted=$1
  set +e
  python3 "$src/tools/check-deps.py" "$work/src" >"$work/out.txt"
  local status=$?
  set -e
  cat "$work/out.txt"
  [[ $status -eq 1 ]] || fail "status $status, wanted 1"
  grep -q -- "$wanted" "$work/out.txt" || fail "no line with: $wanted"
}

cp -r "$src/src" "$work/src"
python3 "$src/tools/check-deps.py" "$work/src" >/dev/null || fail "the untouched copy fails"

# The engine reaching up into game logic.
sed -i '1a #include "gameplay/GameLogic.h"' "$work/src/engine/Engine.cpp"
expect "undeclared dependency: duskfold_engine includes gameplay/GameLogic.h (engine/Engine.cpp:2)"

# Declaring it closes a cycle.
sed -i 's/duskfold_library(duskfold_engine SOURCES ${_sources}/& DEPENDS duskfold_gameplay/' \
  "$work/src/engine/CMakeLists.txt"
expect "cycle: duskfold_engine -> duskfold_gameplay -> duskfold_engine"

# A declaration that no include needs.
rm -rf "$work/src" && cp -r "$src/src" "$work/src"
sed -i 's/duskfold_library(duskfold_engine SOURCES ${_sources}/& DEPENDS duskfold_objects/' \
  "$work/src/engine/CMakeLists.txt"
expect "stale declaration: duskfold_engine depends on duskfold_objects"
echo "dependency check catches cycles ok"
