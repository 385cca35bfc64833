#!/usr/bin/env bash
# Side-by-side figures against games a player could pick instead, each program pinned to one core:
#  - the scripting pass (duskfold-bench, 1000 objects, moving only and shooting) beside the same
#    logic in LÖVE (the workload in $PEER, N=1000, SHOOT=0 and 1);
#  - the real game in level 1 with fire held beside chromium-bsu in a game, both in one Xvfb
#    screen of $SCREEN pixels: CPU time of the whole process (every thread, so the software
#    rasteriser's workers count) per presented frame, frames a second, peak resident memory,
#    and for the game the time from launch to its first intro frame.
# Runs alternate A B A B; the medians and their ratio are printed. Not part of the tests.
#
#   bash bench/compare.sh
#   PEER=/path/to/love-scripted CORE=9 XCORE=10 RUNS=5 MEASURE=5 bash bench/compare.sh
#   ONLY=scripting|frames     one half only
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
PEER=${PEER:-$root/../shared/peers/love-scripted}
BUILD=${BUILD:-$root/build-bench}
CORE=${CORE:-2}          # the measured program
XCORE=${XCORE:-3}        # the X server and the input driver
RUNS=${RUNS:-5}
MEASURE=${MEASURE:-5}    # seconds of play measured per run
SCREEN=${SCREEN:-800x600}
DISPLAYNUM=${DISPLAYNUM:-351}
ONLY=${ONLY:-}

need=()
for p in love chromium-bsu xvfb xauth openbox xdotool cmake g++ libbenchmark-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
[[ -f "$PEER/main.lua" ]] || { echo "compare.sh: no LÖVE workload at $PEER (set PEER)" >&2; exit 1; }

cmake -S "$root" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j4 --target duskfold duskfold-bench >/dev/null

work=$(mktemp -d)
results=$work/results
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
note() { echo "$1 $2" >>"$results"; }

scripting() {
  local s us
  for s in 0 1; do
    for ((r = 1; r <= RUNS; ++r)); do
      us=$(taskset -c "$CORE" "$BUILD/bench/duskfold-bench" --benchmark_format=json \
             --benchmark_filter="BM_ScriptingPass/enemies:1000/shooting:$s\$" 2>/dev/null |
           python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"])')
      note "script$s.duskfold" "$us"
      us=$(cd "$work" && N=1000 SHOOT=$s taskset -c "$CORE" love "$PEER" 2>/dev/null |
           sed -n 's/.*us_per_pass=\([0-9.]*\).*/\1/p')
      note "script$s.love" "$us"
    done
  done
}

# Runs one game for MEASURE seconds of play. $1 name, $2 how to reach play, then the command.
play() {
  local name=$1 reach=$2
  shift 2
  local log=$work/$name.swaps start pid
  rm -f "$log"
  start=$(date +%s%N)
  HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data \
    SDL_AUDIODRIVER=dummy SWAPCOUNT_FILE=$log SWAPCOUNT_MARK=8 LD_PRELOAD=$work/swapcount.so \
    taskset -c "$CORE" "$@" >"$work/$name.out" 2>&1 &
  pid=$!
  pids+=("$pid")
  # The mark is the eighth presented frame: past the game's loading screen.
  for ((i = 0; i < 300; ++i)); do grep -q mark "$log" 2>/dev/null && break; sleep 0.1; done
  "$reach"
  xdotool keydown space
  sleep 2
  kill -USR1 "$pid"
  sleep "$MEASURE"
  kill -USR1 "$pid"
  note "$name.hwm" "$(awk '/VmHWM/ {print $2 / 1024}' "/proc/$pid/status")"
  xdotool keyup space
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  python3 - "$log" "$start" "$name" >>"$results" <<'PY'
import sys
log, start, name = sys.argv[1], int(sys.argv[2]), sys.argv[3]
rows, mark = [], None
for line in open(log):
    f = line.split()
    if f[0] == "mark":
        mark = int(f[1])
    else:
        rows.append([int(v) for v in f])
(f0, c0, w0), (f1, c1, w1) = rows[-2], rows[-1]
print(f"{name}.frame_cpu_ms {(c1 - c0) / (f1 - f0) / 1e6:.3f}")
print(f"{name}.fps {(f1 - f0) / ((w1 - w0) / 1e9):.2f}")
if mark and name == "duskfold":
    print(f"{name}.launch_ms {(mark - start) / 1e6:.1f}")
PY
}

press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }

reach_duskfold() {
  sleep 1
  press space; sleep 1.5
  press space; sleep 2
  # "Start Game" sits at about (115, 130) of the 800 x 600 picture, letterboxed on the screen.
  local sw sh
  read -r sw sh < <(xdotool getdisplaygeometry)
  xdotool mousemove $(python3 -c "s = min($sw / 800, $sh / 600)
print(int(($sw - 800 * s) / 2 + 115 * s), int(($sh - 600 * s) / 2 + 130 * s))")
  sleep 0.3
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
  sleep 3
}

reach_chromium() {
  sleep 2
  press Return
  sleep 1
}

frames() {
  gcc -O2 -shared -fPIC -o "$work/swapcount.so" "$root/bench/swapcount.c" -ldl
  mkdir -p "$work/home"
  export DISPLAY=:$DISPLAYNUM
  taskset -c "$XCORE" Xvfb "$DISPLAY" -screen 0 "${SCREEN}x24" -noreset >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  taskset -c "$XCORE" openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  local mode=2
  case $SCREEN in 512x384) mode=0 ;; 640x480) mode=1 ;; 1024x768) mode=3 ;; 1280x1024) mode=4 ;; esac
  for ((r = 1; r <= RUNS; ++r)); do
    play duskfold reach_duskfold "$BUILD/duskfold"
    play chromium-bsu reach_chromium /usr/games/chromium-bsu --fullscreen --vidmode "$mode" --noaudio
  done
}

[[ "$ONLY" == frames ]] || scripting
[[ "$ONLY" == scripting ]] || frames

python3 - "$results" "$RUNS" <<'PY'
import statistics, sys
from collections import defaultdict
values = defaultdict(list)
for line in open(sys.argv[1]):
    key, value = line.split()
    values[key].append(float(value))
med = {k: statistics.median(v) for k, v in values.items()}
def pair(label, a, b, unit):
    if a in med and b in med:
        print(f"{label:44s} {med[a]:9.2f} {unit:5s} {med[b]:9.2f} {unit:5s} {med[a] / med[b]:6.2f}x")
print(f"median of {sys.argv[2]} runs, each program pinned to one core")
print(f"{'':44s} {'Duskfold':>15s} {'peer':>15s} {'ratio':>7s}")
pair("scripting, 1000 objects, moving (LOVE)", "script0.duskfold", "script0.love", "us")
pair("scripting, 1000 objects, shooting (LOVE)", "script1.duskfold", "script1.love", "us")
pair("frame CPU, level 1, fire held (chromium-bsu)", "duskfold.frame_cpu_ms", "chromium-bsu.frame_cpu_ms", "ms")
pair("frames a second (chromium-bsu)", "duskfold.fps", "chromium-bsu.fps", "")
pair("peak resident memory (chromium-bsu)", "duskfold.hwm", "chromium-bsu.hwm", "MiB")
if "duskfold.launch_ms" in med:
    print(f"{'launch to the first intro frame':44s} {med['duskfold.launch_ms']:9.1f} ms")
for k in sorted(values):
    print(f"  {k}: " + " ".join(f"{v:g}" for v in values[k]))
PY
