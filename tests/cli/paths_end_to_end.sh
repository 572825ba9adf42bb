#!/usr/bin/env bash
# Names and paths on the command line: folders, decks and reports in folders named with letters
# outside ASCII, names the program's text can hold (stored in one byte a letter, files named in
# UTF-8) and names it cannot (refused with a message), set files in other letter case, and printer
# output that cannot be written.
#   paths_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 sample_art=$2

source "$(dirname "$0")/harness.sh"

# A home folder with an umlaut and Cyrillic letters; the sample sets in lower case there.
home="$root/Müller Пётр"
program="$home/DeckBuilder"
mkdir -p "$program" "$home/Art"
for set in "$sample_art"/*.set; do
    name=$(basename "$set")
    cp "$set" "$home/Art/${name,,}"
done
mv "$home/Art/arsenal.set" "$home/Art/ARSENAL.SET"

run startup
check "a first start in such a folder, limited.set in small letters" same "$rc:$err" "0:"
check "the index and the preferences are there" eval '[ -s "$program/cards.mbd" ] && [ -s "$program/settings.mbs" ]'
run sets
check "every set file whatever its letter case" same "$out" "$(lines "ARSENAL (0.0)" "commander's edition (1.0)" "counterstrike (1.1)" "limited (1.0)")"
run cards
check "the cards of Limited are listed" grep -qx "Support: Assembly" "$root/out"

# Names the program's text holds: one byte a letter inside records, UTF-8 in file names.
run user add "Zoë"
check "a user named Zoë" eval '[ "$rc" = 0 ] && [ -f "$program/Zoë.usf" ]'
run user list
check "the user list reads the name back" same "$out" "Zoë"
run user add "日本語"
check "a name the program's text cannot hold is refused" \
    same "$rc:$err" "1:     The user name holds characters that cannot be stored.  Use only the letters, digits and signs of Western European languages."
run user add "中文"
check "nothing was made for refused names" same "$(ls "$program" | grep -c '\.usf$')" 1

run trade add "Zoë" --last "Müller" --first "Ann"
check "a trade with such names" same "$rc" 0
run trade show 1
check "the trade reads back" grep -qx "Last Name: Müller" "$root/out"
run trade add "Zoë" --last "Иванов"
check "a trade field that cannot be stored is refused, naming it" eval \
    '[ "$rc" = 1 ] && [[ "$err" == *"The last name holds characters that cannot be stored."* ]]'

# Decks and reports in such folders.
decks="$home/Колода"
mkdir -p "$decks"
run deck new "$decks/Über.dkf" --name "Zoë's deck"
check "a deck in such a folder" eval '[ "$rc" = 0 ] && [ -f "$decks/Über.dkf" ]'
run deck add "$decks/Über.dkf" "Support: Assembly"
run deck show "$decks/Über.dkf"
check "the deck reads back" eval 'grep -qx "Name: Zoë'"'"'s deck" "$root/out" && grep -qx "Entry: 1 - Support: Assembly" "$root/out"'
run deck set "$decks/Über.dkf" --author "王"
check "a deck header that cannot be stored is refused" eval '[ "$rc" = 1 ] && [[ "$err" == *"The author holds"* ]]'
run deck export "$decks/Über.dkf" --text "$decks/Über.txt"
check "a text export into such a folder" eval '[ "$rc" = 0 ] && [ -s "$decks/Über.txt" ]'
run deck export "$decks/Über.dkf" --print "$decks/Über.pdf"
check "a printout into such a folder" eval '[ "$rc" = 0 ] && [ -s "$decks/Über.pdf" ]'
run report trades --user "Zoë" --to text --out "$decks"
check "a trade report into such a folder" eval '[ "$rc" = 0 ] && [ -s "$decks/Trades.txt" ]'

# Printer output that cannot be written is a file error, not a silent success.
run deck export "$decks/Über.dkf" --print "$root/missing/deck.pdf"
check "a printout into a missing folder" same "$rc:$err" "3:File not found: $root/missing/deck.pdf"
run report set --user "Zoë" --set limited --report "Trades List" --to printer --out "$root/missing"
check "a set report to the printer into a missing folder" same "$rc:$err" "3:File not found: $root/missing/limited Trades List.pdf"
run report trades --user "Zoë" --to printer --out "$root/missing"
check "a trade report to the printer into a missing folder" eval '[ "$rc" = 3 ] && [[ "$err" == "File not found: $root/missing/"* ]]'
mkdir -p "$root/locked"
chmod 555 "$root/locked"
if [ "$(id -u)" != 0 ]; then
    run deck export "$decks/Über.dkf" --print "$root/locked/deck.pdf"
    check "a printout into a read-only folder" same "$rc:$err" "3:File access denied: $root/locked/deck.pdf"
fi

# The Art folder given as an option, with such a name too.
art="$root/Kunst Ärmel"
mkdir -p "$art"
cp "$home/Art/limited.set" "$art/Limited.set"
"$cli" -p "$program" -a "$art" sets > "$root/out" 2> "$root/err"
check "an Art folder given with -a" same "$(cat "$root/out")" "Limited (1.0)"

finish
