#pragma once

#include "core/app/app_state.h"
#include "core/deck/card_lookup.h"

#include <functional>
#include <optional>
#include <string>

namespace strakon {

// The questions the deck commands ask and the messages they show; answered by the windows, the
// command line and the tests.
struct DeckDialogs {
    // `safeAnswer` is the answer that keeps the player's work, the one a prompt gives on Enter.
    std::function<bool(const std::string& question, bool safeAnswer)> askYesNo;
    std::function<void(const std::string& message)> tell;
    // The save dialog, opened on the proposed file name: the chosen path, or nothing.
    std::function<std::optional<Path>(const Path& proposal)> askSaveFile;
};

// The card lookup over the state's index.
CardLookup indexLookup(const AppState& state);

// New: asks first when there are unsaved changes; false when the player kept the deck.
bool newDeck(AppState& state, const DeckDialogs& dialogs);

// Open: asks first when there are unsaved changes; false when the player kept the deck.
bool confirmOpen(AppState& state, const DeckDialogs& dialogs);

// Reads a deck file (as Open, re-sorted, or as the start-up argument, not re-sorted). An older
// layout is saved at once in the current one, when it passes the checks; the original file is
// kept beside it as "NAME.dkf.bak". False when the file was refused (the deck on screen stays).
// Throws FileError.
bool openDeck(AppState& state, const Path& path, bool sort, const DeckDialogs& dialogs);

// Save: checks the deck, then writes it to its file or, without one, asks where. False when
// nothing was written. Throws FileError; the deck then stays marked as changed.
bool saveDeck(AppState& state, const DeckDialogs& dialogs);
bool saveDeckAs(AppState& state, const DeckDialogs& dialogs);

// The name the save dialog offers: the deck name + ".dkf" when that could be a file in `folder`
// (nothing is created or touched to find out), otherwise "newdeck.dkf".
Path proposedDeckFileName(const Path& folder, const std::string& deckName);

// Exit: true when the program may end (no changes, or the player agreed to drop them).
bool confirmExit(AppState& state, const DeckDialogs& dialogs);
// Closing the window: offers to save first. True when the program may end: no changes, the
// player would not save, or the deck was saved. A save the player asked for that did not happen
// (refused by the checks, dialog cancelled) keeps the program open with its changes. Throws
// FileError, which keeps it open as well.
bool offerSaveOnClose(AppState& state, const DeckDialogs& dialogs);

inline constexpr const char* kNewDeckQuestion =
    "     You have made changes to this Deck but have yet to save it.  Would you still like to create a new one?";
inline constexpr const char* kOpenQuestion =
    "     You have made changes to this Deck but have yet to save it.  Would you still like to open another one?";
inline constexpr const char* kExitQuestion =
    "     You have made changes to your Deck and have not yet saved them.  Do you still wish to exit without saving first?";
inline constexpr const char* kCloseQuestion =
    "     You have made changes to your Deck and have not yet saved them.  Do you want to save them before exiting?";

} // namespace strakon
