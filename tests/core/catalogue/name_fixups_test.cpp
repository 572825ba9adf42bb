/*
 * Tests that the name fix-ups rename cards in users' collection files, and only in the block of
 * the set whose entry is being written. Each test writes user files made of blocks into a scratch
 * program folder and runs the fix-ups, either directly or through installSet. It then reads the
 * files back and compares them. A block is a delineator record, which carries the set name and its
 * card count, followed by that many card records. Each record gets its own trade quantity, so a
 * renamed or moved record can be traced. Files that must not be rewritten at all are compared byte
 * for byte.
 */
#include "core/catalogue/name_fixups.h"

#include "core/catalogue/card_index.h"
#include "core/catalogue/set_install.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace strakon {

// Lets gtest print a failing UserSetRecord as its five fields rather than as raw bytes.
static void PrintTo(const UserSetRecord& r, std::ostream* os)
{
    *os << '{' << r.Name << " | " << r.SetName << " | " << r.Rarity << " | " << r.Collected << " | " << r.TradeQty
        << '}';
}

namespace {

using test::card;
using test::collected;
using test::delineator;
using test::ProgramFolder;

// Without the hyphen the name sorts before "Long Tom", since 'R' < 'T'. With it the name sorts
// after, because at the fifth character ' ' is lower than '-'.
const std::string kLrts = "Long Range Targeting System";
const std::string kLrtsHyphen = "Long-Range Targeting System";
const std::string kCe = "Commander's Edition";

// Card records of one block, each named and told apart by its trade quantity, all collected.
using Cards = std::vector<std::pair<std::string, std::int32_t>>;

// Builds the delineator with the card count, then one collected record per card. For example, two
// cards give three records, and the delineator holds 2 in its TradeQty (the field the
// damaged-count test alters).
std::vector<UserSetRecord> block(const std::string& set, const Cards& cards)
{
    std::vector<UserSetRecord> records{delineator(set, std::int32_t(cards.size()))};
    for (const auto& [name, qty] : cards)
        records.push_back(collected(name, set, true, qty));
    return records;
}

// Takes the left side by value so that chained + calls build one file's record list block after
// block.
std::vector<UserSetRecord> operator+(std::vector<UserSetRecord> a, const std::vector<UserSetRecord>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An entry with the set as its reference printing (and "Unlimited" after "Limited").
CardIndexEntry entryIn(const std::string& name, const std::string& set)
{
    CardIndexEntry e;
    e.Name = name;
    // Slot 0 is the reference printing that the fix-ups look at. A Limited entry also lists
    // Unlimited, as installing Limited does, so the Unlimited block is renamed too.
    e.insertSlot(0, set, 1);
    if (set == "Limited")
        e.insertSlot(1, "Unlimited", 1);
    return e;
}

// An empty previous version stands for "no rebuild from an older database". The table test shows
// that the version-bound rows then do not apply.
FixupContext contextFor(const ProgramFolder& folder, std::vector<std::string> users, const std::string& setFile,
                        const std::string& previous = "")
{
    return FixupContext{folder.folders(), std::move(users), setFile, previous};
}

// "Long Range Targeting System" left where the hyphenated name sorts (after "Long Tom"), and
// the same card still under its hyphenated name.
const Cards kMisplaced{{"Long Tom", 1}, {kLrts, 2}};
const Cards kHyphenated{{"Long Tom", 1}, {kLrtsHyphen, 2}};
// The expected order after the fix-up: the unhyphenated name moves before "Long Tom" and keeps its
// quantity 2.
const Cards kSorted{{kLrts, 2}, {"Long Tom", 1}};

// Each case gives the entry's new name, the set file and the previous database version, which
// together select a fix-up row. The user's file holds the `before` cards in that set's block and
// must end up holding `after`. Row 1 applies from 2.00a and for 2.00b but not for 2.00d or 1.90a.
// Row 2 applies for 1.90a but not for 1.90b.
TEST(NameFixups, TableRowsApplyByNameSetAndPreviousVersion)
{
    const struct {
        const char* what;
        std::string newName;
        std::string setFile;
        std::string previous;
        Cards before;
        Cards after;
    } cases[] = {
        {"row 1 from 2.00a", kLrts, "Limited.set", "2.00a", kMisplaced, kSorted},
        {"row 1 for 2.00b", kLrts, "Limited.set", "2.00b", kMisplaced, kSorted},
        {"row 1 not for 2.00d", kLrts, "Limited.set", "2.00d", kMisplaced, kMisplaced},
        {"row 1 not for 1.90a", kLrts, "Limited.set", "1.90a", kMisplaced, kMisplaced},
        {"row 2 for 1.90a", kLrts, "Limited.set", "1.90a", kHyphenated, kSorted},
        {"row 2 not for 1.90b", kLrts, "Limited.set", "1.90b", kHyphenated, kHyphenated},
        {"neither row for 2.00d", kLrts, "Limited.set", "2.00d", kHyphenated, kHyphenated},
        {"neither row without a rebuild", kLrts, "Limited.set", "", kHyphenated, kHyphenated},
        {"row 1 only for Limited", kLrts, "Arsenal.set", "2.00b", kMisplaced, kMisplaced},
        {"row 3", "Blood of Kerensky", "Counterstrike.set", "", {{"Blood of Keresnky", 3}}, {{"Blood of Kerensky", 3}}},
        {"row 4", "Exterminator EXT-4D", "Commander's Edition.set", "1.90a", {{"Exterminator", 3}},
         {{"Exterminator EXT-4D", 3}}},
        {"row 5", "Covert Elemental Point", "Arsenal.set", "2.00b", {{"Covert Elemental Armor", 3}},
         {{"Covert Elemental Point", 3}}},
        {"row 6", "Nobori-nin C Huntsman", "Arsenal.set", "", {{"Nobori-nin C", 3}}, {{"Nobori-nin C Huntsman", 3}}},
        {"row 7", "Dervish DV-6M", "Limited.set", "2.00d", {{"Dervis DV-6M", 3}}, {{"Dervish DV-6M", 3}}},
        {"row 8", "Dervish DV-7D", "Limited.set", "", {{"Dervis DV-7D", 3}}, {{"Dervish DV-7D", 3}}},
        {"row 9", "Koshi Prime Mist Lynx", "Limited.set", "", {{"Koshi Prime MistLynx", 3}},
         {{"Koshi Prime Mist Lynx", 3}}},
        {"row 10", "Man O' War C Gargoyle", "Limited.set", "", {{"Man O' War C gargoyle", 3}},
         {{"Man O' War C Gargoyle", 3}}},
        {"row 3 only for Counterstrike", "Blood of Kerensky", "Arsenal.set", "", {{"Blood of Keresnky", 3}},
         {{"Blood of Keresnky", 3}}},
        {"new name compared exactly", "blood of kerensky", "Counterstrike.set", "", {{"Blood of Keresnky", 3}},
         {{"Blood of Keresnky", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // Strips the four-character ".set" ending, so "Limited.set" becomes the block name
        // "Limited".
        const std::string set = c.setFile.substr(0, c.setFile.size() - 4);
        folder.writeUserFile("Ann", block(set, c.before));

        // Only the new name is handed over. The old spelling to look for comes from the row chosen
        // by name, set and previous version.
        NameFixups(contextFor(folder, {"Ann"}, c.setFile, c.previous)).apply(entryIn(c.newName, set));

        // The whole file is compared, so both a rename and a reordering are checked.
        EXPECT_EQ(folder.readUserFile("Ann"), block(set, c.after));
    }
}

// The same misspelling in the Arsenal block is left alone, because only Limited and its Unlimited
// twin belong to the entry.
TEST(NameFixups, LimitedCardIsRenamedInTheUnlimitedBlockToo)
{
    ProgramFolder folder;
    const auto arsenal = block("Arsenal", {{"Dervis DV-6M", 9}});
    folder.writeUserFile("Ann", arsenal + block("Limited", {{"Atlas", 1}, {"Dervis DV-6M", 2}})
                                    + block("Unlimited", {{"Dervis DV-6M", 4}}));

    NameFixups(contextFor(folder, {"Ann"}, "Limited.set")).apply(entryIn("Dervish DV-6M", "Limited"));

    EXPECT_EQ(folder.readUserFile("Ann"), arsenal + block("Limited", {{"Atlas", 1}, {"Dervish DV-6M", 2}})
                                              + block("Unlimited", {{"Dervish DV-6M", 4}}));
}

TEST(NameFixups, UsersWithoutTheBlockOrTheNameAreLeftAlone)
{
    ProgramFolder folder;
    // Ann has the old name, but in another set's block; Bob has the block but not the name;
    // Dee has an empty file.
    folder.writeUserFile("Ann", block("Limited", {{"Blood of Keresnky", 1}}));
    folder.writeUserFile("Bob", block("Counterstrike", {{"Atlas", 1}, {"Zeus", 2}}));
    folder.writeUserFile("Cid", block("Limited", {{"Atlas", 1}}) + block("Counterstrike", {{"Blood of Keresnky", 5}}));
    folder.writeUserFile("Dee", {});
    // Raw bytes are taken so that the check below proves these files are not rewritten at all, not
    // just that they read back the same.
    const auto annBefore = folder.readBytes(folder.programFile("Ann.usf"));
    const auto bobBefore = folder.readBytes(folder.programFile("Bob.usf"));

    NameFixups(contextFor(folder, {"Ann", "Bob", "Cid", "Dee"}, "Counterstrike.set"))
        .apply(entryIn("Blood of Kerensky", "Counterstrike"));

    EXPECT_EQ(folder.readBytes(folder.programFile("Ann.usf")), annBefore);
    EXPECT_EQ(folder.readBytes(folder.programFile("Bob.usf")), bobBefore);
    // Cid's Limited block comes first and holds no match, so only the record in the later
    // Counterstrike block changes.
    EXPECT_EQ(folder.readUserFile("Cid"),
              block("Limited", {{"Atlas", 1}}) + block("Counterstrike", {{"Blood of Kerensky", 5}}));
    // An empty file has no block to search and stays empty.
    EXPECT_TRUE(folder.readUserFile("Dee").empty());
}

// The hyphen-less name sorts before its neighbour, so the record moves up one place, but only
// past a card of its own block that sorts after it.
TEST(NameFixups, LongRangeTargetingSystemMovesUpOnlyPastAGreaterCardOfItsBlock)
{
    // Each case starts with the hyphenated name and renames it with renameInCollections directly,
    // always into the Limited block.
    const struct {
        const char* what;
        std::vector<UserSetRecord> before;
        std::vector<UserSetRecord> after;
    } cases[] = {
        {"swaps with the card before", block("Limited", kHyphenated), block("Limited", kSorted)},
        {"first card: the delineator stays", block("Limited", {{kLrtsHyphen, 2}}), block("Limited", {{kLrts, 2}})},
        {"card before sorts first", block("Limited", {{"Laser", 1}, {kLrtsHyphen, 2}}),
         block("Limited", {{"Laser", 1}, {kLrts, 2}})},
        {"after another block", block("Arsenal", {{"Zeus", 7}}) + block("Limited", {{kLrtsHyphen, 2}}),
         block("Arsenal", {{"Zeus", 7}}) + block("Limited", {{kLrts, 2}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.writeUserFile("Ann", c.before);

        renameInCollections(contextFor(folder, {"Ann"}, "Limited.set"), entryIn(kLrts, "Limited"), kLrtsHyphen);

        EXPECT_EQ(folder.readUserFile("Ann"), c.after);
    }
}

// The first call's old name differs in letter case from the Counterstrike record. It matches only
// the Arsenal record, which lies outside the searched block, so nothing changes. The second call
// matches the lower-case record exactly and renames it, while the Arsenal record behind the next
// delineator stays as it was.
TEST(NameFixups, ExactRenameMatchesLetterCaseAndStopsAtTheNextBlock)
{
    ProgramFolder folder;
    const auto records = block("Counterstrike", {{"blood of keresnky", 1}, {"Zeus", 2}})
        + block("Arsenal", {{"Blood of Keresnky", 3}});
    folder.writeUserFile("Ann", records);
    const auto context = contextFor(folder, {"Ann"}, "Counterstrike.set");

    renameInCollectionsExact(context, entryIn("Blood of Kerensky", "Counterstrike"), "Blood of Keresnky");
    EXPECT_EQ(folder.readUserFile("Ann"), records);

    renameInCollectionsExact(context, entryIn("Blood of Kerensky", "Counterstrike"), "blood of keresnky");
    EXPECT_EQ(folder.readUserFile("Ann"), block("Counterstrike", {{"Blood of Kerensky", 1}, {"Zeus", 2}})
                                              + block("Arsenal", {{"Blood of Keresnky", 3}}));
}

// A delineator whose count is negative or runs past the end of the file ends the block search:
// the block behind it is not reached and nothing changes.
TEST(NameFixups, DamagedDelineatorCountEndsTheBlockSearch)
{
    // -1 and -3 are negative. 50 points far past the four records of this two-block file.
    for (const std::int32_t count : {-1, -3, 50}) {
        SCOPED_TRACE(count);
        ProgramFolder folder;
        auto records = block("Arsenal", {{"Zeus", 1}}) + block("Counterstrike", {{"Blood of Keresnky", 2}});
        // Record 0 is the Arsenal delineator. With a damaged count, stepping over its block cannot
        // land on the Counterstrike delineator.
        records[0].TradeQty = count;
        folder.writeUserFile("Ann", records);
        const auto before = folder.readBytes(folder.programFile("Ann.usf"));

        NameFixups(contextFor(folder, {"Ann"}, "Counterstrike.set")).apply(entryIn("Blood of Kerensky", "Counterstrike"));

        EXPECT_EQ(folder.readBytes(folder.programFile("Ann.usf")), before);
    }
}

// Installing runs the fix-ups on every entry it writes: a new entry, an entry passed through, one
// met in both (also behind a "Commander's Edition" reference printing), and when creating the index.
TEST(NameFixups, InstallingCounterstrikeRenamesInEveryMergeBranch)
{
    // These entries hold the corrected name in Arsenal, behind Commander's Edition, and in
    // Counterstrike, one for each merge branch.
    CardIndexEntry inArsenal = entryIn("Blood of Kerensky", "Arsenal");
    CardIndexEntry inCe = entryIn("Blood of Kerensky", kCe);
    CardIndexEntry inCounterstrike = entryIn("Blood of Kerensky", "Counterstrike");
    const struct {
        const char* what;
        std::optional<std::vector<CardIndexEntry>> index;
        std::vector<std::string> setCards;
        std::string userBlock;
    } cases[] = {
        {"new entry", std::vector<CardIndexEntry>{entryIn("Atlas", "Limited")}, {"Blood of Kerensky"}, "Counterstrike"},
        {"met in both", std::vector<CardIndexEntry>{inArsenal}, {"Blood of Kerensky"}, "Counterstrike"},
        {"met behind Commander's Edition", std::vector<CardIndexEntry>{inCe}, {"Blood of Kerensky"}, kCe},
        {"passed through", std::vector<CardIndexEntry>{inCounterstrike}, {"Atlas"}, "Counterstrike"},
        {"index created", std::nullopt, {"Atlas", "Blood of Kerensky"}, "Counterstrike"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // Without an index file, installSet takes the branch that creates the index.
        if (c.index)
            folder.writeIndex("2.00e", *c.index);
        std::vector<CardRecord> cards;
        for (const auto& name : c.setCards)
            cards.push_back(card(name));
        folder.writeSet("Counterstrike", cards);
        // "Zeus" with quantity 0 follows the renamed record, to show that the rename does not
        // disturb its neighbour.
        folder.writeUserFile("Ann", block(c.userBlock, {{"Blood of Keresnky", 2}, {"Zeus", 0}}));
        AppState state = folder.state();
        state.users.add("Ann");

        installSet(state, "Counterstrike.set");

        EXPECT_EQ(folder.readUserFile("Ann"), block(c.userBlock, {{"Blood of Kerensky", 2}, {"Zeus", 0}}));
        // The rename in user files goes together with an index entry under the corrected spelling.
        EXPECT_TRUE(findEntry(folder.folders(), "Blood of Kerensky").found) << "the index keeps the new name";
    }
}

TEST(NameFixups, RebuildFrom200bSortsLongRangeTargetingSystemInBothLimitedBlocks)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card(kLrts), card("Long Tom")});
    folder.writeUserFile("Ann", block("Limited", kMisplaced) + block("Unlimited", kMisplaced));
    AppState state = folder.state();
    state.users.add("Ann");
    // The previous version 2.00b selects row 1 of the table, the row that moves the misplaced Long
    // Range Targeting System record.
    state.PreviousDbVersion = "2.00b";

    installSet(state, "Limited.set");

    EXPECT_EQ(folder.readUserFile("Ann"), block("Limited", kSorted) + block("Unlimited", kSorted));
}

} // namespace
} // namespace strakon
