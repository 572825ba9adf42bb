/*
 * Checks how printDeck lays out a deck on a RecordingSurface 900 units wide. The page has a title
 * and a band, then five group boxes in two rows of three columns, with row one's first body
 * holding the settings. Strategies and miscellaneous boxes follow, and text that does not fit is
 * set smaller and then cut. deckWithGroups fills each group with numbered names, and lookupFrom
 * maps entry names to printed cards. headingPlace turns a heading's printed position back into its
 * row top and column so layouts can be compared. The wrapping helpers are tested on their own with
 * a one-unit-per-character measure.
 */
#include "core/reports/deck_printout.h"

#include "support/recording_surface.h"

#include <gtest/gtest.h>
#include <map>

namespace strakon {
namespace {

using test::PrintedRect;
using test::RecordingSurface;

// W = 900 gives columns of C = 285 with gaps G = 22, margin M = 14; box lines L and notes lines
// N are nearest(1.25 × 18) = 22 on the recording surface.
constexpr int W = 900, H = 1300, C = 285, G = 22, L = 22, N = 22, M = 14;
// With the constants this is 53 + 48 + 22 = 123, the top of row one's heading line.
constexpr int kRow1Top = 53 + 18 + 30 + G; // title 28 + 25, band 18 + 30

// The map is copied into the lambda, so the lookup outlives its argument. A name missing from the
// map yields nullopt, and such an entry is not printed.
PrintedCardLookup lookupFrom(std::map<std::string, PrintedCard> cards)
{
    return [cards](const std::string& name) -> std::optional<PrintedCard> {
        const auto it = cards.find(name);
        return it == cards.end() ? std::nullopt : std::optional(it->second);
    };
}

// Each group gets n names, stem0 to stem(n-1), and its counter n as a string. Entries stay empty,
// so no quantity suffix appears.
Deck deckWithGroups(int command, int mech, int vehicle, int mission, int battleArmor)
{
    Deck deck;
    const auto fill = [&deck](TypeList list, Counter counter, int n, const std::string& stem) {
        for (int i = 0; i < n; ++i)
            deck.typeLists[list].push_back(stem + std::to_string(i));
        deck.counters[counter] = std::to_string(n);
    };
    fill(CommandCards, CommandQty, command, "Command ");
    fill(MechCards, MechQty, mech, "Mech ");
    fill(VehicleCards, VehicleQty, vehicle, "Vehicle ");
    fill(MissionCards, MissionQty, mission, "Mission ");
    fill(BattleArmorCards, BAQty, battleArmor, "Armor ");
    return deck;
}

RecordingSurface print(const Deck& deck, const PrintedCardLookup& lookup = lookupFrom({}))
{
    RecordingSurface surface(W, H);
    printDeck(surface, deck, SettingsRecord::defaults(), lookup);
    return surface;
}

// Where a group heading landed: {row top, column}.
std::pair<int, int> headingPlace(const RecordingSurface& s, const std::string& heading)
{
    const test::PrintedText* t = s.find(heading);
    // A missing heading gives {-1, -1}, which no real place equals, so the check fails instead of
    // crashing.
    if (!t)
        return {-1, -1};
    // Text x is the left edge, and adding half the width at 9 units a character gives the centre;
    // centre / (C + G) = centre / 307 is the column. The y is taken as an 18-high font centred on
    // an L-high line, so the row top is y + 9 − 11.
    const int centre = t->x + int(heading.size()) * 9 / 2;
    return {t->y + 18 / 2 - L / 2, centre / (C + G)};
}

bool hasRect(const RecordingSurface& s, int left, int top, int right, int bottom)
{
    // Only rectangles drawn with pen width 5, the box outlines, count.
    for (const PrintedRect& r : s.rects)
        if (r.left == left && r.top == top && r.right == right && r.bottom == bottom && r.penWidth == 5)
            return true;
    return false;
}

TEST(DeckPrintout, GroupsAreRankedByDistinctNamesWithTiesInFixedOrder)
{
    // Distinct names rank the groups. BattleMech (12), Command (3) and Mission (2) take the free
    // places in that order after the settings box in column 0, and Vehicle and Battle Armor, tied
    // at 0, follow in fixed order. Row one's body is as tall as its longest group, 12 lines, and
    // row two's is 2 lines, for Mission.
    const Deck deck = deckWithGroups(3, 12, 0, 2, 0);
    const RecordingSurface s = print(deck);
    const int row1Bottom = kRow1Top + L + 12 * L;
    const int row2Top = row1Bottom + G;
    EXPECT_EQ(headingPlace(s, "BattleMech Cards: 12"), std::pair(kRow1Top, 1));
    EXPECT_EQ(headingPlace(s, "Command Cards: 3"), std::pair(kRow1Top, 2));
    EXPECT_EQ(headingPlace(s, "Mission Cards: 2"), std::pair(row2Top, 0));
    EXPECT_EQ(headingPlace(s, "Vehicle Cards: 0"), std::pair(row2Top, 1));
    EXPECT_EQ(headingPlace(s, "Battle Armor Cards: 0"), std::pair(row2Top, 2));
    for (int column = 0; column < 3; ++column) {
        const int left = column * (C + G);
        EXPECT_TRUE(hasRect(s, left, kRow1Top + L, left + C, row1Bottom)) << column;
        EXPECT_TRUE(hasRect(s, left, row2Top + L, left + C, row2Top + L + 2 * L)) << column;
    }
}

TEST(DeckPrintout, EmptyDeckKeepsRoomForTheSettingsAndUsesTheDefaultTitle)
{
    // With every group empty, the tie order alone decides: Command, BattleMech, Vehicle, Mission,
    // Battle Armor. Row one still gets 7 body lines, with the settings in its first body, while
    // row two gets one.
    const Deck deck = deckWithGroups(0, 0, 0, 0, 0);
    const RecordingSurface s = print(deck);
    ASSERT_EQ(s.jobs.size(), 1u);
    // An empty deck name gives the default job title, and exactly one page is printed and ended.
    EXPECT_EQ(s.jobs[0].title, "Strakon Deck");
    EXPECT_TRUE(s.jobs[0].ended);
    EXPECT_EQ(s.jobs[0].pages, 1);

    const int row1Bottom = kRow1Top + L + 7 * L;
    const int row2Top = row1Bottom + G;
    EXPECT_EQ(headingPlace(s, "Command Cards: 0"), std::pair(kRow1Top, 1));
    EXPECT_EQ(headingPlace(s, "BattleMech Cards: 0"), std::pair(kRow1Top, 2));
    EXPECT_EQ(headingPlace(s, "Vehicle Cards: 0"), std::pair(row2Top, 0));
    EXPECT_EQ(headingPlace(s, "Mission Cards: 0"), std::pair(row2Top, 1));
    EXPECT_EQ(headingPlace(s, "Battle Armor Cards: 0"), std::pair(row2Top, 2));
    EXPECT_TRUE(hasRect(s, 0, kRow1Top + L, C, row1Bottom));
    const int row2Bottom = row2Top + L + L;
    EXPECT_TRUE(hasRect(s, 0, row2Top + L, C, row2Bottom));

    // Six settings lines, L apart, inside the first body.
    const test::PrintedText* first = s.find("Maximum Deck Size: 60");
    const test::PrintedText* last = s.find("Allow Banned Cards in Deck: False");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->x, M);
    // The settings start at margin M, centred on the first body line: 123 + 22 + 11 − 9 = 147.
    EXPECT_EQ(first->y, kRow1Top + L + L / 2 - 9);
    EXPECT_EQ(last->y, first->y + 5 * L);

