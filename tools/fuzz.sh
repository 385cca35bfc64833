#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) into build-fuzz/, makes seed corpora from
# content/, and fuzzes each target.
#
#   tools/fuzz.sh --smoke                 CI: 30 s per target, two at a time (about 2.5 min)
#   tools/fuzz.sh --seconds 3600          the long run: an hour per target
#   tools/fuzz.sh --runs 10000000 menu    ten million inputs for chosen targets (with
#                                         --seconds too, whichever comes first)
#
# Targets: archetype timeline menu animation highscores effect inputscript settings replay.
# Corpora grow in build-fuzz/corpus/TARGET and are kept between runs; findings (crash-*,
# leak-*, timeout-*, oom-*) land in build-fuzz/findings/TARGET and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=
runs=0
jobs=1
targets=()
while (( $# )); do
  case $1 in
    --smoke) seconds=30; jobs=2 ;;
    --seconds) seconds=$2; shift ;;
    --runs) runs=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
# Ten minutes a target unless told otherwise; --runs alone runs until that many inputs.
[[ -n "$seconds" ]] || { (( runs > 0 )) && seconds=0 || seconds=600; }
(( ${#targets[@]} )) || targets=(archetype timeline menu animation highscores effect inputscript settings replay)

cc=$(command -v clang || command -v clang-14 || true)
cxx=$(command -v clang++ || command -v clang++-14 || true)
[[ -n "$cc" && -n "$cxx" ]] || { echo "fuzz.sh: clang is needed (tools/deps.sh --test installs it)" >&2; exit 1; }
build=$root/build-fuzz
CC=$cc CXX=$cxx cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUSKFOLD_FUZZ=ON \
  -DDUSKFOLD_TESTS=OFF -DDUSKFOLD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target duskfold-sim $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

# Seeds: the shipped files each reader reads, and a recorded replay.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{archetype,timeline,menu,animation,highscores,effect,inputscript,settings,replay}
for f in content/*.txt; do
  cp "$f" "$seeds/archetype/"
  # The menu target's first byte picks the reader: 0 the top file, 2 an entry list, 6 a button list.
  for k in 0 2 6; do
    { printf "\\x$(printf %02x $k)"; cat "$f"; } > "$seeds/menu/$k-$(basename "$f")"
  done
done
cp content/*.xml "$seeds/timeline/"
cp content/ShipAnimootion.txt content/SheildsUp.txt content/LivesAnimation.txt "$seeds/animation/"
cp content/HighScores.txt "$seeds/highscores/"
cp content/Shaders/*.fx "$seeds/effect/"
cp fuzz/seeds/input.txt "$seeds/inputscript/"
cp fuzz/seeds/settings.txt "$seeds/settings/"
"$build/duskfold-sim" --content content --state 1 --passes 300 --seed 1 \
  --record "$seeds/replay/level1.replay" >/dev/null 2>&1 || true

run_one() {
  local t=$1 corpus=$build/corpus/$1 findings=$build/findings/$1 log=$build/logs/$1.log
  mkdir -p "$corpus" "$findings" "$build/logs"
  local limit=()
  (( seconds > 0 )) && limit+=(-max_total_time="$seconds")
  (( runs > 0 )) && limit+=(-runs="$runs")
  local status=0
  ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/fuzz_$t" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$findings/" \
    "$corpus" "$seeds/$t" >"$log" 2>&1 || status=$?
  local inputs peak
  inputs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  peak=$(awk '/stat::peak_rss_mb/ {print $2}' "$log")
  echo "$t: exit $status, ${inputs:-?} inputs, peak ${peak:-?} MB, corpus $(ls "$corpus" | wc -l)"
  if (( status != 0 )); then
    grep -m1 -A30 -E '^==[0-9]+==|ERROR: libFuzzer' "$log" | head -40
    return 1
  fi
}
export -f run_one
export build seeds seconds runs
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
