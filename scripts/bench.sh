#!/usr/bin/env bash
# Builds and runs the benchmarks (release build in build-bench/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSTRAKON_BENCHMARKS=ON -DSTRAKON_TESTS=OFF > /dev/null
cmake --build build-bench -j "$(nproc)" --target catalogue_bench search_bench
build-bench/bench/catalogue_bench "$@"
build-bench/bench/search_bench "$@"
