#pragma once

// Plain-text deck lists, as players paste them into forums and chats: one card a line, "4 Toad
// Point", "4x Toad Point" or "Toad Point" (one copy). Lists are UTF-8 text, in files and on the
// clipboard alike.

#include "core/app/app_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace strakon {

// A deck list is a short text; anything far larger is no deck list.
inline constexpr std::int64_t kMaxDeckListBytes = std::int64_t(1) << 20;

// What one line asks for: copies of a card named in the program's text.
struct DeckListLine {
    int copies = 1;
    std::string name;
};
// A line in the program's text. Nothing for a line of blanks only. A first word that is no count
// of copies ("3rd", "-2", a number beyond any deck) is part of the name.
std::optional<DeckListLine> parseDeckListLine(std::string_view line);

// A line that was not taken whole.
struct RefusedListLine {
    int lineNumber = 0;                 // from 1
    std::optional<std::string> text;    // the line in the program's text; nothing when it cannot be
    int asked = 0, added = 0;           // copies
    std::optional<std::string> refusal; // the construction rule's message; nothing: no card of the index
};

struct DeckListImport {
    int added = 0; // copies in all
    std::vector<RefusedListLine> refused;
};

// Adds every line to the open deck as a drop from the card list does, with its rules and
// messages, but without asking: a line of N copies is a Shift-drag answered N. The card is found
// in the index whatever its letter case and entered as the index spells it. Throws FileError.
DeckListImport importDeckList(AppState& state, std::string_view utf8Text);

// The lines that were refused or not recognised, one message each, in list order.
std::vector<std::string> importSummary(const DeckListImport& import);

// The deck in list order, "COUNT NAME" a line, as UTF-8.
std::string deckListText(const Deck& deck);

// The files of deck lists; failures throw FileError. Writing replaces a file of that name whole.
std::string readDeckListFile(const Path& path);
void writeDeckListFile(const Path& path, const Deck& deck);

} // namespace strakon
