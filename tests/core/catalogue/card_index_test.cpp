/*
 * Tests the card index file: the version text in its header record, and the case-insensitive
 * binary search findEntry together with how many records it reads. They also check readCard, which
 * reads a card through one of an entry's five set slots, and IndexScan's walk over entries after
 * the header. Failure cases check the FileError kinds raised for a missing or too-short index.
 * Indexes and set files are built in a fresh ProgramFolder per test.
 */
#include "core/catalogue/card_index.h"

#include "core/catalogue/set_install.h"
#include "core/io/file_error.h"
#include "core/io/record_file.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

namespace strakon {
namespace {

using test::ProgramFolder;

// Fills only the first of the entry's five slots, leaving the others at their defaults.
CardIndexEntry entry(const std::string& name, const std::string& set, std::int32_t record)
{
    CardIndexEntry e;
    e.Name = name;
    e.Sets[0] = set;
    e.SetRecord[0] = record;
    return e;
}

// Characters after the fifth are not checked ("2.00ez" passes), and '{', the character just after
// 'z', fails the lower-case letter test.
TEST(CardIndex, VersionTextIsDigitDotDigitDigitLowerCaseLetter)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2.00e", true},  {"1.90a", true},  {"2.00ez", true}, {"0.00z", true},
        {"2.00E", false}, {"2.0e", false},  {"2.00", false},  {"x.00e", false},
        {"2,00e", false}, {"2.0xe", false}, {"", false},      {"2.00{", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidVersionText(c.text), c.valid) << '"' << c.text << '"';
}

TEST(CardIndex, ReadIndexVersionReturnsTheHeaderName)
{
    ProgramFolder folder;
    folder.writeIndex("2.00b", {entry("Atlas", "Limited", 1)});
    EXPECT_EQ(readIndexVersion(folder.folders()), "2.00b");
}

TEST(CardIndex, FindEntryIgnoresLetterCase)
{
    ProgramFolder folder;
    folder.writeIndex("2.00e", {entry("Atlas AS7-D", "Limited", 1), entry("Man O' War C Gargoyle", "Limited", 2),
                                entry("Zeus", "Arsenal", 7)});
    // Every spelling differs only in letter case, and each finds the same entry with its stored
    // capitalisation and record.
    for (const char* name : {"Man O' War C Gargoyle", "man o' war c gargoyle", "MAN O' WAR C GARGOYLE"}) {
        const FoundEntry found = findEntry(folder.folders(), name);
        ASSERT_TRUE(found.found) << name;
        EXPECT_EQ(found.entry.Name, "Man O' War C Gargoyle");
        EXPECT_EQ(found.entry.SetRecord[0], 2);
    }
    // Only a whole name matches: a prefix of an entry's name and a name one letter longer are both
    // not found.
    EXPECT_FALSE(findEntry(folder.folders(), "Man O' War").found);
    EXPECT_FALSE(findEntry(folder.folders(), "Man O' War C Gargoyles").found);
}

// The search is a binary search over the entries only: whatever the name, it reads at most
// ceil(log2 n) + 1 records, and a name after every entry stops on the last one.
TEST(CardIndex, FindEntryReadsLogarithmicallyManyRecords)
{
    for (const int n : {1, 2, 7, 100, 1000}) {
        ProgramFolder folder;
        std::vector<CardIndexEntry> entries;
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Card %04d", i);
            entries.push_back(entry(name, "Limited", i + 1));
        }
        folder.writeIndex("2.00e", entries);
        // For n = 1000 the bound is ceil(9.97) + 1 = 11 records, and for n = 1 it is 0 + 1 = 1.
        const int bound = int(std::ceil(std::log2(double(n)))) + 1;

        // Probes the first, middle and last entry, the ends of the binary search.
        for (const int i : {0, n / 2, n - 1}) {
            const FoundEntry found = findEntry(folder.folders(), entries[std::size_t(i)].Name);
            EXPECT_TRUE(found.found) << n << " entries, entry " << i;
            EXPECT_EQ(found.entry, entries[std::size_t(i)]);
            EXPECT_LE(found.recordsRead, bound) << n << " entries, entry " << i;
        }

        // "Zeus" sorts after every "Card nnnn" name, so the search runs off the end. Even when
        // nothing is found, the entry it returns is the last one it read.
        const FoundEntry after = findEntry(folder.folders(), "Zeus");
        EXPECT_FALSE(after.found) << n << " entries";
        EXPECT_LE(after.recordsRead, bound) << n << " entries";
        EXPECT_EQ(after.entry.Name, entries.back().Name) << "the last entry is the last one examined";

        // "Atlas" sorts before every entry, checking the other end of the search.
        const FoundEntry before = findEntry(folder.folders(), "Atlas");
        EXPECT_FALSE(before.found) << n << " entries";
        EXPECT_LE(before.recordsRead, bound) << n << " entries";
    }
}

TEST(CardIndex, FindEntryInAnIndexWithOnlyItsHeaderFindsNothing)
{
    ProgramFolder folder;
    folder.writeIndex("2.00e", {});
    // The name searched for is the header's own version text, so a match would show the header
    // being treated as an entry.
    const FoundEntry found = findEntry(folder.folders(), "2.00e");
    EXPECT_FALSE(found.found) << "the header is not an entry";
    EXPECT_EQ(found.recordsRead, 0);
}

