/*
 * Checks the chance of seeing at least one copy of a card, the odds table built from a deck, and
 * the percent text with one decimal. The chance is the percent from 1 - C(deck - copies, seen) /
 * C(deck, seen), with the edge cases of no copies, no cards seen, an empty deck and too few other
 * cards.
 */
#include "core/deck/draw_odds.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

TEST(DrawOdds, ChanceOfAtLeastOneCopy)
{
    const struct {
        std::int64_t deckSize, copies, seen;
        double percent;
    } cases[] = {
        {60, 4, 7, 39.94996257446656},  // 1 - C(56,7)/C(60,7)
        {60, 4, 10, 52.77205286741107}, // 1 - C(56,10)/C(60,10)
        {60, 1, 7, 100.0 * 7 / 60},
        {40, 20, 7, 99.58419958419958}, // 1 - C(20,7)/C(40,7)
        {2000, 1, 1000, 50.0},          // C(2000,1000) is far beyond any number type
        {60, 54, 7, 100.0},             // fewer other cards than are seen
        {5, 2, 9, 100.0},               // a hand larger than the deck sees every card
        {60, 0, 7, 0.0},
        {60, 4, 0, 0.0},
        {0, 0, 7, 0.0}, // an empty deck
    };
    // A tolerance of 1e-9 allows for the order in which the ratio is computed.
    for (const auto& c : cases)
        EXPECT_NEAR(c.percent, chanceOfOne(c.deckSize, c.copies, c.seen), 1e-9)
            << c.deckSize << " " << c.copies << " " << c.seen;
}

TEST(DrawOdds, EveryCardInDeckOrderThenTheTypesTheDeckHolds)
{
    Deck deck;
    deck.entries = {"56 - Support: Munitions", "4 - Atlas"};
    deck.counters[CommandQty] = "56";
    deck.counters[ResourceQty] = "56";
    deck.counters[MunitionsQty] = "56";
    deck.counters[MechQty] = "4";
    deck.counters[TotalQty] = "60";

    // Each row holds four values, from 7 seen up to 7 + 3 = 10 seen, since the first Atlas value
    // is the 7-card chance and the last is the 10-card one.
    const DrawOdds odds = drawOdds(deck, 7, 3);
    ASSERT_EQ(2u, odds.cards.size());
    EXPECT_EQ("Support: Munitions", odds.cards[0].label);
    // 56 copies among 60 leave only 4 other cards, fewer than 7, so every hand holds one.
    EXPECT_EQ((std::vector<double>{100, 100, 100, 100}), odds.cards[0].percent);
    EXPECT_EQ("Atlas", odds.cards[1].label);
    const double atlas[] = {39.94996257446656, 44.48204087073323, 48.752653111446065, 52.77205286741107};
    ASSERT_EQ(4u, odds.cards[1].percent.size());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(atlas[i], odds.cards[1].percent[i], 1e-9) << i;

    std::vector<std::string> types;
    for (const OddsRow& row : odds.types)
        types.push_back(row.label);
    // Only these three labels come out, in this order, though the Munitions counter also reads 56.
    EXPECT_EQ((std::vector<std::string>{"Command Cards", "Resource Cards", "BattleMech Cards"}), types);
    // The BattleMech row uses the Mech counter, 4 of 60, so it equals the Atlas row.
    EXPECT_NEAR(atlas[0], odds.types[2].percent[0], 1e-9);

    // A deck with no entries gives no card rows.
    EXPECT_TRUE(drawOdds(Deck(), 7, 3).cards.empty());
}

TEST(DrawOdds, PercentWithOneDecimal)
{
    const struct {
        double percent;
        const char* text;
    } cases[] = {{39.94996257446656, "39.9"}, {52.77205286741107, "52.8"}, {100.0, "100.0"}, {0.0, "0.0"},
                 {99.96, "100.0"}};
    // Rounding to one place turns 99.96 into "100.0" and 39.949... into "39.9".
    for (const auto& c : cases)
        EXPECT_EQ(c.text, percentText(c.percent)) << c.percent;
}

} // namespace
} // namespace strakon
