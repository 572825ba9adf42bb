#pragma once

#include "core/app/app_state.h"

namespace strakon {

// The progress window's title while the list fills.
inline constexpr const char* kFillingCardListTitle = "Filtering Card Sets";

enum class CardListOrder { Alphabetical, ByType };

// The order the preferences ask for.
CardListOrder preferredCardListOrder(const SettingsRecord& settings);

// Fills the card list from the index with every card that passes the filter: alphabetically (by
// the list's collation) or grouped by type (Command with Resource, ISMech, ClanMech, Vehicle,
// Battle Armor, Mission; each group in index order; other types left out). On a file error the
// list keeps the cards found so far.
void fillCardList(AppState& state, CardListOrder order);

} // namespace strakon
