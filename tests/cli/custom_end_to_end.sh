#!/usr/bin/env bash
# The custom commands on a small catalogue: a card file written byte for byte, sorted adds, a
# rename that moves, the conversion message, merge, install over a printed card, uninstall.
#   custom_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 mkset=$3

source "$(dirname "$0")/harness.sh"

cat > "$root/limited.txt" <<'TEXT'
Set: Limited
Version: 1.0

Name: Alpha Hunter
Type: ISMech
Rarity: Rare

Name: Bravo Strike
Type: Mission
Rarity: Common
TEXT
"$mkset" "$root/limited.txt" "$root/Art/Limited.set"

# A card record laid out field by field: short strings with their length byte, padded with zeros.
field() { printf "\\x$(printf %02x ${#1})%s" "$1"; head -c $(($2 - ${#1})) /dev/zero; }
byte() { printf "\\x$(printf %02x $(($1 & 255)))"; }
card() { # name cost attack mass type author
    field "$1" 100; field "" 100; field "" 100
    for _ in 1 2 3 4 5; do field "" 255; done
    byte "$2"; head -c 7 /dev/zero
    field "$3" 3; field "$4" 3
    printf 'A F '
    field Custom 50; field "$5" 50; field "Clan Wolf" 50; field "" 50; field "" 50; field "" 50; field "$6" 50
    byte 1
}

run custom add mine.dbc --name "Bravo Strike" --cost 300 --attack 4 --mass 25 --type "Clan Mech" \
    --resource1 Assembly --speed Fast --affiliation1 "Clan Wolf" --author Kim --unique
check "add writes nothing out" [ "$rc" = 0 -a -z "$out$err" ]
check "the card file, byte for byte (cost 300 kept as 44)" \
    cmp -s "$program/mine.dbc" <(card "Bravo Strike" 44 4 25 ClanMech Kim)

run custom add mine.dbc --name zulu
run custom add mine.dbc --name "bravo strike"
run custom add mine.dbc --name Charlie
run custom list mine.dbc
check "cards in name order, an equal name after the first" same "$out" "$(lines $'0\tBravo Strike' $'1\tbravo strike' $'2\tCharlie' $'3\tzulu')"

run custom modify mine.dbc 3 --name Able
run custom list mine.dbc
check "a renamed card moves to its place" same "$out" "$(lines $'0\tAble' $'1\tBravo Strike' $'2\tbravo strike' $'3\tCharlie')"

run custom modify mine.dbc 0 --armor ten
check "a bad number is the conversion message" same "$rc:$err" "1:'ten' is not a valid integer value"
run custom add mine.dbc --name Delta --type Tank
check "an unknown type is wrong usage" [ "$rc" = 2 ]
run custom delete mine.dbc 4
check "a record past the end is wrong usage" [ "$rc" = 2 ]
run custom delete mine.dbc 2
run custom list mine.dbc
check "delete" same "$out" "$(lines $'0\tAble' $'1\tBravo Strike' $'2\tCharlie')"

# Merge: the first file is copied; a later file replaces the card of an equal name.
run custom merge mine.dbc
check "merge into a missing Custom.dbc copies the file" cmp -s "$program/mine.dbc" "$program/Custom.dbc"
run custom add other.dbc --name Charlie --cost 9
run custom merge other.dbc
run custom list Custom.dbc
check "merge replaces Charlie" same "$out" "$(lines $'0\tAble' $'1\tBravo Strike' $'2\tCharlie')"

index_before=$(md5sum < "$program/cards.mbd")
run custom uninstall
check "uninstall without custom cards leaves the index as it was" same "$(md5sum < "$program/cards.mbd")" "$index_before"

run custom install
run cards --alpha
check "custom cards are listed, Bravo Strike once" same "$out" "$(lines "Able" "Alpha Hunter" "Bravo Strike" "Charlie")"
run card "Bravo Strike"
check "Bravo Strike is read from Custom.dbc" same "$(head -n1 "$root/out")" "Custom"
installed=$(md5sum < "$program/cards.mbd")
run custom install
check "installing twice is installing once" same "$(md5sum < "$program/cards.mbd")" "$installed"

run custom uninstall
run cards --alpha
check "uninstall leaves the printed cards but the shadowed one" same "$out" "$(lines "Alpha Hunter")"

run custom merge missing.dbc
check "a missing file is a file error" same "$rc:$err" "3:File not found: $program/missing.dbc"

finish
