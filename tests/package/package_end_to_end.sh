#!/usr/bin/env bash
# The Debian package: built from the build folder, unpacked into a temporary root, its programs run
# for a user whose home is a temporary folder. The first start makes the user's folder with the
# sample catalogue, the next one finds the index it made, shipped pictures and prices come from the
# shared folder, and nothing is written outside the home folder. The portable folder of the same
# build is checked beside it for its menu entry.
#   package_end_to_end.sh CPACK_CONFIG
set -u
config=$1

work=$(mktemp -d)
trap 'kill "${desktop:-}" 2>/dev/null; rm -rf "$work"' EXIT
passed=0 failed=0
check() {
    local what=$1; shift
    if eval "$1"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $what"; fi
}

cpack -G DEB --config "$config" -B "$work/package" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/strakon-deck-builder_*.deb)
check "the package's name" '[ -f "$deb" ]'
check "its libraries are found by dpkg-shlibdeps, the fonts named" \
    'dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6.*fonts-liberation\|fonts-liberation.*libqt6widgets6"'

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/deckbuilder usr/bin/deckbuilder-cli usr/share/strakon-deck-builder/Median.prc \
    usr/share/strakon-deck-builder/affol.jpg usr/share/strakon-deck-builder/Art/Limited.set \
    usr/share/applications/org.strakon.deckbuilder.desktop usr/share/mime/packages/strakon-deck-builder.xml \
    usr/share/icons/hicolor/48x48/apps/org.strakon.deckbuilder.png \
    usr/share/icons/hicolor/scalable/apps/org.strakon.deckbuilder.svg \
    usr/share/metainfo/org.strakon.deckbuilder.metainfo.xml; do
    check "the package holds /$file" '[ -f "$root/$file" ]'
done
check "the metadata and its menu entry validate" 'appstreamcli validate-tree --no-net --strict "$root" > /dev/null'
check "the menu entry starts the installed program on a deck" \
    'grep -qx "Exec=deckbuilder %f" "$root/usr/share/applications/org.strakon.deckbuilder.desktop"'
check "it opens deck files, the type of the \".dkf\" ending" \
    'grep -qx "MimeType=application/x-strakon-deck;" "$root/usr/share/applications/org.strakon.deckbuilder.desktop" &&
     grep -q "<mime-type type=\"application/x-strakon-deck\">" "$root/usr/share/mime/packages/strakon-deck-builder.xml" &&
     grep -q "<glob pattern=\"\*.dkf\"/>" "$root/usr/share/mime/packages/strakon-deck-builder.xml"'

# The portable folder of the same build carries a menu entry of its own, opening deck files too.
cmake --install "$(dirname "$config")" --prefix "$work/portable" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
portable=$work/portable/DeckBuilder/deckbuilder.desktop
check "the portable folder's menu entry starts its program on a deck" \
    'grep -qx "Exec=\"$work/portable/DeckBuilder/deckbuilder\" %f" "$portable" &&
     grep -qx "MimeType=application/x-strakon-deck;" "$portable"'

listing() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
listing > "$work/before"

# The user: a home folder of his own, no XDG_DATA_HOME, started from a folder he does not own.
home=$work/home
mkdir "$home" "$work/cwd" "$work/runtime"
chmod 700 "$work/runtime"
data=$home/.local/share/strakon-deck-builder
user=(env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$work/runtime"
      QT_QPA_PLATFORM=offscreen)
as_user() { (cd "$work/cwd" && exec "${user[@]}" "$@"); }
cli() { as_user "$root/usr/bin/deckbuilder-cli" "$@" > "$work/out" 2> "$work/err"; rc=$?; }

cli cards
check "the first start lists the sample cards" '[ "$rc" = 0 ] && grep -qx "Dervish DV-6M" "$work/out" && [ ! -s "$work/err" ]'
check "it makes the user's folder with its Art folder" '[ -f "$data/Art/Limited.set" ] && [ -f "$data/Art/Arsenal.set" ]'
check "the user's folder is his alone" '[ "$(stat -c %a "$data")" = 700 ]'
check "preferences and index are the user's" '[ -f "$data/settings.mbs" ] && [ -f "$data/cards.mbd" ]'
cp "$data/cards.mbd" "$work/index"
cards=$(cat "$work/out")

cli card "Dervish DV-6M" --png "$home/card.png"
check "the next start finds the index it made" 'cmp -s "$data/cards.mbd" "$work/index"'
check "prices come from the shared folder" '[ "$rc" = 0 ] && grep -qx "Scrye Median Price - 1.30" "$work/out"'
check "the card's pictures come from the shared folder" '[ ! -s "$work/err" ] && [ -s "$home/card.png" ]'
cli cards
check "the same cards again" '[ "$rc" = 0 ] && [ "$(cat "$work/out")" = "$cards" ]'
cli deck new "$home/mine.dkf" --name Mine
cli deck add "$home/mine.dkf" "Dervish DV-6M"
check "a deck is built and saved" '[ "$rc" = 0 ] && [ -s "$home/mine.dkf" ]'

# The desktop program starts on the user's folder and stays up; html.mbs is the last file its
# start-up writes.
rm "$data/html.mbs"
(cd "$work/cwd" && exec "${user[@]}" "$root/usr/bin/deckbuilder") > "$work/desktop.log" 2>&1 &
desktop=$!
for _ in $(seq 300); do [ -f "$data/html.mbs" ] && break; sleep 0.1; done
sleep 0.5
check "the desktop program starts up on the user's folder" '[ -f "$data/html.mbs" ] && kill -0 "$desktop" 2> /dev/null'
kill "$desktop" 2> /dev/null
wait "$desktop" 2> /dev/null
desktop=

listing > "$work/after"
check "nothing was written outside the home folder" 'cmp -s "$work/before" "$work/after"'
check "nor in the folder it was started from" '[ -z "$(ls -A "$work/cwd")" ]'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
