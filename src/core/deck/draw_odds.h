#pragma once

// The odds of the opening hand: the exact chance (hypergeometric) of at least one copy of a card,
// or of a card of a type, among the first cards of the shuffled deck.

#include "core/deck/deck.h"

#include <cstdint>
#include <string>
#include <vector>

namespace strakon {

// The opening hand the odds are told for unless asked for another, and the draws after it they
// look at.
inline constexpr int kOpeningHand = 7;
inline constexpr int kOddsDraws = 3;

// The chance in percent of at least one of `copies` cards among the first `seen` cards of a
// shuffled deck of `deckSize` cards. Seeing the whole deck is certain for any card it holds.
double chanceOfOne(std::int64_t deckSize, std::int64_t copies, std::int64_t seen);

// One row of the odds: the chance in the opening hand, then after each further draw.
struct OddsRow {
    std::string label; // the card's name, or the type's label of the "Statistics" page
    std::vector<double> percent;
};

struct DrawOdds {
    std::vector<OddsRow> cards; // every distinct card, in deck order
    std::vector<OddsRow> types; // each card type the deck holds, in the order of its counters
};

// The odds for a hand of `hand` cards and `draws` draws after it, over the copies of the entries;
// the types are counted by the deck's counters.
DrawOdds drawOdds(const Deck& deck, int hand, int draws);

// A chance with one decimal and "." as the decimal point ("39.9").
std::string percentText(double percent);

} // namespace strakon
