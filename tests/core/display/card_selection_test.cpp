/*
 * Checks how a picked list item, the card index and a user's collection file become what the card
 * display shows. `selectedCardName` turns list text into a card name. `selectCard` finds the name
 * in the index and fills the sets and rarities texts and the card, both read from the set files.
 * `userCardState` reads the user's file, where each set's records follow a block marker, and fills
 * the trade panel and the collection controls. Each fixture writes its files into a temporary
 * program folder in `SetUp`, so each test starts from the same files.
 */
#include "core/display/card_selection.h"

#include "core/catalogue/card_index.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace strakon {
namespace {

using test::collected;
using test::delineator;
using test::ProgramFolder;

// Builds a test card and overrides only its rarity, so the same card can carry a different rarity
// in each set file.
CardRecord card(const std::string& name, const std::string& rarity)
{
    CardRecord c = test::card(name);
    c.Rarity = rarity;
    return c;
}

// Slots fill `Sets` and `SetRecord` from position 0 in the order given, so the first pair becomes
// slot one, which the card is read from.
CardIndexEntry entry(const std::string& name, std::initializer_list<std::pair<const char*, std::int32_t>> slots)
{
    CardIndexEntry e;
    e.Name = name;
    int i = 0;
    for (const auto& [set, record] : slots) {
        e.Sets[i] = set;
        e.SetRecord[i++] = record;
    }
    return e;
}

TEST(CardSelection, ItemTextGivesTheCardName)
{
    // 104 characters, so both cases below show the limit of 100: the `"1 - "` prefix is removed
    // first, then the name is cut, leaving the first 100 'x's.
    const std::string longName(104, 'x');
    const struct {
        std::string item;
        bool deckEntry;
        std::string name;
    } cases[] = {
        {"3 - Atlas", true, "Atlas"},
        {"12 - Man O' War C Gargoyle", true, "Man O' War C Gargoyle"},
        {"3 - 3rd Battalion Muster", true, "3rd Battalion Muster"}, // a leading digit stays with the name
        {"3 - Atlas", false, "3 - Atlas"},                           // other lists show bare names
        {"1 - " + longName, true, longName.substr(0, 100)},
        {longName, false, longName.substr(0, 100)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(selectedCardName(c.item, c.deckEntry), c.name) << c.item;
}

class CardSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Atlas is Rare in Limited but Common in Arsenal, so the rarities text shows which file
        // each slot's rarity came from.
        dir.writeSet("Limited", {card("Atlas", "Rare"), card("Banshee", "Uncommon"), card("Zeus", "Common")});
        dir.writeSet("Arsenal", {card("Atlas", "Common")}, std::nullopt);
        RecordFile custom(dir.programFile(kCustomFile), CardRecord::kSize, RecordFile::Mode::Create);
        CardRecord homemade = card("Homemade", "Rare");
        homemade.SetName = kCustomSet;
        // Homemade exists only in the custom file, under the custom set name.
        custom.append(homemade.encode());
        // Entries are written in name order: Atlas, Banshee, Homemade, Zeus; the not-found test
        // depends on where a search over them lands.
        dir.writeIndex("2.00e", {
            entry("Atlas", {{"Arsenal", 0}, {"Limited", 1}, {"Unlimited", 1}}),
            entry("Banshee", {{"Limited", 2}, {"Unlimited", 2}}),
            entry("Homemade", {{"Custom", 0}}),
            entry("Zeus", {{"Limited", 3}, {"Unlimited", 3}, {"Custom", 0}}),
        });
    }
    CardSelection select(const std::string& name) { return selectCard(dir.folders(), name); }

    ProgramFolder dir;
};

// Slot names and rarities are joined with backslashes in slot order, and the lookup ignores case,
// as "banshee" shows.
TEST_F(CardSelectionTest, PanelsShowEverySlotAndTheCardComesFromSlotOne)
{
    const struct {
        const char* name;
        const char* sets;
        const char* rarities;
        const char* cardSet; // the file the card was read from
    } cases[] = {
        // "Unlimited" reads its rarity from the Limited file.
        {"banshee", "Limited\\Unlimited", "Uncommon\\Uncommon", "Limited"},
        {"Atlas", "Arsenal\\Limited\\Unlimited", "Common\\Rare\\Rare", "Arsenal"},
        {"Homemade", "Custom", "NA", "Custom"},
        {"Zeus", "Limited\\Unlimited\\Custom", "NA", "Limited"}, // "Custom" in any slot
    };
    for (const auto& c : cases) {
        const CardSelection s = select(c.name);
        EXPECT_TRUE(s.found) << c.name;
        EXPECT_EQ(s.setsText, c.sets) << c.name;
        EXPECT_EQ(s.raritiesText, c.rarities) << c.name;
        ASSERT_TRUE(s.card) << c.name;
        // Compared in lower case because the query may differ in case from the stored name.
        EXPECT_EQ(lowerAscii(s.card->Name), lowerAscii(c.name));
        EXPECT_EQ(s.card->SetName, c.cardSet) << c.name;
    }
}

TEST_F(CardSelectionTest, NameNotInTheIndexShowsTheEntryTheSearchEndsOn)
{
    // Banshee is read first (mid of 1..4), then Atlas.
    const CardSelection s = select("Aardvark");
    // Not found, yet the entry, sets text and card are still filled from the last entry the search
    // read.
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.entry.Name, "Atlas");
    EXPECT_EQ(s.setsText, "Arsenal\\Limited\\Unlimited");
    ASSERT_TRUE(s.card);
    EXPECT_EQ(s.card->Name, "Atlas");
}

