#!/usr/bin/env bash
# Every test: a normal build, a PUC Lua build and an AddressSanitizer + UBSan build, each
# running the whole suite. Installs what it needs and starts its own X server for window tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --test

jobs=$(nproc)
(( jobs > 8 )) && jobs=8

# The game keeps settings, scores and replays in the player's home: tests get a home of their
# own, so a developer's saved settings (a window instead of full screen, say) change no result.
test_home=$(mktemp -d)
export XDG_CONFIG_HOME=$test_home/config XDG_DATA_HOME=$test_home/data
trap 'rm -rf "$test_home"' EXIT

# A private X server with a window manager, for the tests that open a real window.
if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb >/dev/null; then
  # Xvfb picks a display number nobody holds and writes it to the pipe (-displayfd), so
  # runs side by side never share or fight over one.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset 3>"$display_file" >/tmp/duskfold-xvfb.log 2>&1 &
  xvfb_pid=$!
  trap 'kill ${wm_pid:-} $xvfb_pid 2>/dev/null || true; rm -f "$display_file"; rm -rf "$test_home"' EXIT
  for _ in $(seq 100); do [[ -s "$display_file" ]] && break; sleep 0.1; done
  [[ -s "$display_file" ]] || { echo "Xvfb did not start: $(cat /tmp/duskfold-xvfb.log)" >&2; exit 1; }
  export DISPLAY=:$(head -1 "$display_file")
  for _ in $(seq 50); do xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null
  openbox >/tmp/duskfold-openbox.log 2>&1 &
  wm_pid=$!
  sleep 0.5
fi
# Nothing here may need a sound card.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 600)
}

echo "== normal build (LuaJIT)"
run_suite build-test
echo "== Debian package (from the normal build)"
bash tools/package/check-package.sh build-test
echo "== PUC Lua build"
run_suite build-test-puc -DDUSKFOLD_LUA=PUC -DDUSKFOLD_BENCHMARKS=OFF
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-test-asan -DDUSKFOLD_SANITIZE=ON -DDUSKFOLD_BENCHMARKS=OFF
echo "== fuzz smoke (30 s per target)"
bash tools/fuzz.sh --smoke