    // Empty strategies and miscellaneous texts: two-line boxes holding their messages.
    const int strategiesTop = row2Bottom + G;
    const test::PrintedText* none = s.find("     No strategies available for this Deck!");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->y, s.find("Strategies:")->y + N);
    EXPECT_TRUE(hasRect(s, 0, strategiesTop, W, strategiesTop + 2 * N));
    // The last rectangle drawn is left unfilled.
    EXPECT_EQ(s.rects.back().brush, BrushStyle::Clear);
    const int miscTop = strategiesTop + 2 * N + G;
    EXPECT_TRUE(hasRect(s, 0, miscTop, W, miscTop + 2 * N));
    EXPECT_TRUE(s.find("     No miscelaneous information available for this Deck!"));
}

TEST(DeckPrintout, CardsGoUnderTheirGroupInDeckListOrderWithQuantities)
{
    Deck deck = deckWithGroups(0, 2, 0, 0, 0);
    deck.name = "Wolves";
    // Entries are looked up by their own name and printed under the lookup's name, so "atlas"
    // prints as "Atlas (x4)". ISMech and ClanMech both go to the BattleMech group. A Resource card
    // and an unknown name are left out, and a single copy gets no suffix.
    deck.entries = {"4 - atlas", "1 - Ghost Card", "1 - Locust", "2 - Oddity"};
    const RecordingSurface s = print(deck, lookupFrom({
                                               {"atlas", {"Atlas", "ISMech"}},
                                               {"Locust", {"Locust", "ClanMech"}},
                                               {"Oddity", {"Oddity", "Resource"}},
                                           }));
    EXPECT_EQ(s.jobs[0].title, "Wolves");
    const test::PrintedText* atlas = s.find("Atlas (x4)");
    const test::PrintedText* locust = s.find("Locust");
    ASSERT_TRUE(atlas && locust);
    // Card lines follow the heading one L apart, in deck-list order.
    const int headingY = kRow1Top + L / 2 - 9;
    EXPECT_EQ(atlas->y, headingY + L);
    EXPECT_EQ(locust->y, headingY + 2 * L);
    EXPECT_EQ(locust->x + 6 * 9 / 2, (C + G) + C / 2); // centred in column 2
    EXPECT_FALSE(s.find("Oddity (x2)") || s.find("Oddity") || s.find("Ghost Card"));
}

