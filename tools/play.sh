#!/usr/bin/env bash
# Fresh machine to running game: install packages, configure, build, start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DDUSKFOLD_TESTS=OFF -DDUSKFOLD_BENCHMARKS=OFF
cmake --build build -j"$(nproc)"
exec ./build/duskfold
