#include "core/deck/deck_commands.h"

#include "core/catalogue/card_index.h"
#include "core/deck/deck_file.h"
#include "core/deck/deck_order.h"
#include "core/deck/validation.h"
#include "core/io/file_system.h"

#include <unistd.h>

namespace strakon {

CardLookup indexLookup(const AppState& state)
{
    const Folders folders = state.folders;
    return [folders](const std::string& name) { return lookupCard(folders, name); };
}

bool newDeck(AppState& state, const DeckDialogs& dialogs)
{
    Deck& deck = state.deck;
    if (deck.modified && !dialogs.askYesNo(kNewDeckQuestion, false))
        return false;
    // Emptying a header text is an edit like any other: it leaves the deck changed.
    const bool hadText = !deck.name.empty() || !deck.author.empty() || !deck.strategies.empty() || !deck.misc.empty();
    deck.clearContents();
    deck.hasFileName = false;
    deck.modified = deck.modified || hadText;
    state.caption = "Deck Builder";
    return true;
}

bool confirmOpen(AppState& state, const DeckDialogs& dialogs)
{
    return !state.deck.modified || dialogs.askYesNo(kOpenQuestion, false);
}

namespace {

bool passesValidation(const AppState& state, const DeckDialogs& dialogs)
{
    if (auto problem = validateDeck(state.deck, state.settings, state.bannedCards, indexLookup(state))) {
        dialogs.tell(*problem);
        return false;
    }
    return true;
}

// An older layout is written again in the current one, with the original kept beside it.
void convertDeck(const AppState& state, const DeckDialogs& dialogs)
{
    const Path& path = state.deck.fileName;
    if (!passesValidation(state, dialogs))
        return;
    copyFileOver(path, path + ".bak", kMaxDeckFileBytes);
    writeDeckFile(path, state.deck);
}

} // namespace

bool openDeck(AppState& state, const Path& path, bool sort, const DeckDialogs& dialogs)
{
    // Read aside: a refused or damaged file leaves the deck on screen as it was.
    Deck deck;
    const CardLookup lookup = indexLookup(state);
    const DeckFileRead read = readDeckFile(path, deck, state.settings.DeckOrder, lookup);
    if (read.refusal) {
        dialogs.tell(*read.refusal);
        return false;
    }
    deck.hasFileName = true;
    deck.fileName = path;
    state.deck = std::move(deck);
    state.caption = "Deck Builder - " + state.deck.name;
    // An older layout is converted as it was read; the open deck is sorted after that.
    if (read.needsConversion)
        convertDeck(state, dialogs);
    if (sort)
        sortDeck(state.deck, state.settings.DeckOrder, lookup);
    state.deck.modified = false;
    return true;
}

bool saveDeck(AppState& state, const DeckDialogs& dialogs)
{
    Deck& deck = state.deck;
    if (!passesValidation(state, dialogs))
        return false;
    Path path = deck.fileName;
    if (!deck.hasFileName) {
        const auto chosen = dialogs.askSaveFile(proposedDeckFileName(state.folders.program, deck.name));
        if (!chosen)
            return false;
        path = *chosen;
    }
    // A write that fails leaves the deck marked as changed: nothing is lost with the file.
    writeDeckFile(path, deck);
    deck.modified = false;
    deck.hasFileName = true;
    deck.fileName = path;
    return true;
}

bool saveDeckAs(AppState& state, const DeckDialogs& dialogs)
{
    state.deck.hasFileName = false;
    return saveDeck(state, dialogs);
}

Path proposedDeckFileName(const Path& folder, const std::string& deckName)
{
    const Path file = Path::fromText(deckName + ".dkf");
    // Characters no file system of the players' machines takes, so the deck can travel.
    const bool portable = deckName.find_first_of("/\\:*?\"<>|") == std::string::npos && deckName != "."
        && deckName != ".." && file.native().size() <= 255;
    if (deckName.empty() || !portable)
        return "newdeck.dkf";
    if (fileExists(folder / file) || ::access(folder.c_str(), W_OK) == 0)
        return file;
    return "newdeck.dkf";
}

bool confirmExit(AppState& state, const DeckDialogs& dialogs)
{
    return !state.deck.modified || dialogs.askYesNo(kExitQuestion, false);
}

bool offerSaveOnClose(AppState& state, const DeckDialogs& dialogs)
{
    if (!state.deck.modified || !dialogs.askYesNo(kCloseQuestion, true))
        return true;
    return saveDeck(state, dialogs);
}

} // namespace strakon
