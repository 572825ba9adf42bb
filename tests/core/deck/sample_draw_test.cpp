#include "core/deck/sample_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace strakon {
namespace {

using Lines = std::vector<std::string>;

Deck deckOf(const Lines& entries)
{
    Deck d;
    d.entries = entries;
    return d;
}

// Hands out the given values in turn and records the bound of every call.
struct ScriptedRandom {
    explicit ScriptedRandom(std::vector<int> script = {}) : values(std::move(script)) {}

    std::vector<int> values;
    std::size_t next = 0;
    std::vector<int> bounds;

    RandomIndex source()
    {
        return [this](int n) {
            bounds.push_back(n);
            if (next == values.size()) {
                ADD_FAILURE() << "more random draws than scripted";
                return 0;
            }
            return values[next++];
        };
    }
};

RandomIndex seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); };
}

Lines sorted(Lines lines)
{
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(SampleDraw, PileHasOneLinePerCopyInEntryOrder)
{
    EXPECT_TRUE(drawPile(deckOf({})).empty());
    EXPECT_EQ((Lines{"Atlas", "Atlas", "Atlas", "Mad Dog"}), drawPile(deckOf({"3 - Atlas", "1 - Mad Dog"})));
    // The full count, not its first two digits.
    EXPECT_EQ(100u, drawPile(deckOf({"100 - Support: Politics"})).size());
}

TEST(SampleDraw, PileStopsAt120CopiesAndCutsNamesTo100)
{
    const Lines pile = drawPile(deckOf({"100 - Support: Politics", "30 - Support: Tactics", "5 - Atlas"}));
    ASSERT_EQ(120u, pile.size());
    EXPECT_EQ(100, std::count(pile.begin(), pile.end(), "Support: Politics"));
    EXPECT_EQ(20, std::count(pile.begin(), pile.end(), "Support: Tactics"));

    const std::string longName = "Z" + std::string(104, 'x');
    EXPECT_EQ((Lines{longName.substr(0, 100)}), drawPile(deckOf({"1 - " + longName})));
}

TEST(SampleDraw, DealInsertsEachNameBelowTheCurrentLineCount)
{
    ScriptedRandom random({0, 0, 1});
    // a; b at 0: b a; c at 0: c b a; d at 1: c d b a.
    EXPECT_EQ((Lines{"c", "d", "b", "a"}), dealPile({"a", "b", "c", "d"}, random.source()));
    EXPECT_EQ((std::vector<int>{1, 2, 3}), random.bounds);

    ScriptedRandom none;
    EXPECT_TRUE(dealPile({}, none.source()).empty());
    EXPECT_TRUE(none.bounds.empty());
}

TEST(SampleDraw, ReshuffleMovesEachLineInFivePasses)
{
    ScriptedRandom random({2, 0, 1, 0, 0, 0, 1, 2, 0, 2, 2, 2, 2, 0, 2});
    Lines lines = {"a", "b", "c"};
    reshuffle(lines, random.source());
    // Line i is taken out and put back at index r:
    // pass 1 (2,0,1): b c a, c b a, c a b
    // pass 2 (0,0,0): c a b, a c b, b a c
    // pass 3 (1,2,0): a b c, a c b, b a c
    // pass 4 (2,2,2): a c b, a b c, a b c
    // pass 5 (2,0,2): b c a, c b a, c b a
    EXPECT_EQ((Lines{"c", "b", "a"}), lines);
    EXPECT_EQ(std::vector<int>(15, 3), random.bounds);
}

TEST(SampleDraw, ShufflingKeepsTheCards)
{
    const Lines pile = drawPile(deckOf({"3 - Atlas", "1 - Mad Dog", "2 - Ambush"}));
    const RandomIndex random = seeded(7);
    Lines lines = dealPile(pile, random);
    reshuffle(lines, random);
    EXPECT_EQ(sorted(pile), sorted(lines));
    for (int i = 0; i < 3; ++i) {
        reshuffle(lines, random);
        EXPECT_EQ(sorted(pile), sorted(lines));
    }

    Lines empty;
    reshuffle(empty, random);
    EXPECT_TRUE(empty.empty());
}

} // namespace
} // namespace strakon
