#!/usr/bin/env bash
# Sets up, builds and starts the program on the sample catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
program=build/sample/DeckBuilder
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program/deckbuilder" "$@"
fi
echo "No display to show the window on; the card list from the command line instead:"
"$program/deckbuilder-cli" startup
"$program/deckbuilder-cli" cards
