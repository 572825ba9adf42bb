#!/usr/bin/env bash
# Builds and runs the benchmarks (release build in build-bench/): first the speed goals, each with
# its measured range, then the catalogue's timings. Arguments go to the catalogue's benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSTRAKON_BENCHMARKS=ON -DSTRAKON_TESTS=OFF > /dev/null
cmake --build build-bench -j "$(nproc)" --target speed_goals catalogue_bench search_bench
build-bench/bench/speed_goals
build-bench/bench/catalogue_bench "$@"
build-bench/bench/search_bench "$@"
