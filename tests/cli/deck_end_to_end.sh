#!/usr/bin/env bash
# The deck, banned and prefs commands on a fresh program folder: deck files written byte for byte,
# the construction rules and their messages, reordering, validation, the sample draw, the banned
# list and the preferences.
#   deck_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 sample_art=$2

source "$(dirname "$0")/harness.sh"
cp "$sample_art"/*.set "$root/Art/"

setting() { echo "$out" | grep "^$1: " | cut -d' ' -f2-; } # a field of `prefs show`
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# Deck file records: a 16-bit count, one character, a zero pad byte.
rec() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))\\x$2\\x00"; }
str() { # a string: its length record, then a record per character
    local s=$1 i
    rec ${#s} 20
    for ((i = 0; i < ${#s}; i++)); do rec 0 "$(printf %02x "'${s:i:1}")"; done
}
empty_deck() { # what New followed by Save writes: the affiliation choice starts on "All (Generic)"
    local i
    str "$1"; str "All (Generic)"; str ""; str ""
    for i in 1 2 3 4 5; do rec 0 20; done
    for ((i = 0; i < 19; i++)); do str 0; done
    rec 0 20; str ""; str ""
}

zero_counters="Counters: CommandQty=0 ResourceQty=0 AssemblyQty=0 LogisticsQty=0 MunitionsQty=0 PoliticsQty=0 TacticsQty=0 MechQty=0 FastQty=0 MediumQty=0 SlowQty=0 MissionQty=0 VehicleQty=0 VFastQty=0 VMediumQty=0 VSlowQty=0 BAQty=0 TotalQty=0 UniqueQty=0"
built_counters="Counters: CommandQty=8 ResourceQty=8 AssemblyQty=0 LogisticsQty=0 MunitionsQty=8 PoliticsQty=0 TacticsQty=0 MechQty=6 FastQty=0 MediumQty=6 SlowQty=0 MissionQty=0 VehicleQty=0 VFastQty=0 VMediumQty=0 VSlowQty=0 BAQty=0 TotalQty=14 UniqueQty=0"
dup_message="     Your Deck already consists of 6 Dervish DV-7D's.  If you want to have more, change the Max Duplicates setting under Options|Preferences!"
unique_message="     Colonel Hanna Vosk is already in this deck.  You are only allowed one of each Unique.  You can change this setting under Options|Preferences!"
davion_message="     Koshi Prime Mist Lynx is not permitted in a House Davion Deck!"
too_many_message="     Unable to save this deck because there are more than 6 Dervish DV-7D's in the Deck.  To change this setting, go to Options|Preferences!"
newer_message="     You are trying to open a Deck file saved with version v2.01.  In order to open it, you need to update the Deck Builder"
banned_add_message="     Halberd HLB-3K is a banned card.  If you wish to allow banned cards in your Deck, change the settings under Options|Preferences!"
banned_save_message="     Unable to save this deck because Dervish DV-6M is a banned card. To change this setting, go to Options|Preferences!"
banned_twice_message="     Dervish DV-6M is already in the banned cards list.  Select a different card to ban!"
unselected_message="     You are trying to remove a Banned Card from the list, but have yet to select one.  Choose a card, then try again."

# ---- New, Show and Set --------------------------------------------------------------------------

run deck new "$root/empty.dkf"
check "deck new: done" '[ "$rc" = 0 ] && [ -z "$err" ]'
check "deck file: its first 28 bytes are the version string" \
    'same "$(od -An -tx1 -N28 "$root/empty.dkf" | tr -s " \n" " ")" " 06 00 20 00 00 00 76 00 00 00 32 00 00 00 2e 00 00 00 30 00 00 00 30 00 00 00 65 00 "'
empty_deck v2.00e > "$root/expected.dkf"
check "deck file: the whole empty deck" 'cmp -s "$root/empty.dkf" "$root/expected.dkf"'

run deck show "$root/empty.dkf"
check "deck show: an empty deck" \
    'same "$out" "$(lines "Version: v2.00e" "Affiliation: All (Generic)" "Name: " "Author: " "$zero_counters" "Strategies: " "Misc: ")"'

run deck new "$root/header.dkf" --name "Wolf Assault" --author "A. Writer" --affiliation "clan wolf" \
    --strategies 'Line one\nLine two'
run deck show "$root/header.dkf"
check "deck show: the header; a memo reads back as it was written" \
    'same "$(echo "$out" | grep -v -e "^Counters:" -e "^Misc:")" "$(lines "Version: v2.00e" "Affiliation: Clan Wolf" \
        "Name: Wolf Assault" "Author: A. Writer" "Strategies: Line one\\r\\nLine two")"'
run deck set "$root/header.dkf" --name "Wolf Assault" --affiliation "Clan Jade Falcon"
run deck show "$root/header.dkf"
check "deck set: edits the header" 'same "$(echo "$out" | sed -n 2,3p)" "$(lines "Affiliation: Clan Jade Falcon" "Name: Wolf Assault")"'
run deck new "$root/long.dkf" --name "$(printf '%031d' 0)"
check "deck new: a name of 31 characters is a usage error" '[ "$rc" = 2 ] && [ ! -e "$root/long.dkf" ]'
run deck new "$root/nowhere.dkf" --affiliation "Wolf's Dragoons"
check "deck new: an affiliation that is no choice is a usage error" '[ "$rc" = 2 ] && [ ! -e "$root/nowhere.dkf" ]'

# ---- Adding and removing ------------------------------------------------------------------------

deck=$root/build.dkf
cp "$root/empty.dkf" "$deck"
run deck add "$deck" "support: munitions" --copies 8
check "a Support card beyond the duplicate limit, named in any case" '[ "$rc" = 0 ] && [ -z "$err" ]'
run deck add "$deck" "Dervish DV-7D" --copies 6
run deck show "$deck"
check "entries in alphabetical order, with their per-type lists" \
    'same "$(echo "$out" | grep -e "^Entry:" -e "^Command:" -e "^Mech:")" "$(lines "Entry: 6 - Dervish DV-7D" \
        "Entry: 8 - Support: Munitions" "Command: Support: Munitions" "Mech: Dervish DV-7D")"'
check "counters follow the copies" 'same "$(echo "$out" | grep "^Counters:")" "$built_counters"'

cp "$deck" "$root/before.dkf"
run deck add "$deck" "Dervish DV-7D"
check "a 7th copy under DupMax 6: the duplicates message" '[ "$rc" = 1 ] && same "$err" "$dup_message"'
check "a refused copy leaves the file as it was" 'cmp -s "$deck" "$root/before.dkf"'

run deck add "$deck" "Colonel Hanna Vosk" --copies 3
check "a unique card asked for 3 times: one copy, then the unique message" '[ "$rc" = 1 ] && same "$err" "$unique_message"'
run deck show "$deck"
check "the copy added before the refusal is saved" 'grep -qx "Entry: 1 - Colonel Hanna Vosk" "$root/out"'

run deck new "$root/davion.dkf" --affiliation "House Davion"
cp "$root/davion.dkf" "$root/before.dkf"
for copies in 1 3; do
    run deck add "$root/davion.dkf" "Koshi Prime Mist Lynx" --copies $copies
    check "a Clan card in a House Davion deck (--copies $copies)" '[ "$rc" = 1 ] && same "$err" "$davion_message"'
done
check "affiliation refusals leave the file as it was" 'cmp -s "$root/davion.dkf" "$root/before.dkf"'
run deck add "$root/davion.dkf" "Skitter SKT-3"
check "an Inner Sphere card without affiliation joins a House Davion deck" \
    '[ "$rc" = 0 ] && ! cmp -s "$root/davion.dkf" "$root/before.dkf"'

cp "$deck" "$root/before.dkf"
run deck add "$deck" "No Such Card"
check "a card the index does not hold: usage error naming it" '[ "$rc" = 2 ] && [[ "$err" == *"No Such Card"* ]]'
run deck remove "$deck" "Skitter SKT-3"
check "removing a card the deck does not hold: usage error" '[ "$rc" = 2 ] && cmp -s "$deck" "$root/before.dkf"'

run deck remove "$deck" "Dervish DV-7D" --shift
check "remove --shift takes five copies" '[ "$rc" = 0 ] && [ -z "$err" ]'
run deck show "$deck"
check "remove --shift: one copy left, counted" \
    'grep -qx "Entry: 1 - Dervish DV-7D" "$root/out" && [[ "$(grep "^Counters:" "$root/out")" == *" MechQty=1 "* ]]'
run deck remove "$deck" "Dervish DV-7D"
run deck show "$deck"
check "removing the last copy drops the entry and its list item" '! grep -q "Dervish" "$root/out"'

# ---- Validation ---------------------------------------------------------------------------------

run deck validate "$deck"
check "deck validate: a valid deck prints nothing" '[ "$rc" = 0 ] && [ -z "$out$err" ]'
run prefs set --dci no --dup-max 8
run deck add "$deck" "Dervish DV-7D" --copies 8
run prefs set --dci yes
cp "$deck" "$root/before.dkf"
run deck validate "$deck"
check "deck validate: 8 copies under the tournament rules" '[ "$rc" = 1 ] && [ -z "$out" ] && same "$err" "$too_many_message"'
check "deck validate writes nothing" 'cmp -s "$deck" "$root/before.dkf"'
run deck add "$deck" "Support: Tactics"
check "a save that fails its checks: message, file not written" \
    '[ "$rc" = 1 ] && same "$err" "$too_many_message" && cmp -s "$deck" "$root/before.dkf"'
run deck remove "$deck" "Dervish DV-7D" --shift
check "removing copies brings the deck under the limit: saved" '[ "$rc" = 0 ] && ! cmp -s "$deck" "$root/before.dkf"'

# ---- Deck files of other versions ---------------------------------------------------------------

{ str v2.01; tail -c +29 "$root/empty.dkf"; } > "$root/newer.dkf"
cp "$root/newer.dkf" "$root/before.dkf"
run deck show "$root/newer.dkf"
check "a v2.01 deck file is refused by deck show" '[ "$rc" = 1 ] && [ -z "$out" ] && same "$err" "$newer_message"'
run deck add "$root/newer.dkf" "Support: Tactics"
check "a v2.01 deck file is refused by deck add" '[ "$rc" = 1 ] && same "$err" "$newer_message"'
check "a refused deck file is left as it was" 'cmp -s "$root/newer.dkf" "$root/before.dkf"'

empty_deck v2.00a > "$root/older.dkf"
run deck show "$root/older.dkf"
check "a v2.00a deck is read and rewritten in the current layout" \
    '[ "$rc" = 0 ] && grep -qx "Version: v2.00a" "$root/out" && cmp -s "$root/older.dkf" "$root/empty.dkf"'

run deck show "$root/missing.dkf"
check "a missing deck file: file error" '[ "$rc" = 3 ] && same "$err" "File not found: $root/missing.dkf"'

# ---- Manual order -------------------------------------------------------------------------------

run deck new "$root/order.dkf"
for card in "Support: Tactics" "Hold the Line" "Dervish DV-6M"; do run deck add "$root/order.dkf" "$card"; done
cp "$root/order.dkf" "$root/before.dkf"
run deck move "$root/order.dkf" 2 0
check "deck move in alphabetical order changes nothing" '[ "$rc" = 0 ] && cmp -s "$root/order.dkf" "$root/before.dkf"'
run prefs set --deck-order M
run deck add "$root/order.dkf" "Support: Assembly"
run deck show "$root/order.dkf"
check "manual order: a new entry goes below the last" 'same "$(grep "^Entry:" "$root/out" | tail -1)" "Entry: 1 - Support: Assembly"'
run deck add "$root/order.dkf" "Recon in Force" --double-click
run deck move "$root/order.dkf" 4 1
run deck show "$root/order.dkf"
check "manual order: a double-click puts the entry on top; move puts an entry at TO" \
    'same "$(grep "^Entry:" "$root/out")" "$(lines "Entry: 1 - Recon in Force" "Entry: 1 - Support: Assembly" \
        "Entry: 1 - Dervish DV-6M" "Entry: 1 - Hold the Line" "Entry: 1 - Support: Tactics")"'
run deck move "$root/order.dkf" 5 0
check "deck move from beyond the last entry: usage error" '[ "$rc" = 2 ]'

# ---- Sample draw --------------------------------------------------------------------------------

run deck new "$root/draw.dkf"
run deck add "$root/draw.dkf" "Dervish DV-6M" --copies 3
run deck add "$root/draw.dkf" "Hold the Line"
run deck draw "$root/draw.dkf" --seed 42
first=$out
run deck draw "$root/draw.dkf" --seed 42
check "the same seed draws the same lines" '[ "$rc" = 0 ] && same "$out" "$first"'
check "one line per copy" 'same "$(echo "$first" | sort)" "$(lines "Dervish DV-6M" "Dervish DV-6M" "Dervish DV-6M" "Hold the Line")"'
run deck draw "$root/draw.dkf" --seed 42 --reshuffle 3
check "reshuffles keep the same cards" 'same "$(echo "$out" | sort)" "$(echo "$first" | sort)"'
run deck draw "$root/empty.dkf"
check "an empty deck draws nothing" '[ "$rc" = 0 ] && [ -z "$out" ]'

# ---- Banned cards -------------------------------------------------------------------------------

run banned
check "no banned cards at first" '[ "$rc" = 0 ] && [ -z "$out" ] && [ ! -e "$program/banned.crd" ]'
run banned add "dervish dv-6m"
check "banned add stores the name as the index spells it, in a 71-byte record" \
    '[ "$rc" = 0 ] && [ "$(stat -c %s "$program/banned.crd")" = 71 ] && cmp -s <(head -c 14 "$program/banned.crd") <(printf "\x0dDervish DV-6M")'
run banned add "Halberd HLB-3K"
run banned list
check "banned list" 'same "$out" "$(lines "Dervish DV-6M" "Halberd HLB-3K")"'
cp "$program/banned.crd" "$root/banned.before"
run banned add "DERVISH DV-6M"
check "banning a card twice" '[ "$rc" = 1 ] && same "$err" "$banned_twice_message" && cmp -s "$program/banned.crd" "$root/banned.before"'
run banned add "No Such Card"
check "banning a card the index does not hold: usage error" '[ "$rc" = 2 ]'

run deck add "$root/order.dkf" "Halberd HLB-3K"
check "deck add refuses a banned card" '[ "$rc" = 1 ] && same "$err" "$banned_add_message"'
run deck validate "$root/order.dkf"
check "deck validate: a banned card in the deck" '[ "$rc" = 1 ] && same "$err" "$banned_save_message"'

run banned remove "halberd hlb-3k"
run banned
check "banned remove ignores letter case" '[ "$rc" = 0 ] && same "$out" "Dervish DV-6M" && [ "$(stat -c %s "$program/banned.crd")" = 71 ]'
run banned remove "Halberd HLB-3K"
check "removing a name not in the list" '[ "$rc" = 1 ] && same "$err" "$unselected_message"'

# ---- Preferences --------------------------------------------------------------------------------

run prefs set --max-deck 70
check "deck limits are refused while the tournament rules are on" \
    '[ "$rc" = 2 ] && [[ "$err" == *"the deck limits are fixed while the tournament rules are on"* ]]'
run prefs set --dci no --max-deck 70
run prefs show
check "prefs set --dci no --max-deck 70" \
    '[ "$(setting DCIRules)" = no ] && [ "$(setting MaxDeck)" = 70 ] && [ "$(byte "$program/settings.mbs" 1997)" = 0 ] && [ "$(byte "$program/settings.mbs" 2001)" = 70 ]'
for bad in "--max-deck 121" "--dup-max 2" "--vehicle-max 31" "--deck-order X" "--text-color 12345G" "--dci maybe"; do
    run prefs set $bad
    check "prefs set $bad: usage error" '[ "$rc" = 2 ]'
done
run prefs show
check "usage errors change nothing" '[ "$(setting MaxDeck)" = 70 ] && [ "$(setting DeckOrder)" = M ]'
run prefs set --dup-max 15 --allow-unique yes --dci yes
run prefs show
check "--dci yes puts back the tournament limits" \
    'same "$(echo "$out" | grep -E "^(DCIRules|AllowUnique|MaxDeck|DupMax|VehicleMax):")" \
        "$(lines "DCIRules: yes" "AllowUnique: no" "MaxDeck: 60" "DupMax: 6" "VehicleMax: 10")"'

echo "<p>top</p>" > "$root/header.txt"
run prefs set --text-color 102030 --header "$root/header.txt"
run prefs show
check "an HTML colour, written as the colour box shows it" \
    '[ "$(setting TextColor)" = "#102030" ] && same "$(od -An -tx1 -j 4 -N4 "$program/html.mbs" | tr -d " ")" 10203000'
check "a header file: ticked, with its full path" '[ "$(setting UseHeader)" = yes ] && [ "$(setting HeaderFile)" = "$root/header.txt" ]'
run prefs set --header none
run prefs show
check "--header none unticks it and drops the file" '[ "$(setting UseHeader)" = no ] && [ -z "$(setting HeaderFile)" ]'

run deck export "$deck" --text "$root/out.txt"
check "deck export --text writes the text file" '[ "$rc" = 0 ] && [ -s "$root/out.txt" ]'
run --help
check "--help lists the deck, banned and prefs commands" \
    'grep -q "deck draw" "$root/out" && grep -q "banned remove" "$root/out" && grep -q "prefs set" "$root/out"'

finish
