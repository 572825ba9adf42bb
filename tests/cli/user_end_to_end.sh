#!/usr/bin/env bash
# The user commands on a small catalogue of their own: collection files byte for byte, the arrows'
# limits, Check All, refused names, a set file that gained a card, and the usage errors.
#   user_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 mkset=$3

source "$(dirname "$0")/harness.sh"


# A collection record: Name string[100], SetName string[50], Rarity string[50], Collected, TradeQty.
field() { printf "\\x$(printf %02x ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
byte() { printf "\\x$(printf %02x $(($1 & 255)))"; }
record() { field "$1" 100; field "$2" 50; field "$3" 50; byte "$4"; byte "$5"; byte $(($5 >> 8)); byte 0; byte 0; }

# "Limited" has a version header, "Arsenal" has none.
cat > "$root/limited.txt" <<'TEXT'
Set: Limited
Version: 1.0

Name: Alpha Hunter
Type: ISMech
Rarity: Rare

Name: Bravo Strike
Type: Mission
Rarity: Common

Name: Delta Star
Type: ClanMech
Rarity: Uncommon
TEXT
cat > "$root/arsenal.txt" <<'TEXT'
Set: Arsenal

Name: Echo Mercs
Type: Vehicle
Rarity: Vital
TEXT
"$mkset" "$root/limited.txt" "$root/Art/Limited.set"
"$mkset" "$root/arsenal.txt" "$root/Art/Arsenal.set"
run install Arsenal

limited_block() { # the Limited block under the set name $1
    record "Set Delineator" "$1" "Full Set" 1 3
    record "Alpha Hunter" "$1" Rare 0 0
    record "Bravo Strike" "$1" Common 0 0
    record "Delta Star" "$1" Uncommon 0 0
}

run user add alice
check "user add: the first set's block, byte for byte" \
    '[ "$rc" = 0 ] && cmp -s "$program/alice.usf" <(record "Set Delineator" Arsenal "Full Set" 1 1; record "Echo Mercs" Arsenal Vital 0 0)'
run user add ALICE
check "user add: the same name in other letters changes nothing" '[ "$rc" = 0 ] && [ ! -e "$program/ALICE.usf" ]'
run user add "../outside"
check "user add: a name leaving the program folder is refused" \
    '[ "$rc" = 1 ] && [ ! -e "$root/outside.usf" ] && same "$err" "     A user'"'"'s name becomes a file name, so it cannot be empty, \".\" or \"..\", longer than 100 characters, or hold / \\ or control characters.  Choose another name!"'
run user add bob --set Unlimited
check "user add --set Unlimited: read from Limited.set, named Unlimited" 'cmp -s "$program/bob.usf" <(limited_block Unlimited)'
run user list
check "user list" 'same "$out" "$(lines alice bob)"'

run user show alice Limited
check "user show: choosing a set appends its block" \
    'same "$out" "$(printf "Alpha Hunter\t0\t0\nBravo Strike\t0\t0\nDelta Star\t0\t0")" && [ "$(stat -c %s "$program/alice.usf")" = $((6 * 208)) ]'

run user trade alice Limited "bravo strike" -1
check "user trade -1 at 0 stays 0" '[ "$rc" = 0 ] && same "$out" "QtyTrade: 0"'
run user trade alice Limited "Bravo Strike" +5
run user trade alice Limited "Bravo Strike" -1
run user collect alice Limited "Delta Star" yes
run user show alice Limited
check "user collect and trade rewrite their records" \
    'same "$out" "$(printf "Alpha Hunter\t0\t0\nBravo Strike\t0\t4\nDelta Star\t1\t0")"'
run user all alice Limited yes
run user show alice Limited
check "user all yes: every card of the block" 'same "$(echo "$out" | cut -f2 | tr -d "\n")" 111'

# The set file gains a card after alice's block was made.
sed -i 's/^Name: Delta Star/Name: Charlie Depot\nType: Command\nRarity: Vital\n\nName: Delta Star/' "$root/limited.txt"
"$mkset" "$root/limited.txt" "$root/Art/Limited.set"
cp "$program/alice.usf" "$root/before.usf"
run user collect alice Limited "Charlie Depot" yes
check "a card missing from the block is reported and nothing is written" \
    '[ "$rc" = 1 ] && cmp -s "$program/alice.usf" "$root/before.usf" && same "$err" "     Charlie Depot is not in alice'"'"'s Limited records.  The set file has changed since those records were made, so this card cannot be marked."'

run user collect alice Limited "Nobody Card" yes
check "an unknown card is a usage error" '[ "$rc" = 2 ]'
run user show carol Limited
check "an unknown user is a usage error" '[ "$rc" = 2 ]'
run user trade alice Limited "Alpha Hunter" +2
check "an unknown change is a usage error" '[ "$rc" = 2 ]'

run user delete bob
run user list
check "user delete" '[ "$rc" = 0 ] && same "$out" alice && [ ! -e "$program/bob.usf" ]'

finish
