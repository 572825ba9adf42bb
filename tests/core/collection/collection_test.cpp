/*
 * Exercises the user collection layer over a temporary program folder: appending and finding a
 * set's block of 208-byte records in a user's .usf file, marking cards collected, changing trade
 * quantities, measuring progress, and adding or deleting users in the application state. Each test
 * starts from two set files written in SetUp. The tests check both the returned message, where a
 * result that tests false means no message, and the exact records or bytes left on disk. That
 * includes files whose block card count is damaged or whose block lacks a card.
 */
#include "core/collection/collection.h"

#include "core/collection/user_set_file.h"
#include "core/io/file_system.h"
#include "support/layout.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::collected;
using test::delineator;
using test::ProgramFolder;

// The single refusal addUser returns for every name in NamesThatCannotBeFileNamesAreRefused; the
// five leading spaces are part of the expected text, as in the other messages.
constexpr const char* kRefusedName =
    "     A user's name becomes a file name, so it cannot be empty, \".\" or \"..\", longer than 100 characters, "
    "or hold / \\ or control characters.  Choose another name!";

// Builds a set-file card from the shared test helper, overriding only its rarity so each card in a
// block carries distinct rarity text.
CardRecord card(const std::string& name, const std::string& rarity)
{
    CardRecord c = test::card(name);
    c.Rarity = rarity;
    return c;
}

// Lays out one user-set record as raw bytes: a zeroed 208-byte buffer with the length-prefixed
// name at 0, set at 101 and rarity at 152, the collected flag at 203 and a 32-bit quantity at 204.
// This is the layout UserSetRecord::encode is checked against, and its zero padding lets a whole
// appended block be compared byte for byte.
std::vector<std::uint8_t> record(const std::string& name, const std::string& set, const std::string& rarity,
                                 bool isCollected, std::uint32_t qty)
{
    std::vector<std::uint8_t> b(208, 0);
    test::layText(b, 0, name);
    test::layText(b, 101, set);
    test::layText(b, 152, rarity);
    b[203] = isCollected ? 1 : 0;
    test::lay32(b, 204, qty);
    return b;
}

class CollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Limited gets three cards, already in name order, and Arsenal one; the std::nullopt
        // leaves Arsenal's set file without the version header Limited's gets, so both kinds of
        // set file are covered.
        dir.writeSet("Limited", {card("Atlas", "Rare"), card("Hunchback", "Uncommon"), card("Zeus", "Common")});
        dir.writeSet("Arsenal", {card("Bushwacker", "Vital")}, std::nullopt);
    }

    // Returns the folder's state with three sets in the set box, in this order, and the named one
    // shown; SetUp writes no set file named Unlimited.
    AppState stateWithSet(const std::string& set)
    {
        AppState state = dir.state();
        state.setBox.add("Arsenal");
        state.setBox.add("Limited");
        state.setBox.add("Unlimited");
        state.setBox.selected = state.setBox.indexOf(set);
        return state;
    }

    // Reads alice's .usf back as decoded records, so tests compare whole records rather than
    // bytes.
    std::vector<UserSetRecord> alice() const { return dir.readUserFile("alice"); }
    // An asker that always agrees, for setAllCollected calls whose question is not under test.
    static bool yes(const std::string&) { return true; }

    ProgramFolder dir;
};

TEST_F(CollectionTest, AppendedBlocksFollowTheSetFileByteForByte)
{
    struct Case {
        const char* set;
        std::vector<std::vector<std::uint8_t>> records;
    };
    // Each expected block is a delineator named Set Delineator with rarity Full Set, marked
    // collected and holding the card count as its quantity, followed by one uncollected record per
    // card with a zero quantity.
    const Case cases[] = {
        {"Limited", // the version header is not a card
         {record("Set Delineator", "Limited", "Full Set", true, 3), record("Atlas", "Limited", "Rare", false, 0),
          record("Hunchback", "Limited", "Uncommon", false, 0), record("Zeus", "Limited", "Common", false, 0)}},
        {"Arsenal", // no header: every record is a card
         {record("Set Delineator", "Arsenal", "Full Set", true, 1), record("Bushwacker", "Arsenal", "Vital", false, 0)}},
        {"Unlimited", // read from "Limited.set", named after the set shown
         {record("Set Delineator", "Unlimited", "Full Set", true, 3), record("Atlas", "Unlimited", "Rare", false, 0),
          record("Hunchback", "Unlimited", "Uncommon", false, 0), record("Zeus", "Unlimited", "Common", false, 0)}},
    };
    for (const Case& c : cases) {
        // Resetting the file to empty before each case makes the appended block the whole file, so
        // the byte comparison sees only that block.
        dir.writeUserFile("alice", {});
        appendBlock(dir.folders(), "alice", c.set);
        std::vector<std::uint8_t> expected;
        for (const auto& r : c.records)
            expected.insert(expected.end(), r.begin(), r.end());
        EXPECT_EQ(expected, dir.readBytes(dir.programFile("alice.usf"))) << c.set;
    }
}

