/*
 * Tallies a deck's copies by card kind, by kind and speed, and by base cost with the resources
 * each cost level needs. Each entry's card is read through the lookup. Entries whose card is
 * missing only add to the missing count.
 */
#include "core/deck/deck_breakdown.h"

namespace strakon {
namespace {

static_assert(std::size_t(CardKind::Unknown) + 1 == kCardKindCount, "one name per card kind");

// Any speed letter other than 'F', 'M' or 'S' gives -1, and the copy then counts for no speed.
int speedIndex(char speed)
{
    switch (speed) {
    case 'F': return 0;
    case 'M': return 1;
    case 'S': return 2;
    default: return -1;
    }
}

} // namespace

std::array<bool, kResourceKindCount> resourcesNeeded(const CardRecord& card)
{
    return {card.Assembly > 0, card.Logistics > 0, card.Munitions > 0, card.Politics > 0, card.Tactics > 0};
}

DeckBreakdown breakDownDeck(const Deck& deck, const CardLookup& lookup)
{
    DeckBreakdown b;
    for (const std::string& entry : deck.entries) {
        const int copies = int(entryCount(entry));
        const std::optional<CardRecord> card = lookup(entryName(entry));
        if (!card) {
            b.missing += copies;
            continue;
        }
        const auto kind = std::size_t(cardKind(*card));
        b.kinds[kind] += copies;
        if (const int speed = speedIndex(card->Speed); speed >= 0)
            b.speeds[kind][std::size_t(speed)] += copies;
        // Resource cards still count in kinds and speeds; only the cost curve skips them.
        if (cardKind(*card) == CardKind::Resource)
            continue;
        // The curve grows to reach the card's cost: with 2 steps, a cost-3 card resizes it to 4,
        // adding an empty step at cost 2.
        if (b.costCurve.size() <= card->Cost)
            b.costCurve.resize(std::size_t(card->Cost) + 1);
        CostStep& step = b.costCurve[card->Cost];
        step.copies += copies;
        const auto needed = resourcesNeeded(*card);
        for (std::size_t k = 0; k < kResourceKindCount; ++k)
            if (needed[k])
                step.needing[k] += copies;
    }
    return b;
}

} // namespace strakon
