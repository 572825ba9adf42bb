#pragma once

#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"

namespace strakon {

// The card filter the card list applies: first the tests on the index entry, then, for entries
// that pass them, the tests on the card record. Until the filter dialog sets anything, every card
// passes.
class CardFilter {
public:
    bool passesEntry(const CardIndexEntry&) const { return true; }
    bool passesCard(const CardIndexEntry&, const CardRecord&) const { return true; }
};

} // namespace strakon