TEST_F(CollectionTest, ABlockIsAppendedOnlyTheFirstTimeItsSetIsNeeded)
{
    dir.writeUserFile("alice", {});
    // ensureBlock returns no message both when it appends and when the block already exists; the
    // third call must not append Arsenal a second time.
    EXPECT_FALSE(ensureBlock(dir.folders(), "alice", "Arsenal"));
    EXPECT_FALSE(ensureBlock(dir.folders(), "alice", "Limited"));
    EXPECT_FALSE(ensureBlock(dir.folders(), "alice", "Arsenal"));
    const auto records = alice();
    // Two blocks: Arsenal's delineator plus one card, then Limited's delineator plus three cards,
    // which puts the second delineator at index 2.
    ASSERT_EQ(6u, records.size());
    EXPECT_EQ(delineator("Arsenal", 1), records[0]);
    EXPECT_EQ(delineator("Limited", 3), records[2]);
}

TEST_F(CollectionTest, ACountRunningPastTheEndIsReportedAndNothingIsReadOutsideTheFile)
{
    // The delineator claims nine cards but only two records follow it, so walking the blocks by
    // their counts runs past the end of the file.
    const std::vector<UserSetRecord> damaged{delineator("Limited", 9), collected("Atlas", "Limited"),
                                             collected("Zeus", "Limited")};
    dir.writeUserFile("alice", damaged);
    EXPECT_EQ("     alice's user set is damaged: the card count of one of its sets does not fit the file.  Arsenal "
              "cannot be added to it.",
              ensureBlock(dir.folders(), "alice", "Arsenal"));
    // The refusal leaves the file exactly as it was; no Arsenal block is appended after the
    // damaged one.
    EXPECT_EQ(damaged, alice());

    // The damaged block itself is still usable as far as the file goes.
    EXPECT_FALSE(setAllCollected(dir.folders(), "alice", "Limited", true, yes));
    // The block is cut to what the file holds: the delineator and its two cards make three
    // records, not ten.
    EXPECT_EQ(3u, readBlock(dir.folders(), "alice", "Limited")->size());
    // Zeus is still found within the shortened block, and only its record changes.
    EXPECT_TRUE(setCollected(dir.folders(), "alice", "Limited", "Zeus", false).record);
    const auto records = alice();
    EXPECT_TRUE(records[1].Collected);
    EXPECT_FALSE(records[2].Collected);
}

TEST_F(CollectionTest, ArrowsChangeTheQuantityNeverBelowZero)
{
    const struct {
        std::int32_t before, change, after;
    } cases[] = {{0, -1, 0}, {3, -5, 0}, {3, 5, 8}, {2, -1, 1}, {0, 1, 1}, {7, -5, 2}};
    for (const auto& c : cases) {
        dir.writeUserFile("alice", {delineator("Limited", 3), collected("Atlas", "Limited"),
                                    collected("Hunchback", "Limited", true, c.before), collected("Zeus", "Limited")});
        // The card name is given in lower case; the card lookup ignores case, so it still reaches
        // Hunchback.
        const CardChange change = addTradeQty(dir.folders(), "alice", "Limited", "hunchback", c.change);
        ASSERT_TRUE(change.record);
        EXPECT_EQ(c.after, change.record->TradeQty) << c.before << " " << c.change;
        const auto records = alice();
        // The new quantity is written while the collected flag and the neighbouring records stay
        // as they were.
        EXPECT_EQ(collected("Hunchback", "Limited", true, c.after), records[2]);
        EXPECT_EQ(collected("Atlas", "Limited"), records[1]);
        EXPECT_EQ(collected("Zeus", "Limited"), records[3]);
    }
}

