#!/usr/bin/env bash
# The card filter options of the cards command, on a small catalogue of its own: sets and rarities
# over every printing, types and asset mode, affiliations, keywords, costs, trade only through a
# collection file, and the usage errors of the options.
#   filter_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 mkset=$3

source "$(dirname "$0")/harness.sh"

listed() { run cards "$@"; [ "$rc" = 0 ] || echo "  status $rc: $err"; echo "$out"; } # the card list

# "Limited" has a version header, "Arsenal" has none; Alpha Hunter is printed in both.
cat > "$root/limited.txt" <<'EOF'
Set: Limited
Version: 1.0

Name: Alpha Hunter
Type: ISMech
Clan: I
Affiliation: House Davion
Info: ISMech - C3 Slave
Resource: M
Rarity: Rare
Cost: 2

Name: Bravo Strike
Type: Mission
Flavor: Carries an ECM suite.
Rarity: Common
Cost: 1

Name: Charlie Depot
Type: Command
Info: Command-Resource-Munitions
Resource: M
Rarity: Vital

Name: Delta Star
Type: ClanMech
Clan: C
Affiliation: Clan Wolf
Flavor: C3 and ECM both.
Rarity: Uncommon
Cost: 3

Name: Echo Mercs
Type: Vehicle
Clan: I
Affiliation: Wolf's Dragoons
Resource2: A
Rarity: Common
Cost: 2
EOF
cat > "$root/arsenal.txt" <<'EOF'
Set: Arsenal

Name: Alpha Hunter
Type: ISMech
Clan: I
Affiliation: House Davion
Info: ISMech - C3 Slave
Resource: M
Rarity: Common
Cost: 2

Name: Foxtrot Point
Type: Battle Armor
Clan: C
Affiliation: Clan Jade Falcon
Rarity: Rare
Tactics: 4
EOF
"$mkset" "$root/limited.txt" "$root/Art/Limited.set"
"$mkset" "$root/arsenal.txt" "$root/Art/Arsenal.set"
run startup
run install Arsenal
check "the catalogue installs" '[ "$rc" = 0 ]'

all=$(lines "Alpha Hunter" "Bravo Strike" "Charlie Depot" "Delta Star" "Echo Mercs" "Foxtrot Point")
check "no option: every card" 'same "$(listed)" "$all"'
check "an option that changes nothing refills the same list" 'same "$(listed --cost Base:0:100)" "$all"'

# Sets and rarities look at every printing.
check "Arsenal unticked: Alpha Hunter stays by its Limited printing" \
    'same "$(listed --untick-set Arsenal)" "$(lines "Alpha Hunter" "Bravo Strike" "Charlie Depot" "Delta Star" "Echo Mercs")"'
check "Rare unticked: only cards with no other printing go" \
    'same "$(listed --untick-rarity Rare)" "$(lines "Alpha Hunter" "Bravo Strike" "Charlie Depot" "Delta Star" "Echo Mercs")"'
check "Rare and Common unticked" \
    'same "$(listed --untick-rarity Rare --untick-rarity Common)" "$(lines "Charlie Depot" "Delta Star")"'

# Types, asset mode, affiliations.
check "BattleMech and Battle Armor unticked" \
    'same "$(listed --untick-type BattleMech --untick-type "Battle Armor")" "$(lines "Bravo Strike" "Charlie Depot" "Echo Mercs")"'
check "asset mode with Munitions only, whatever the type boxes" \
    'same "$(listed --asset-mode --untick-asset A --untick-asset L --untick-asset P --untick-asset T --untick-type BattleMech)" "$(lines "Alpha Hunter" "Charlie Depot")"'
check "Wolf unticked hides the Clan Wolf card" \
    'same "$(listed --untick-affiliation Wolf)" "$(lines "Alpha Hunter" "Bravo Strike" "Charlie Depot" "Echo Mercs" "Foxtrot Point")"'
check "a Wolf's Dragoons card goes with Inner Sphere Generic" \
    'same "$(listed --untick-affiliation "Inner Sphere Generic")" "$(lines "Alpha Hunter" "Bravo Strike" "Charlie Depot" "Delta Star" "Foxtrot Point")"'
check "by type, Mission unticked" \
    'same "$(listed --by-type --untick-type Mission)" "$(lines "Charlie Depot" "Alpha Hunter" "Delta Star" "Echo Mercs" "Foxtrot Point")"'

# Keywords, costs.
check "C3,ECM with And" 'same "$(listed --keywords C3,ECM --and)" "Delta Star"'
check "C3,ECM with Or" 'same "$(listed --keywords C3,ECM --or)" "$(lines "Alpha Hunter" "Bravo Strike" "Delta Star")"'
check "C3,ECM with neither: the last keyword decides" 'same "$(listed --keywords C3,ECM)" "$(lines "Bravo Strike" "Delta Star")"'
check "--keywords clears an --and before it" 'same "$(listed --and --keywords C3,ECM)" "$(lines "Bravo Strike" "Delta Star")"'
check "Or without keywords: nothing" 'same "$(listed --or)" ""'
check "Base 2..2" 'same "$(listed --cost Base:2:2)" "$(lines "Alpha Hunter" "Echo Mercs")"'
check "Tactics 1..20" 'same "$(listed --cost Tactics:1:20)" "Foxtrot Point"'

# Trade only: nothing without users; then the first user's cards with a trade quantity, found in
# the block of the reference printing's set (Alpha Hunter's is Arsenal, installed last).
check "trade only without users: empty list" 'same "$(listed --trade-only)" ""'
str() { # a short string field of N characters
    local n=$1 s=$2
    printf "\\x$(printf %02x ${#s})%s" "$s"
    head -c $((n - ${#s})) /dev/zero
}
usr() { str 100 "$1"; str 50 "$2"; str 50 "$3"; printf "\\x0$4\\x$(printf %02x "$5")\\x00\\x00\\x00"; }
{
    usr "Set Delineator" "arsenal" "Full Set" 1 2
    usr "Alpha Hunter" "arsenal" "Common" 1 0
    usr "Foxtrot Point" "arsenal" "Rare" 1 2
    usr "Set Delineator" "Limited" "Full Set" 1 5
    usr "Alpha Hunter" "Limited" "Rare" 1 5
    usr "Bravo Strike" "Limited" "Common" 1 1
    usr "Charlie Depot" "Limited" "Vital" 0 0
    usr "Delta Star" "Limited" "Uncommon" 1 3
    usr "Echo Mercs" "Limited" "Common" 0 0
} > "$program/Ann.usf"
: > "$program/Zed.usf" # a second user, after Ann in the list: never read
check "the collection file is written whole" '[ "$(stat -c %s "$program/Ann.usf")" = $((9 * 208)) ]'
check "trade only: the first user's cards for trade, through each set's block" \
    'same "$(listed --trade-only)" "$(lines "Bravo Strike" "Delta Star" "Foxtrot Point")"'
check "trade only with another filter" 'same "$(listed --trade-only --untick-rarity Rare)" "$(lines "Bravo Strike" "Delta Star")"'

# Usage errors.
for bad in "--untick-set Nowhere" "--untick-type Mech" "--untick-asset X" "--untick-affiliation Clan" \
    "--untick-rarity rare" "--cost Base:5" "--cost Speed:0:1" "--cost Base:0:101" "--cost Base:a:2" "--keywords" \
    "--frobnicate"; do
    # shellcheck disable=SC2086
    run cards $bad
    check "cards $bad: usage" '[ "$rc" = 2 ] && [[ "$err" == *"usage: deckbuilder-cli"* ]] && [ -z "$out" ]'
done

finish
