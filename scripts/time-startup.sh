#!/usr/bin/env bash
# Times the desktop program's start (offscreen, release build in build-bench/) on the sample
# catalogue and on the large generated one (19 sets of 1,050 cards). The first start finds no
# index and builds it; the next ones find it and only fill the card list.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSTRAKON_BENCHMARKS=ON -DSTRAKON_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
timing=$PWD/build-bench/bench/startup_timing
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

time_starts() { # PROGRAM_FOLDER TITLE
    echo "$2"
    rm -f "$1/cards.mbd"
    printf '  first start  '; "$timing" "$1"
    for _ in 1 2 3 4 5; do printf '  next start   '; "$timing" "$1"; done
}

mkdir "$work/sample" "$work/large" "$work/large/Art"
cp -r build-bench/sample/DeckBuilder build-bench/sample/Art "$work/sample/"
time_starts "$work/sample/DeckBuilder" "Sample catalogue"

# The generated catalogue with the program's own pictures and prices.
cp -r build-bench/sample/DeckBuilder "$work/large/"
rm -f "$work/large/DeckBuilder/cards.mbd" "$work/large/DeckBuilder/settings.mbs"
"$timing" --generate "$work/large/DeckBuilder"
time_starts "$work/large/DeckBuilder" "Generated catalogue (19 x 1,050 cards)"
