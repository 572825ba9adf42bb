#!/usr/bin/env bash
# Runs every reader's libFuzzer harness for SECONDS each, two at a time, and reports findings.
# Usage: scripts/fuzz.sh SECONDS     (the project runs scripts/fuzz.sh 600)
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

"$root/scripts/setup.sh" # what every build needs
# The fuzzers are optional, so clang is installed here rather than in setup.sh.
if ! command -v clang++ >/dev/null; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update && $sudo apt-get install -y clang
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DSTRAKON_FUZZ=ON -DSTRAKON_TESTS=OFF >/dev/null
readers=(card_index set_file settings html_style deck_file banned_list user_set trade_log price_file custom_cards)
cmake --build "$build" -j2 --target strakon_fuzz_seeds "${readers[@]/#/fuzz_}"

# The seeds in fuzz/corpus are rewritten by the program's own writers, so a change of layout shows in them.
"$build/fuzz/strakon_fuzz_seeds" "$root/fuzz/corpus"

# Inputs a little larger than a few records of each file; the deck file is read whole.
max_len() {
    case $1 in
        set_file|custom_cards) echo 12000 ;;   # a handful of 1961-byte cards
        card_index) echo 4096 ;;
        settings|html_style) echo 2200 ;;
        user_set) echo 2500 ;;
        deck_file|trade_log) echo 8192 ;;
        *) echo 2048 ;;
    esac
}

fuzz_one() {
    local r=$1 out=$build/findings/$1
    mkdir -p "$build/corpus/$r" "$out"
    "$build/fuzz/fuzz_$r" "$build/corpus/$r" "$root/fuzz/corpus/$r" \
        -max_total_time="$seconds" -max_len="$(max_len "$r")" -rss_limit_mb=1024 -malloc_limit_mb=256 \
        -timeout=10 -artifact_prefix="$out/" -print_final_stats=1 >"$build/findings/$r.log" 2>&1 || true
}

mkdir -p "$build/findings"
for ((i = 0; i < ${#readers[@]}; i += 2)); do
    fuzz_one "${readers[i]}" &
    [ -n "${readers[i+1]:-}" ] && fuzz_one "${readers[i+1]}" &
    wait
done

status=0
for r in "${readers[@]}"; do
    found=$(find "$build/findings/$r" -type f | wc -l)
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$r.log" | grep -o '[0-9]*$' || echo '?')
    if [ "$found" -gt 0 ]; then
        status=1
        echo "FINDING  $r: $found input(s) in $build/findings/$r (log $build/findings/$r.log)"
    else
        echo "ok       $r: $runs runs"
    fi
done
exit $status
