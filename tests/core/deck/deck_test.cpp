/*
 * Checks the helpers that read and rewrite a deck entry of the form count, dash, name, the
 * exact-name test for Support cards, and the Deck's counters, which are stored as text and read as
 * numbers.
 */
#include "core/deck/deck.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

TEST(DeckEntry, NamesAndCounts)
{
    const struct {
        const char* entry;
        const char* name;
        // count reads the whole leading number, while shortCount reads at most two characters of
        // it: "123 - Atlas" gives 123 and 12.
        std::int64_t count, shortCount;
    } cases[] = {
        {"1 - Support: Assembly", "Support: Assembly", 1, 1},
        {"12 - Atlas", "Atlas", 12, 12},
        {"123 - Atlas", "Atlas", 123, 12}, // adding and removing read two digits only
        {"2 - 3rd Battalion Muster", "3rd Battalion Muster", 2, 2},
        {"1 - 'Lucky' Sven Harkin", "'Lucky' Sven Harkin", 1, 1},
        {"7 -- odd", "odd", 7, 7},         // not the usual shape: from the first letter
        {"xyz", "xyz", 0, 0},
        {"", "", 0, 0},
        {"5 - ", "", 5, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, entryName(c.entry)) << c.entry;
        EXPECT_EQ(c.count, entryCount(c.entry)) << c.entry;
        EXPECT_EQ(c.shortCount, entryCountShort(c.entry)) << c.entry;
    }
    EXPECT_EQ("2 - Support: Assembly", incrementEntry("1 - Support: Assembly"));
    // Going from 10 to 9 shows the count can lose a digit while the name stays as it was.
    EXPECT_EQ("9 - Atlas", decrementEntry("10 - Atlas"));
}

TEST(DeckEntry, SupportCardsByExactName)
{
    EXPECT_TRUE(isSupportCard("Support: Munitions"));
    // The match is exact: other letter case or an unlisted Support name fails.
    EXPECT_FALSE(isSupportCard("support: munitions"));
    EXPECT_FALSE(isSupportCard("Support: Medicine"));
}

TEST(Deck, CountersAreTextAndNonNumbersCountAsZero)
{
    Deck deck;
    EXPECT_EQ("0", deck.counters[UniqueQty]);
    deck.counters[TotalQty] = "12a";
    // Text that is not wholly a number reads as 0, not as its leading 12.
    EXPECT_EQ(0, deck.counter(TotalQty));
    deck.addToCounter(TotalQty, 2);
    // Adding rewrites the text from the number read, so "12a" plus 2 becomes "2".
    EXPECT_EQ("2", deck.counters[TotalQty]);
}

} // namespace
} // namespace strakon