TEST_F(CollectionTest, CheckAllMarksEveryCardOfTheBlockAndNothingElse)
{
    dir.writeUserFile("alice", {delineator("Arsenal", 1), collected("Bushwacker", "Arsenal"), delineator("Limited", 3),
                                collected("Atlas", "Limited", false, 2), collected("Hunchback", "Limited", true),
                                collected("Zeus", "Limited")});
    // Marking the whole Limited block leaves Bushwacker, in the earlier Arsenal block,
    // uncollected.
    EXPECT_FALSE(setAllCollected(dir.folders(), "alice", "Limited", true, yes));
    auto records = alice();
    EXPECT_FALSE(records[1].Collected);
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_TRUE(records[i].Collected) << i;
    // Only the flags change; Atlas keeps its trade quantity of 2.
    EXPECT_EQ(2, records[3].TradeQty);

    EXPECT_FALSE(setAllCollected(dir.folders(), "alice", "Limited", false, yes));
    records = alice();
    for (std::size_t i = 3; i < 6; ++i)
        EXPECT_FALSE(records[i].Collected) << i;
    // Unmarking skips the delineator, which stays marked collected with its count of 3.
    EXPECT_EQ(delineator("Limited", 3), records[2]);
}

TEST_F(CollectionTest, ProgressCountsTheCollectedCardsOfTheSetsBlockOnly)
{
    dir.writeUserFile("alice", {delineator("Arsenal", 1), collected("Bushwacker", "Arsenal", true),
                                delineator("Limited", 3), collected("Atlas", "Limited", false, 2),
                                collected("Hunchback", "Limited", true), collected("Zeus", "Limited")});
    // Only Hunchback of Limited's three cards is collected, so progress reads 1 of 3.
    const SetProgress limited = progressOf(*readBlock(dir.folders(), "alice", "Limited"));
    EXPECT_EQ(1, limited.collected) << "the delineator, marked collected, is no card";
    EXPECT_EQ(3, limited.cards);
    const SetProgress arsenal = progressOf(*readBlock(dir.folders(), "alice", "Arsenal"));
    EXPECT_EQ(1, arsenal.collected);
    EXPECT_EQ(1, arsenal.cards);
}

TEST_F(CollectionTest, CheckAllAsksFirstWhenItWouldChangeACard)
{
    const std::vector<UserSetRecord> mixed{delineator("Limited", 2), collected("Atlas", "Limited", true),
                                           collected("Zeus", "Limited")};
    dir.writeUserFile("alice", mixed);
    std::vector<std::string> asked;
    // Builds an asker that records each question it receives and returns the given answer, so the
    // test checks both the wording and how many times it was asked.
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const std::string& question) {
            asked.push_back(question);
            return yes;
        };
    };
    // Unmarking would change Atlas, so the question is asked; declining leaves the file untouched.
    EXPECT_FALSE(setAllCollected(dir.folders(), "alice", "Limited", false, answer(false)));
    EXPECT_EQ(mixed, alice());
    // Marking would change Zeus, so the question is asked again, and accepting writes the change.
    EXPECT_FALSE(setAllCollected(dir.folders(), "alice", "Limited", true, answer(true)));
    EXPECT_TRUE(alice()[2].Collected);
    EXPECT_EQ((std::vector<std::string>{
                  "     This marks every card of Limited in alice's collection as not collected.  Continue?",
                  "     This marks every card of Limited in alice's collection as collected.  Continue?"}),
              asked);

    // Nothing to change: no question.
    EXPECT_FALSE(setAllCollected(dir.folders(), "alice", "Limited", true, answer(false)));
    EXPECT_EQ(2u, asked.size());
}

TEST_F(CollectionTest, ACardMissingFromItsBlockIsReportedNotWrittenOntoItsNeighbour)
{
    // The block was made before "Hunchback" joined the set.
    const std::vector<UserSetRecord> old{delineator("Limited", 2), collected("Atlas", "Limited"),
                                         collected("Zeus", "Limited")};
    dir.writeUserFile("alice", old);
    const std::string message = "     Hunchback is not in alice's Limited records.  The set file has changed since those "
                                "records were made, so this card cannot be marked.";
    // Hunchback is absent from the two-card block; rather than changing a neighbouring record,
    // setCollected returns no record and a message, and addTradeQty gives the same message.
    const CardChange collect = setCollected(dir.folders(), "alice", "Limited", "Hunchback", true);
    EXPECT_FALSE(collect.record);
    EXPECT_EQ(message, collect.message);
    EXPECT_EQ(message, addTradeQty(dir.folders(), "alice", "Limited", "Hunchback", 1).message);
    EXPECT_EQ(old, alice());
}