// A read failure leaves an empty part instead of an error.
TEST_F(CardSelectionTest, ReadFailuresAreNotReported)
{
    deleteFile(dir.artFile("Arsenal.set"));
    const CardSelection atlas = select("Atlas");
    EXPECT_EQ(atlas.setsText, "Arsenal\\Limited\\Unlimited");
    // With Arsenal's file gone, slot one's rarity is empty while the other slots still show
    // theirs, and no card is read.
    EXPECT_EQ(atlas.raritiesText, "\\Rare\\Rare");
    EXPECT_FALSE(atlas.card);

    // With the index gone there is no entry at all, so every text is empty.
    deleteFile(dir.programFile(kIndexFile));
    const CardSelection none = select("Atlas");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.setsText, "");
    EXPECT_EQ(none.raritiesText, "");
    EXPECT_FALSE(none.card);
}

// Ann's collection holds Limited and Commander's Edition, not Arsenal.
class CardSelectionUserState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each block marker gives a set and its record count, and that many collected records
        // follow it. Each record holds a name, a set, an in-collection flag and a quantity for
        // trade.
        dir.writeUserFile("Ann", {
            delineator("Commander's Edition", 1),
            collected("Atlas", "Commander's Edition", true, 7),
            delineator("Limited", 3),
            collected("Atlas", "Limited", true, 2),
            collected("Banshee", "Limited", false, 1),
            collected("Zeus", "Limited", true, 5),
        });
    }
    // Ann is the default user; other tests pass their own user files.
    UserCardState state(const CardIndexEntry& e, const std::string& setBox, const std::string& user = "Ann")
    {
        return userCardState(dir.folders(), user, e, setBox);
    }

    ProgramFolder dir;
};

// The panel lists the trade quantity for each slot. For example, Atlas in Commander's Edition and
// Limited gives "7\2". The controls are filled only from the slot whose set matches the page's set
// box.
TEST_F(CardSelectionUserState, TradePanelAndTheSetTrackingControls)
{
    const auto atlas = entry("Atlas", {{"Limited", 1}, {"Arsenal", 0}});
    const struct {
        CardIndexEntry card;
        const char* setBox;
        const char* panel;
        std::optional<bool> inCollection;
        std::optional<std::int32_t> qtyTrade;
        bool green;
    } cases[] = {
        // A set without a block counts 0, and clears the controls only when it is the page's set.
        {atlas, "Limited", "2\\0", true, 2, true},
        {atlas, "Arsenal", "2\\0", false, 0, false},
        {atlas, "Commander's Edition", "2\\0", {}, {}, false},
        // Found blocks touch the controls only for the page's set.
        {entry("Atlas", {{"Commander's Edition", 1}, {"Limited", 1}}), "Limited", "7\\2", true, 2, true},
        {entry("Atlas", {{"Commander's Edition", 1}, {"Limited", 1}}), "Counterstrike", "7\\2", {}, {}, false},
        {entry("Banshee", {{"Limited", 2}}), "Limited", "1", false, 1, false},
    };
    for (const auto& c : cases) {
        const UserCardState s = state(c.card, c.setBox);
        const std::string where = c.card.Sets[0] + "/" + c.card.Sets[1] + " on " + c.setBox;
        EXPECT_EQ(s.tradeText, std::string("Quantity for trade - ") + c.panel) << where;
        EXPECT_EQ(s.inCollection, c.inCollection) << where;
        EXPECT_EQ(s.qtyTrade, c.qtyTrade) << where;
        EXPECT_EQ(s.lightGreen, c.green) << where;
    }
}

TEST_F(CardSelectionUserState, CardMissingFromItsBlockShowsTheNeighbourWithinTheBlock)
{
    // Banshee, then Zeus is read.
    const UserCardState s = state(entry("Blackjack", {{"Limited", 9}}), "Limited");
    // Zeus's quantity and flag are shown, not Atlas's or Banshee's.
    EXPECT_EQ(s.tradeText, "Quantity for trade - 5");
    EXPECT_EQ(s.inCollection, true);

    // A count running past the end of the file: the search stays inside the file.
    dir.writeUserFile("Bob", {delineator("Limited", 99), collected("Atlas", "Limited", true, 3)});
    // The block claims 99 records but only Atlas follows, and the result is Atlas's 3.
    EXPECT_EQ(state(entry("Zeus", {{"Limited", 3}}), "Limited", "Bob").tradeText, "Quantity for trade - 3");

    // An empty block: nothing collected, nothing for trade.
    dir.writeUserFile("Cy", {delineator("Limited", 0), delineator("Arsenal", 0)});
    // An empty block still counts as found, so the controls are set to false and 0 rather than
    // left unset.
    const UserCardState empty = state(entry("Zeus", {{"Limited", 3}}), "Limited", "Cy");
    EXPECT_EQ(empty.tradeText, "Quantity for trade - 0");
    EXPECT_EQ(empty.inCollection, false);
    EXPECT_EQ(empty.qtyTrade, 0);
}

TEST_F(CardSelectionUserState, UnreadableUserFileLeavesThePanelPrefixAndTheControls)
{
    // No file for this user: the panel keeps only its prefix and no control gets a value.
    const UserCardState s = state(entry("Atlas", {{"Limited", 1}}), "Limited", "Nobody");
    EXPECT_EQ(s.tradeText, "Quantity for trade - ");
    EXPECT_FALSE(s.inCollection);
    EXPECT_FALSE(s.qtyTrade);
    EXPECT_FALSE(s.lightGreen);
}

} // namespace
} // namespace strakon
