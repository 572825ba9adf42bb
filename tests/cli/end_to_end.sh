#!/usr/bin/env bash
# The command line on a fresh program folder: start-up, sets, installation, rebuild, the card list,
# and the file errors that end a run with status 3.
#   end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER MKSET
set -u
cli=$1 sample_art=$2 mkset=$3

source "$(dirname "$0")/harness.sh"
cp "$sample_art"/*.set "$root/Art/"

limited_cards=$(dd if="$root/Art/Limited.set" bs=1961 status=none | wc -c)
limited_cards=$((limited_cards / 1961 - 1)) # less the version header

run startup
check "startup succeeds" eval '[ "$rc" = 0 ] && [ -z "$err" ] && [ -z "$out" ]'
check "settings.mbs is one record" [ "$(size "$program/settings.mbs")" = 2004 ]
check "html.mbs is one record" [ "$(size "$program/html.mbs")" = 1044 ]
check "Limited.set is the only installed set" eval '[ "$(text_at "$program/settings.mbs" 576)" = "Limited.set" ] && [ -z "$(text_at "$program/settings.mbs" 647)" ]'
check "settings version" [ "$(text_at "$program/settings.mbs" 1925)" = "v2.00e" ]
check "the index holds Limited alone" [ "$(size "$program/cards.mbd")" = $(((limited_cards + 1) * 376)) ]
check "the index version" [ "$(text_at "$program/cards.mbd" 0)" = "2.00e" ]
check "the default bar picture" [ "$(text_at "$program/html.mbs" 528)" = "$program/3dbar.gif" ]

run sets
check "Install Set captions" [ "$out" = "Arsenal (0.0)
Commander's Edition (1.0)
Counterstrike (1.1)
Limited (1.0)" ]

run cards
check "the card list holds every Limited card" [ "$(echo "$out" | wc -l)" = "$limited_cards" ]
check "Support cards are listed" grep -qx "Support: Munitions" "$root/out"
run cards --by-type
check "by type: Command first" [ "$(echo "$out" | head -1)" = "'Lucky' Sven Harkin" ]
check "by type lists the same cards" [ "$(sort "$root/out" | md5sum)" = "$(run cards; sort "$root/out" | md5sum)" ]

cp "$program/cards.mbd" "$root/index.before"
run install Limited
check "installing an installed set changes nothing" eval '[ "$rc" = 0 ] && cmp -s "$program/cards.mbd" "$root/index.before"'
run install Arsenal
check "install Arsenal" eval '[ "$rc" = 0 ] && [ "$(text_at "$program/settings.mbs" 647)" = "Arsenal.set" ]'
check "Arsenal cards join the index" [ "$(size "$program/cards.mbd")" -gt "$(size "$root/index.before")" ]
run install Nowhere
check "an unknown set is a usage error" eval '[ "$rc" = 2 ] && [[ "$err" == *"usage: deckbuilder-cli"* ]]'

run rebuild
check "rebuild" eval '[ "$rc" = 0 ] && [ "$(text_at "$program/settings.mbs" 576)" = "Arsenal.set" ] && [ "$(text_at "$program/settings.mbs" 789)" = "Limited.set" ]'
run cards
all_cards=$(echo "$out" | wc -l)
check "every set's cards after the rebuild" eval '[ "$all_cards" -gt "$limited_cards" ] && [ "$(echo "$out" | sort -u | wc -l)" = "$all_cards" ]'

# A set file with only its header cannot be installed, and the index stays as it was.
printf 'Set: Hollow\nVersion: 1.0\n' > "$root/hollow.txt"
"$mkset" "$root/hollow.txt" "$root/Art/Hollow.set"
cp "$program/cards.mbd" "$root/index.before"
run install Hollow
# Every file error names its file after the system's text.
check "header-only set: file error" same "$rc:$err" "3:Read beyond end of file: $root/Art/Hollow.set"
check "header-only set: index unchanged" cmp -s "$program/cards.mbd" "$root/index.before"
check "header-only set: no temporary file left" same "$(ls -A "$program" | grep '^\.')" ""

# The same set file makes a rebuild fail: the working index and the preferences stay.
cp "$program/settings.mbs" "$root/settings.before"
run rebuild
check "a failed rebuild: file error" same "$rc:$err" "3:Read beyond end of file: $root/Art/Hollow.set"
check "a failed rebuild: index and preferences kept" eval 'cmp -s "$program/cards.mbd" "$root/index.before" && cmp -s "$program/settings.mbs" "$root/settings.before"'
run user list
check "a failed rebuild: the program still starts" [ "$rc" = 0 ]
rm "$root/Art/Hollow.set"

# An empty set file stops only its own installation: start-up lists it and goes on.
: > "$root/Art/Empty.set"
run sets
check "empty set file: listed" eval '[ "$rc" = 0 ] && grep -qx "Empty (0.0)" "$root/out"'
run install Empty
check "empty set file: its installation is a file error" same "$rc:$err" "3:Read beyond end of file: $root/Art/Empty.set"
rm "$root/Art/Empty.set"

run -a "$root/NoArt" startup
check "missing Art folder: file error" same "$rc:$err" "3:File not found: $root/NoArt"

head -c 100 "$root/settings.before" > "$program/settings.mbs"
run startup
check "short preferences file: file error" same "$rc:$err" "3:Read beyond end of file: $program/settings.mbs"
check "short preferences file: left as it was" [ "$(size "$program/settings.mbs")" = 100 ]
cp "$root/settings.before" "$program/settings.mbs"

# The index is derived from the set files: a damaged one is built again.
head -c 100 "$root/index.before" > "$program/cards.mbd"
run cards
check "index shorter than a record: rebuilt" eval '[ "$rc" = 0 ] && [ "$(echo "$out" | wc -l)" = "$all_cards" ]'
printf 'xyz' >> "$program/cards.mbd"
printf 'xyz' >> "$program/banned.crd"
run cards
check "stray bytes after the index and the banned list" eval '[ "$rc" = 0 ] && [ "$(echo "$out" | wc -l)" = "$all_cards" ]'

run frobnicate
check "unknown command: usage" [ "$rc" = 2 ]

finish