TEST_F(CollectionTest, ANewUserGetsAFileWithTheShownSetsBlockAndIsChosen)
{
    AppState state = stateWithSet("Unlimited");
    // bob is in the user list but not in the trade list, which shows that addUser adds the new
    // name to both lists.
    state.users.add("bob");
    state.users.selected = 0;
    EXPECT_FALSE(addUser(state, "alice"));
    // Names are kept sorted, so alice goes before bob, and selected moves to 0 to choose the new
    // user.
    EXPECT_EQ((std::vector<std::string>{"alice", "bob"}), state.users.names());
    EXPECT_EQ(0, state.users.selected);
    EXPECT_EQ(std::vector<std::string>{"alice"}, state.tradeUsers.names());
    const auto records = alice();
    ASSERT_EQ(4u, records.size());
    // The new file holds one block, for the set shown: its delineator plus three cards.
    EXPECT_EQ(delineator("Unlimited", 3), records[0]);

    // "ALICE" is the same user: nothing changes, the file is not made again.
    setCollected(dir.folders(), "alice", "Unlimited", "Atlas", true);
    EXPECT_FALSE(addUser(state, "ALICE"));
    EXPECT_EQ(2u, state.users.size());
    EXPECT_TRUE(alice()[1].Collected);
    EXPECT_FALSE(fileExists(dir.programFile("ALICE.usf")));
}

TEST_F(CollectionTest, NamesThatCannotBeFileNamesAreRefused)
{
    // Empty and dot names, path separators of either kind, control characters including 0x7f, and
    // a name one character past the 100-character limit.
    const std::string refused[] = {"", ".", "..", "../escape", "a/b", "a\\b", "tab\there", "line\nbreak",
                                   std::string("\x7f"), std::string(101, 'x')};
    for (const std::string& name : refused) {
        AppState state = stateWithSet("Limited");
        EXPECT_EQ(kRefusedName, addUser(state, name)) << name;
        EXPECT_TRUE(state.users.empty());
        EXPECT_TRUE(state.tradeUsers.empty());
    }
    EXPECT_TRUE(listUserNames(dir.folders()).empty());
    // Nothing was created for the refused ../escape outside the folder that holds the user files.
    EXPECT_FALSE(fileExists(dir.folders().art / "../escape.usf"));

    // Exactly 100 characters, an apostrophe with a space, and a byte above 0x7f are all accepted,
    // and each gets its file.
    for (const std::string& name : {std::string(100, 'x'), std::string("Mary O'Neil"), std::string("Jos\xe9")}) {
        AppState state = stateWithSet("Limited");
        EXPECT_FALSE(addUser(state, name)) << name;
        EXPECT_TRUE(fileExists(userFilePath(dir.folders(), name))) << name;
    }
    // A name is text of the program (one byte a letter); its file is named in the system's UTF-8,
    // and the user list reads it back as the same name.
    EXPECT_TRUE(fileExists(dir.programFile("Jos\xc3\xa9.usf")));
    // listUserNames returns the names in byte order, with the UTF-8 file name turned back into the
    // single byte 0xE9.
    EXPECT_EQ((std::vector<std::string>{"Jos\xe9", "Mary O'Neil", std::string(100, 'x')}), listUserNames(dir.folders()));
}

TEST_F(CollectionTest, DeletingUsersChoosesTheFirstRemainingOrNone)
{
    AppState state = stateWithSet("Arsenal");
    dir.writeUserFile("alice", {});
    dir.writeUserFile("bob", {});
    state.users.add("alice");
    state.users.add("bob");
    state.tradeUsers.add("alice");
    state.tradeUsers.add("bob");
    // bob is chosen, so the first deletion removes bob's file.
    state.users.selected = 1;

    EXPECT_FALSE(deleteUser(state));
    EXPECT_FALSE(fileExists(dir.programFile("bob.usf")));
    EXPECT_EQ(std::vector<std::string>{"alice"}, state.users.names());
    // The first remaining user, alice, becomes chosen.
    EXPECT_EQ(0, state.users.selected);
    EXPECT_EQ(2u, state.tradeUsers.size()); // the trade page keeps the name
    EXPECT_EQ(delineator("Arsenal", 1), alice().at(0)); // chosen, so its block is made

    EXPECT_FALSE(deleteUser(state));
    EXPECT_FALSE(fileExists(dir.programFile("alice.usf")));
    EXPECT_TRUE(state.users.empty());
    // With nobody left, the selection becomes -1.
    EXPECT_EQ(-1, state.users.selected);
    EXPECT_FALSE(deleteUser(state)); // nobody left to delete
}

} // namespace
} // namespace strakon
