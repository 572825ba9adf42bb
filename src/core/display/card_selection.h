#pragma once

#include "core/app/folders.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace strakon {

// The card name of a list item: for a deck entry the name after its count, otherwise the whole
// text; at most 100 characters.
std::string selectedCardName(const std::string& itemText, bool isDeckEntry);

// What selecting a name shows: the index entry, the card and the set and rarity panels.
struct CardSelection {
    bool found = false;             // the index holds the name
    CardIndexEntry entry;           // the entry read last: a neighbour when the name is not there
    std::optional<CardRecord> card; // slot 1's record; nothing when it could not be read
    std::string setsText;           // the slots' sets joined by "\"
    std::string raritiesText;       // their rarities joined by "\"; "NA" for a custom card
};

// Searches the index and reads what the panels and the drawing need. Read failures are not
// reported: an unreadable index gives an empty selection, an unreadable set file an empty rarity
// and no card.
CardSelection selectCard(const Folders& folders, const std::string& name);

// The user's side of the selected card: the trade panel and the Set Tracking page's controls
// (which are left as they are where an optional is empty).
struct UserCardState {
    std::string tradeText;             // "Quantity for trade - " and each slot's quantity, joined by "\"
    std::optional<bool> inCollection;  // "Card is in Collection"
    std::optional<std::int32_t> qtyTrade;
    bool lightGreen = false;           // the lamp turns red first
};

// Reads the user's collection for each of the entry's sets. The block of the set shown on the page
// (`setBoxText`) loads the controls from the card's record; a set without a block counts 0 and
// clears them, whichever set the page shows. A file that cannot be read ends the look-up with
// what it has so far.
UserCardState userCardState(const Folders& folders, const std::string& user, const CardIndexEntry& entry,
                            const std::string& setBoxText);

} // namespace strakon
