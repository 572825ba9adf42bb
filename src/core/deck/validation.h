#pragma once

#include "core/app/name_list.h"
#include "core/app/settings_record.h"
#include "core/deck/card_lookup.h"
#include "core/deck/deck.h"

#include <optional>
#include <string>

namespace strakon {

// The first rule the deck breaks, as the message the player is shown; nothing when it may be saved.
// Under tournament rules the fixed limits apply, otherwise the limits of the settings. A FileError
// of the lookup is passed on.
std::optional<std::string> validateDeck(const Deck& deck, const SettingsRecord& settings, const NameList& banned,
                                        const CardLookup& lookup);

} // namespace strakon
