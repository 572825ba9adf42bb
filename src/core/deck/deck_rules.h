#pragma once

#include "core/app/name_list.h"
#include "core/app/settings_record.h"
#include "core/catalogue/card_record.h"
#include "core/deck/card_lookup.h"
#include "core/deck/deck.h"
#include "core/deck/deck_order.h"

#include <functional>
#include <optional>
#include <string>

namespace strakon {

// What the construction rules read besides the deck.
struct DeckRules {
    const SettingsRecord& settings; // limits, allowances and the deck order
    const NameList& banned;
};

// The refusal of a card whose side or faction the deck's affiliation excludes.
std::optional<std::string> affiliationRefusal(int affiliation, const CardRecord& card, const std::string& name);

// Adds `copies` copies one at a time, each under the duplicate, size, vehicle, unique and banned
// rules; the first refusal ends it (copies added before it stay). `name` is the card's index name.
struct AddOutcome {
    int added = 0;
    std::optional<std::string> refusal;
};
AddOutcome addCopies(Deck& deck, const DeckRules& rules, const CardRecord& card, const std::string& name, int copies,
                     DropPlace place);

// The quantity of a drag with Shift held: dropped on the deck it asks how many copies, dropped
// off it takes five.
inline constexpr int kShiftDragQuantity = 5;

// A card dropped on the deck list (or double-clicked): the affiliation rule once, then the number
// of copies (asked when more than one was dragged), then the copies. Messages go to `tell`.
struct DropAnswers {
    std::function<void(const std::string&)> tell;
    std::function<int()> askQuantity;
};
int dropCardOnDeck(Deck& deck, const DeckRules& rules, const CardRecord& card, const std::string& name,
                   int dragQuantity, DropPlace place, const DropAnswers& answers);

// Removes copies of the entry at `selected`: `dragQuantity` of them, or all when five were dragged
// from an entry of fewer. Returns how many were removed.
int removeCopies(Deck& deck, char order, int selected, int dragQuantity, const CardLookup& lookup);

} // namespace strakon
