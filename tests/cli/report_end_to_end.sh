#!/usr/bin/env bash
# The report commands and the deck export on a fresh program folder: the file names the save
# dialogs propose, pictures copied beside a page without replacing any, and the failures.
#   report_end_to_end.sh DECKBUILDER_CLI SAMPLE_ART_FOLDER
set -u
cli=$1 sample_art=$2
export LC_ALL=C

source "$(dirname "$0")/harness.sh"
cp "$sample_art"/*.set "$root/Art/"
out_dir=$root/reports
mkdir -p "$out_dir"

run user add alice --set Limited
check "user added" same "$rc" 0

run report set --user alice --set "All Sets" --report "All Reports" --to text --out "$out_dir"
check "all sets to text" same "$rc" 0
check "three text files per set, Unlimited included" same "$(ls "$out_dir" | grep -c '\.txt$')" 15
check "Unlimited's trade list" test -f "$out_dir/Unlimited Trade List.txt"
check "lines end in CR LF" same "$(head -2 "$out_dir/Limited Card List.txt" | od -An -c | tr -s ' ' | tr -d '\n')" \
    "$(printf 'Limited Card List\r\nCreated with the Strakon Deck Builder by Orvane Software\r\n' | od -An -c | tr -s ' ' | tr -d '\n')"

printf 'bar' > "$program/3dbar.gif"
printf 'old bar' > "$out_dir/3dbar.gif"
run report set --user alice --set Limited --report "Cards Needed" --to html --out "$out_dir"
check "cards needed page" test -f "$out_dir/Limited_Cards_Needed.html"
check "an existing bar is kept" same "$(cat "$out_dir/3dbar.gif")" "old bar"

pdf_dir=$root/printed
mkdir -p "$pdf_dir"
run report set --user alice --set "All Sets" --report "All Reports" --to printer --out "$pdf_dir" --no-grid
check "set reports to the printer" same "$rc" 0
check "a PDF per report and set, Unlimited included" same "$(ls "$pdf_dir" | grep -c '\.pdf$')" 15
check "named after the job" test -s "$pdf_dir/Unlimited Cards List.pdf"
run report set --user alice --set Limited --report Bogus --to printer --out "$pdf_dir"
check "an unknown report: usage" same "$rc" 2
run report set --user alice --set Limited --report "Trades List" --to text --out "$root/missing"
check "a folder that is not there" same "$rc:$err" "3:File not found: $root/missing/Limited Trade List.txt"

run deck new "$program/w.dkf" --name "Wolf Pack" --author "Jo <jo@x.org>" --affiliation "Clan Wolf"
printf 'wolf' > "$program/cw.gif"
run deck export "$program/w.dkf" --html "$out_dir/Wolf_Pack.html"
check "deck page written" same "$rc" 0
check "affiliation picture copied" same "$(cat "$out_dir/cw.gif")" "wolf"
check "author with a link" grep -q '<CENTER><I>Author: <A HREF="mailto:jo@x.org">Jo</A></I></CENTER>' "$out_dir/Wolf_Pack.html"
run deck export "$program/w.dkf" --text "$out_dir/Wolf Pack.txt"
check "deck text" same "$rc:$(head -1 "$out_dir/Wolf Pack.txt" | od -An -c | tr -d ' ')" '0:WolfPack\r\n'

# The header is chosen while it exists and is gone when the page is written.
printf 'top' > "$root/gone.txt"
run prefs set --header "$root/gone.txt"
rm "$root/gone.txt"
run deck export "$program/w.dkf" --html "$out_dir/cut.html"
check "a missing header stops the page" same "$rc:$err" "3:File not found: $root/gone.txt"
check "what came before is kept" same "$(tail -c 2 "$out_dir/cut.html" | od -An -c | tr -d ' ')" '\r\n'

run trade add alice --last Smith --first Ann --date "5 Mar 1998" --received Atlas
run trade add alice --first Bo --date "6 Mar 1998" --sent Nova
run report trades --user alice --partner Bo --to text --out "$out_dir"
check "one partner's trades" same "$(head -4 "$out_dir/Trades.txt" | tr -d '\r')" \
    "$(lines "Trade Information - alice" "" "<<<<<<<<<<---------->>>>>>>>>>" "Bo ")"
run report trades --user alice --partner Nobody --to text --out "$out_dir"
check "an unknown partner: usage" same "$rc" 2

# A third entry whose size runs past the end of the log: the reports read the two before it.
printf '\x8b\x13\x20\x00\xff\xff\x20\x00' >> "$program/trades.lst"
run report trades --user alice --partner Bo --to text --out "$out_dir"
check "a damaged log still reports the trades before the damage" same "$rc:$(sed -n 4p "$out_dir/Trades.txt" | tr -d '\r')" "0:Bo "
run report trades --user alice --to printer --out "$pdf_dir"
check "and prints them" same "$rc" 0
run report trades --user alice --to printer --out "$root/missing"
check "a print into a folder that is not there" same "$rc:$err" "3:File not found: $root/missing/Trades Report.pdf"

finish
