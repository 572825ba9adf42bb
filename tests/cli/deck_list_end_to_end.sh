#!/usr/bin/env bash
# Plain-text deck lists and the odds of the opening hand on the sample catalogue: an import goes
# through the construction rules and tells every line it refused, an export writes the deck in
# deck order and imports again as the same deck, the odds are the exact chances per card.
#   deck_list_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 sample_art=$2

source "$(dirname "$0")/harness.sh"
cp "$sample_art"/*.set "$root/Art/"

entries() { echo "$out" | grep "^Entry:"; }

unique_line="     Line 5, \"2 Colonel Hanna Vosk\": 1 of 2 added.  Colonel Hanna Vosk is already in this deck.  You are only allowed one of each Unique.  You can change this setting under Options|Preferences!"
clan_line="     Line 6, \"Koshi Prime Mist Lynx\": not added.  Koshi Prime Mist Lynx is not permitted in an Inner Sphere (Generic) Deck!"
unknown_line="     Line 7, \"Toad Pont\": not recognised as a card."
star_line="     Line 8: not recognised as a card; it holds characters no card name has."
dup_line="     Line 9, \"4X Dervish DV-7D\": 2 of 4 added.  Your Deck already consists of 6 Dervish DV-7D's.  If you want to have more, change the Max Duplicates setting under Options|Preferences!"

# ---- Import -------------------------------------------------------------------------------------

deck=$root/is.dkf
run deck new "$deck" --affiliation "Inner Sphere (Generic)"
printf '4 dervish dv-7d\r\n\r\n \t\n3x Support: Munitions\n2 Colonel Hanna Vosk\nKoshi Prime Mist Lynx\nToad Pont\n\xe2\x98\x85 Atlas\n4X Dervish DV-7D' \
    > "$root/list.txt"
run deck import "$deck" "$root/list.txt"
check "deck import: status 1, each refused line told with its reason, in list order" \
    '[ "$rc" = 1 ] && same "$err" "$(lines "$unique_line" "$clan_line" "$unknown_line" "$star_line" "$dup_line")"'
run deck show "$deck"
check "deck import: what the rules let in is saved, named as the index spells it" \
    'same "$(entries)" "$(lines "Entry: 1 - Colonel Hanna Vosk" "Entry: 6 - Dervish DV-7D" "Entry: 3 - Support: Munitions")"'

cp "$deck" "$root/before.dkf"
printf 'Toad Pont\n' > "$root/unknown.txt"
run deck import "$deck" "$root/unknown.txt"
check "deck import: nothing added, nothing saved" \
    '[ "$rc" = 1 ] && same "$err" "     Line 1, \"Toad Pont\": not recognised as a card." && cmp -s "$deck" "$root/before.dkf"'
run deck import "$deck" "$root/missing.txt"
check "deck import: a list that cannot be read is a file error" '[ "$rc" = 3 ] && cmp -s "$deck" "$root/before.dkf"'

# ---- Export -------------------------------------------------------------------------------------

run deck export "$deck" --list "$root/out.txt"
printf '1 Colonel Hanna Vosk\n6 Dervish DV-7D\n3 Support: Munitions\n' > "$root/expected.txt"
check "deck export --list: COUNT NAME a line, in deck order" '[ "$rc" = 0 ] && cmp -s "$root/out.txt" "$root/expected.txt"'
run deck new "$root/again.dkf" --affiliation "Inner Sphere (Generic)"
run deck import "$root/again.dkf" "$root/out.txt"
check "an exported list imports without a refusal" '[ "$rc" = 0 ] && [ -z "$err" ]'
run deck show "$deck"
shown=$out
run deck show "$root/again.dkf"
check "... as the same deck" 'same "$out" "$shown"'

# ---- Odds ---------------------------------------------------------------------------------------

# Ten cards: the chance of a card is 1 - C(10 - copies, seen) / C(10, seen).
run deck odds "$deck"
check "deck odds: a hand of 7 and 3 draws by default" '[ "$rc" = 0 ] && same "$out" "$(lines \
    "$(printf "Colonel Hanna Vosk\t70.0\t80.0\t90.0\t100.0")" \
    "$(printf "Dervish DV-7D\t100.0\t100.0\t100.0\t100.0")" \
    "$(printf "Support: Munitions\t99.2\t100.0\t100.0\t100.0")")"'
run deck odds "$deck" --hand 2 --draws 1
check "deck odds --hand 2 --draws 1" 'same "$out" "$(lines "$(printf "Colonel Hanna Vosk\t20.0\t30.0")" \
    "$(printf "Dervish DV-7D\t86.7\t96.7")" "$(printf "Support: Munitions\t53.3\t70.8")")"'
run deck odds "$deck" --hand 11 --draws 0
check "deck odds: a hand larger than the deck holds every card" \
    'same "$(echo "$out" | cut -f2 | sort -u)" "100.0"'

printf '4 Dervish DV-7D\n56 Support: Munitions\n' > "$root/sixty.txt"
run deck new "$root/sixty.dkf"
run deck import "$root/sixty.dkf" "$root/sixty.txt"
run deck odds "$root/sixty.dkf"
check "deck odds: 4 copies in 60 cards, 1 - C(56,7)/C(60,7) = 39.95%" \
    'same "$(echo "$out" | grep "^Dervish")" "$(printf "Dervish DV-7D\t39.9\t44.5\t48.8\t52.8")"'

run deck odds "$deck" --hand 0
check "deck odds --hand 0 is a usage error" '[ "$rc" = 2 ]'
run deck odds "$deck" --draws 121
check "deck odds --draws beyond the largest deck is a usage error" '[ "$rc" = 2 ]'

run --help
check "--help lists the commands" \
    'grep -q "deck import FILE LIST" "$root/out" && grep -q "deck odds FILE" "$root/out" && grep -q -- "--list OUT" "$root/out"'

finish
