#pragma once

#include "core/catalogue/card_record.h"
#include "core/deck/deck.h"

namespace strakon {

// The per-type lists and counters follow every copy added or removed. `name` is the card's name
// in the index.
void recordAddedCopy(Deck& deck, const CardRecord& card, const std::string& name);
// `lastCopy`: the entry is gone, so the name leaves its per-type list.
void recordRemovedCopy(Deck& deck, const CardRecord& card, const std::string& name, bool lastCopy);

} // namespace strakon
