# Shared by the end-to-end scripts (sourced after `cli` is set): a fresh program folder with an
# empty Art folder beside it, removed at the end, and the helpers that run and check.

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
program=$root/DeckBuilder
mkdir -p "$program" "$root/Art"

passed=0 failed=0
# A description, then a condition: one shell text evaluated as a whole, or a command and its words.
check() {
    local what=$1; shift
    local ok
    if [ $# -eq 1 ]; then eval "$1" && ok=1; else "$@" && ok=1; fi
    if [ -n "${ok:-}" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $what"; fi
}
# Runs the program on the program folder; sets $out, $err and $rc.
run() {
    "$cli" -p "$program" "$@" > "$root/out" 2> "$root/err"
    rc=$?
    out=$(cat "$root/out") err=$(cat "$root/err")
}
lines() { printf '%s\n' "$@"; }
same() { [ "$1" = "$2" ] || { echo "  expected: $2"; echo "  got:      $1"; false; }; }
size() { stat -c %s "$1"; }
# The short string at an offset of a file.
text_at() { local len; len=$(od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '); dd if="$1" bs=1 skip=$(($2 + 1)) count="$len" status=none; }
# The closing line, and the exit status of the script.
finish() { echo "$passed passed, $failed failed"; [ "$failed" = 0 ]; }
