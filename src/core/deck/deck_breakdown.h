#pragma once

#include "core/catalogue/card_record.h"
#include "core/deck/card_lookup.h"
#include "core/deck/deck.h"

#include <array>
#include <vector>

namespace strakon {

// The resource kinds, in the order of the card record's requirement fields.
inline constexpr std::size_t kResourceKindCount = 5;
inline constexpr const char* kResourceKindNames[kResourceKindCount] = {"Assembly", "Logistics", "Munitions",
                                                                       "Politics", "Tactics"};
// Their codes in the card record's ResourceType fields.
inline constexpr char kResourceKindCodes[kResourceKindCount] = {'A', 'L', 'M', 'P', 'T'};
// The kinds of resource a card needs to be played: those of its requirements above zero.
std::array<bool, kResourceKindCount> resourcesNeeded(const CardRecord& card);

// The card kinds in the order of CardKind, Unknown last.
inline constexpr std::size_t kCardKindCount = 7;
inline constexpr const char* kCardKindNames[kCardKindCount] = {"Command", "Resource",     "BattleMech", "Vehicle",
                                                               "Battle Armor", "Mission", "Other"};

// The speeds 'F', 'M' and 'S', named as the Statistics page names them.
inline constexpr std::size_t kSpeedCount = 3;
inline constexpr const char* kSpeedNames[kSpeedCount] = {"Fast", "Moderate", "Slow"};

// The copies of the deck's cards at one base cost.
struct CostStep {
    int copies = 0;
    // Of them, the copies that need each resource kind; a card that needs two kinds counts in both.
    std::array<int, kResourceKindCount> needing{};
    bool operator==(const CostStep&) const = default;
};

// What the deck is made of, copy by copy, from its entries and the cards' records.
struct DeckBreakdown {
    // One step per base cost, from 0 to the highest cost in the deck. Resource cards pay for the
    // others and are left out of it.
    std::vector<CostStep> costCurve;
    std::array<int, kCardKindCount> kinds{};
    // Copies of each card kind at each speed; cards without a speed are not counted.
    std::array<std::array<int, kSpeedCount>, kCardKindCount> speeds{};
    // Copies of cards the index no longer holds (an uninstalled custom card, say): counted nowhere else.
    int missing = 0;
};

// Reads every entry's card through `lookup`; a FileError of the lookup is passed on.
DeckBreakdown breakDownDeck(const Deck& deck, const CardLookup& lookup);

} // namespace strakon
