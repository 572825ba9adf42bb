#!/usr/bin/env bash
# Sets up, builds and starts the program on the sample catalogue.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
program=build/sample/DeckBuilder
"$program/deckbuilder-cli" startup
"$program/deckbuilder-cli" cards