TEST(DeckPrintout, TextTooWideForItsRoomIsSetSmallerThenCut)
{
    // A column holds C − 2M = 257 units; each half of the band 450 − 2M = 422.
    const std::string fits(40, 'a'), tooLong(50, 'b');
    Deck deck = deckWithGroups(0, 2, 0, 0, 0);
    deck.entries = {"1 - " + fits, "1 - " + tooLong};
    deck.author = std::string(80, 'w');
    const RecordingSurface s = print(deck, lookupFrom({{fits, {fits, "ISMech"}}, {tooLong, {tooLong, "ISMech"}}}));

    const test::PrintedText* shrunk = s.find(fits); // 360 at 9 points, 240 at 6
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->font.points, 6);
    EXPECT_EQ(shrunk->x, (C + G) + C / 2 - 240 / 2);
    // At 6 points the 50 letters still take 300 units, more than 257, so the text is cut; 43
    // letters would need 258.
    const test::PrintedText* cut = s.find(std::string(42, 'b')); // 42 × 6 = 252
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->font.points, 6);
    EXPECT_GE(cut->x, (C + G) + M);

    // The author's pair keeps to the right half of the band: "Author: " and 62 of its 80 letters.
    const test::PrintedText* label = s.find("Author: ");
    // The right half holds 422 units. At 6 points "Author: " takes 48, leaving 374, which is room
    // for 62 letters (372).
    const test::PrintedText* author = s.find(std::string(62, 'w'));
    ASSERT_TRUE(label && author);
    EXPECT_EQ(author->font, (PrintFont{"Times New Roman", 6, false, true}));
    EXPECT_EQ(label->font.points, 6);
    EXPECT_GE(label->x, W / 2);
    EXPECT_LE(author->x + 62 * 6, W);
    // What follows in the band's font is back at its size.
    EXPECT_EQ(s.find("Affiliation: ")->font.points, 9);
    EXPECT_EQ(s.find("Maximum Deck Size: 60")->font.points, 9);
}

TEST(DeckPrintout, StrategiesBoxGrowsWithItsLines)
{
    Deck deck = deckWithGroups(0, 0, 0, 0, 0);
    // Three CRLF-separated lines plus the heading make the box 4 N high. strategiesTop skips row
    // one (heading and 7 body lines) and row two (heading and 1 body line).
    deck.strategies = "Rush early\r\nHold the line\r\nWin";
    const RecordingSurface s = print(deck);
    const int strategiesTop = kRow1Top + 8 * L + G + 2 * L + G;
    EXPECT_TRUE(hasRect(s, 0, strategiesTop, W, strategiesTop + 4 * N));
    EXPECT_EQ(s.find("Win")->y, s.find("Strategies:")->y + 3 * N);
}

TEST(DeckPrintout, MiscBoxIsSizedByTheWidthOfItsText)
{
    // MS Serif 9 pt bold measures 9 a character, so 200 characters are exactly 2 × W.
    const struct {
        std::string misc;
        int lines;
    } cases[] = {
        {std::string(200, 'x'), 3},
        {std::string(201, 'x'), 4},
        {std::string(99, 'x') + "\r\n\r\n", 2},
        {"short", 2},
    };
    // The box is the heading line plus as many lines as the text's width needs: 200 letters give
    // 2, one more gives 3. The 99 letters with two trailing breaks take a single line, like short
    // text.
    for (const auto& c : cases) {
        Deck deck = deckWithGroups(0, 0, 0, 0, 0);
        deck.misc = c.misc;
        const RecordingSurface s = print(deck);
        const int miscTop = kRow1Top + 8 * L + G + 2 * L + G + 2 * N + G;
        EXPECT_TRUE(hasRect(s, 0, miscTop, W, miscTop + c.lines * N)) << c.misc.size();
    }
}

TEST(DeckPrintout, WrapsBreakAtTheLastBlankThatFits)
{
    // Each character measures 1, so width 9 is the limit in characters.
    const auto measure = [](const std::string& t) { return int(t.size()); };
    const struct {
        std::string text;
        std::vector<std::string> strategies, running;
    } cases[] = {
        {"one two three", {"one two", "three"}, {"one two", "three"}},
        {"a\r\n\r\nb", {"a", "", "b"}, {"a\r\n\r\nb"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}, {"abcdefgh", "ijk"}}, // no blank: broken at the width
        {"ab\r\n", {"ab"}, {"ab\r\n"}},
    };
    // wrapStrategies splits at every CRLF, keeping an empty line between two breaks but adding
    // none after a trailing one. wrapRunningText keeps the breaks inside its pieces and wraps only
    // on width. Empty text still gives one empty line.
    for (const auto& c : cases) {
        EXPECT_EQ(wrapStrategies(c.text, 9, measure), c.strategies) << c.text;
        EXPECT_EQ(wrapRunningText(c.text, 9, measure), c.running) << c.text;
    }
    EXPECT_EQ(wrapRunningText("", 9, measure), std::vector<std::string>{""});
}

} // namespace
} // namespace strakon