TEST(CardIndex, CustomSlotReadsTheProgramFoldersCustomFile)
{
    ProgramFolder folder;
    {
        // Custom.dbc here has no version header, so the first card is record 0 and "My Mech" is
        // record 1.
        RecordFile custom(folder.programFile("Custom.dbc"), CardRecord::kSize, RecordFile::Mode::Create);
        CardRecord first = test::card("Other Card");
        CardRecord mine = test::card("My Mech", "ISMech", "Mech");
        // The chained assignment gives both cards the set name "Custom".
        first.SetName = mine.SetName = "Custom";
        custom.append(first.encode());
        custom.append(mine.encode());
    }
    // A set called "Custom" in the Art folder must not be the one read.
    folder.writeSet("Custom", {test::card("Decoy"), test::card("Decoy Two")}, std::nullopt);

    const CardRecord read = readCard(folder.folders(), entry("My Mech", "Custom", 1));
    EXPECT_EQ(read.Name, "My Mech");
    EXPECT_EQ(read.CardType, "ISMech");
}

TEST(CardIndex, ReadCardReadsTheSlotAsked)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {test::card("Atlas", "ISMech")});
    // With no header, Zeus is record 0 and the ClanMech Atlas is record 1 in the Arsenal file.
    folder.writeSet("Arsenal", {test::card("Zeus"), test::card("Atlas", "ClanMech")}, std::nullopt);
    CardIndexEntry atlas = entry("Atlas", "Arsenal", 1);
    atlas.Sets[1] = "Limited";
    atlas.SetRecord[1] = 1;

    // Without a slot argument readCard uses slot 0. Slot 1 names Limited, whose default header
    // puts its only Atlas at record 1.
    EXPECT_EQ(readCard(folder.folders(), atlas).SetName, "Arsenal");
    EXPECT_EQ(readCard(folder.folders(), atlas, 1).SetName, "Limited");
    EXPECT_EQ(readCard(folder.folders(), atlas, 1).CardType, "ISMech");
}

// SetRecord counts a set file's version header: the first card is record 1 behind a header and
// record 0 without one, and reading through the slot gives that card back.
TEST(CardIndex, RecordNumbersCountTheSetsHeader)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {test::card("Atlas"), test::card("Banshee")}, "1.0");
    folder.writeSet("Arsenal", {test::card("Cyclops"), test::card("Daishi")}, std::nullopt);
    AppState state = folder.state();
    // installSet adds the set's cards to the index, and the entries read below are the ones it
    // wrote.
    installSet(state, "Limited.set");
    installSet(state, "Arsenal.set");

    const struct {
        const char* name;
        const char* set;
        std::int32_t record;
    } cases[] = {
        {"Atlas", "Limited", 1},
        {"Banshee", "Limited", 2},
        {"Cyclops", "Arsenal", 0},
        {"Daishi", "Arsenal", 1},
    };
    for (const auto& c : cases) {
        const FoundEntry found = findEntry(folder.folders(), c.name);
        ASSERT_TRUE(found.found) << c.name;
        EXPECT_EQ(found.entry.Sets[0], c.set);
        EXPECT_EQ(found.entry.SetRecord[0], c.record) << c.name;
        EXPECT_EQ(readCard(folder.folders(), found.entry).Name, c.name);
    }
    // "Unlimited" is read from the Limited file at the same record.
    const FoundEntry banshee = findEntry(folder.folders(), "Banshee");
    // The second slot names Unlimited yet keeps Limited's record number 2.
    EXPECT_EQ(banshee.entry.Sets[1], "Unlimited");
    EXPECT_EQ(banshee.entry.SetRecord[1], 2);
}

TEST(CardIndex, ScanVisitsEveryEntryInFileOrderAfterTheHeader)
{
    ProgramFolder folder;
    const std::vector<CardIndexEntry> entries{entry("Atlas", "Limited", 1), entry("Banshee", "Arsenal", 4),
                                              entry("Cyclops", "Limited", 2)};
    folder.writeIndex("2.00e", entries);
    IndexScan scan(folder.folders());
    // recordCount counts the header record, so three entries give 4. next() then yields only the
    // entries and returns false after the last.
    EXPECT_EQ(scan.recordCount(), 4) << "header included";
    std::vector<CardIndexEntry> seen;
    CardIndexEntry e;
    while (scan.next(e))
        seen.push_back(e);
    EXPECT_EQ(seen, entries);
}

// Start-up takes an index too short for its header for one of an unreadable version (and builds
// it again); a scan of it is a damaged file.
TEST(CardIndex, IndexShorterThanOneRecordHasNoVersionAndCannotBeScanned)
{
    ProgramFolder folder;
    // The file is one byte short of a single record, so even the header cannot be read whole.
    folder.writeBytes(indexPath(folder.folders()), std::vector<std::uint8_t>(CardIndexEntry::kSize - 1, 0));
    EXPECT_EQ("", readIndexVersion(folder.folders()));
    try {
        // Constructing the scan already throws, and the error names the index path.
        IndexScan scan(folder.folders());
        ADD_FAILURE() << "scanned a record that is not there";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::ReadBeyondEnd);
        EXPECT_EQ(indexPath(folder.folders()), e.path());
    }
}

TEST(CardIndex, MissingIndexIsFileNotFound)
{
    ProgramFolder folder;
    try {
        // With no index at all, findEntry throws a FileError rather than reporting not found.
        findEntry(folder.folders(), "Atlas");
        ADD_FAILURE() << "no index, yet a search succeeded";
    } catch (const FileError& e) {
        EXPECT_EQ(e.text(), "File not found");
    }
}

} // namespace
} // namespace strakon
