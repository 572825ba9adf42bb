#pragma once

#include "core/deck/card_lookup.h"
#include "core/deck/deck.h"

#include <optional>

namespace strakon {

// Where a drop put a new entry: the index of the entry under the drop point (the number of
// entries when below the last), or a double-click.
struct DropPlace {
    int index = 0;
    bool doubleClick = false;
};

// The index at which a new entry of the card type group `group` goes, in deck order 'A', 'T' or
// 'M'; advances the group ends where the order says so. Always inside the list.
int insertPosition(Deck& deck, char order, const std::string& cardName, int group, DropPlace place);

// Inserts an entry read from a deck file where the deck order puts it; in the order by type, a
// card not in the index or of no known type goes after the last group.
void placeLoadedEntry(Deck& deck, char order, const std::string& entry, const CardLookup& lookup);

// The full re-sort after a deck is opened.
void sortDeck(Deck& deck, char order, const CardLookup& lookup);
// The re-order after the deck order was changed in the Preferences.
void regroupDeck(Deck& deck, char order, const CardLookup& lookup);

// Reordering by dragging an entry onto another (manual order only); false when nothing moved.
bool moveEntry(Deck& deck, char order, int from, int to);

// An entry of `group` was deleted: the group ends after it come down by one (by-type order).
void entryRemovedFromGroup(Deck& deck, char order, int group);

} // namespace strakon
