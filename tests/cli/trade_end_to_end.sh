#!/usr/bin/env bash
# The trade commands on a fresh program folder: the trade log written cell by cell, the list items,
# the page's refusals, modify, remove with renumbering, and text too long for the log.
#   trade_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER
set -u
cli=$1 sample_art=$2
export LC_ALL=C # the short date format "d MMM yyyy"

source "$(dirname "$0")/harness.sh"
cp "$sample_art"/*.set "$root/Art/"
: > "$program/alice.usf"
: > "$program/bob.usf"
log=$program/trades.lst


# Trade log cells: a 16-bit value, one character, a zero byte.
cell() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))\\x$2\\x00"; }
entry() { # number, answer value, answer character (hex), then the eight fields
    local number=$1 value=$2 ch=$3 size=8 s i
    shift 3
    for s in "$@"; do size=$((size + ${#s})); done
    cell $((5000 + number)) 20
    cell $size 20
    for s in "$@"; do
        cell ${#s} 20
        for ((i = 0; i < ${#s}; i++)); do cell 0 "$(printf %02x "'${s:i:1}")"; done
    done
    cell "$value" "$ch"
}
CRLF=$'\r\n'

needs_name="     Before you are allowed to save Trade Information, you must enter at least a First or Last name!"
needs_user="     You must select a User to whom this trade occurred with before saving the info!"
not_saved="     You cannot modify Trade Information that has not been saved yet!"
unselected="     You must select a specific Trade before you can remove it from the trade file!"
too_long="     This trade holds too much text to be stored.  Shorten the address, the card lists or the other fields and try again!"

# ---- Add -----------------------------------------------------------------------------------------

run trade add alice --last Smith --first Ann --date "5 Mar 1998" --address 'Road 1\nTown' --received Atlas --answer yes
check "the first trade is number 1" '[ "$rc" = 0 ] && same "$out" "Smith, Ann - 5 Mar 1998   [1]"'
run trade add bob --first Bo --date "1 Jan 2001" --answer no
run trade add alice --first Cy --date "2 Feb 2002"
check "a trade without a last name" 'same "$out" "Cy - 2 Feb 2002   [3]"'
{
    entry 1 1 59 alice Smith Ann "5 Mar 1998" "Road 1${CRLF}Town" "" Atlas ""
    entry 2 1 4e bob "" Bo "1 Jan 2001" "" "" "" ""
    entry 3 0 4e alice "" Cy "2 Feb 2002" "" "" "" ""
} > "$root/expected.lst"
check "trades.lst: every trade cell by cell" 'cmp -s "$log" "$root/expected.lst"'

run trade list alice
check "trade list: the user's items, sorted" 'same "$out" "$(lines "Cy - 2 Feb 2002   [3]" "Smith, Ann - 5 Mar 1998   [1]")"'
run trade show 1
check "trade show: every field" 'same "$out" "$(lines "User: alice" "Last Name: Smith" "First Name: Ann" "Date: 5 Mar 1998" \
    "Address: Road 1\\r\\nTown" "E-Mail: " "Cards Received: Atlas" "Cards Sent: " "Answer: yes")"'

cp "$log" "$root/before.lst"
run trade add alice --date "5 Mar 1998"
check "add without a name is refused" '[ "$rc" = 1 ] && same "$err" "$needs_name"'
run trade add "" --first Ann
check "add without a user is refused" '[ "$rc" = 1 ] && same "$err" "$needs_user"'
run trade add alice --first Ann --sent "$(printf '%05000d' 0)"
check "a trade too long for the log is refused" '[ "$rc" = 1 ] && same "$err" "$too_long"'
run trade add carol --first Ann
check "an unknown user is a usage error" '[ "$rc" = 2 ]'
run trade add alice --first Ann --date "31 Foo 1998"
check "a date the short format cannot read is a usage error" '[ "$rc" = 2 ]'
check "refusals leave the log as it was" 'cmp -s "$log" "$root/before.lst"'

# ---- Modify and Remove ---------------------------------------------------------------------------

run trade modify 1 alice --first Anne --answer no
check "modify: done" '[ "$rc" = 0 ] && [ -z "$err" ]'
{
    entry 1 1 4e alice Smith Anne "5 Mar 1998" "Road 1${CRLF}Town" "" Atlas ""
    entry 2 1 4e bob "" Bo "1 Jan 2001" "" "" "" ""
    entry 3 0 4e alice "" Cy "2 Feb 2002" "" "" "" ""
} > "$root/expected.lst"
check "modify: the trade rewritten, the fields not given kept, the others untouched" 'cmp -s "$log" "$root/expected.lst"'
run trade modify 2 alice --first Al
check "modify: a trade of another user is not chosen" '[ "$rc" = 1 ] && same "$err" "$not_saved"'

run trade remove 9
check "remove: a trade not in the log" '[ "$rc" = 1 ] && same "$err" "$unselected"'
run trade remove 2
run trade list alice
check "remove: the later trades move up a number" \
    'same "$out" "$(lines "Cy - 2 Feb 2002   [2]" "Smith, Anne - 5 Mar 1998   [1]")"'
run trade add bob --last Dunn --date "3 Mar 2003"
check "remove: the next add follows on" 'same "$out" "Dunn,  - 3 Mar 2003   [3]"'
check "no new.lst is left behind" '[ ! -e "$program/new.lst" ]'

finish
