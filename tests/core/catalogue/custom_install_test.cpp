/*
 * Tests merging user card files into "Custom.dbc" and installing those custom cards into the card
 * index. Helpers build custom cards, join their encoded records into file bytes, and build an
 * index file from a fixed header followed by entry records, so results are compared byte for byte.
 * Merge tests cover name order, later files replacing case-equal names, renumbering of index
 * entries that point at Custom, failed input leaving Custom.dbc unchanged, and which files are
 * offered. Install tests cover shadowing printed cards, repeated installs, uninstall and progress
 * step counts.
 */
#include "core/catalogue/custom_install.h"

#include "core/catalogue/card_index.h"
#include "core/catalogue/custom_cards.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "support/layout.h"
#include "support/program_folder.h"
#include "support/recording_progress.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::card;
using test::indexRecord;
using test::layText;
using test::ProgramFolder;
using Bytes = std::vector<std::uint8_t>;
using Slots = test::IndexSlots;

// SetName "Custom" matches what the editor writes; the cost tells apart cards of equal name,
// showing which one a merge kept.
CardRecord customCard(const std::string& name, std::uint8_t cost = 0)
{
    CardRecord c = card(name);
    c.SetName = "Custom";
    c.Cost = cost;
    return c;
}

// Joins each encoded record with nothing between them, the same bytes a card file holds.
Bytes cardBytes(const std::vector<CardRecord>& cards)
{
    Bytes out;
    for (const CardRecord& c : cards) {
        const auto b = c.encode();
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

void writeCards(const ProgramFolder& folder, const std::string& file, const std::vector<CardRecord>& cards)
{
    folder.writeBytes(folder.programFile(file), cardBytes(cards));
}

// A header with bytes after the version text that mean nothing but must pass through.
Bytes indexFile(const std::vector<Bytes>& entries)
{
    // The header is 376 bytes with the version text at 0. Nonzero bytes at 200 and 375 show that a
    // rewrite copies the header through untouched.
    Bytes file(376, 0);
    layText(file, 0, "2.00e");
    file[200] = 0x5a;
    file[375] = 0x01;
    for (const Bytes& e : entries)
        file.insert(file.end(), e.begin(), e.end());
    return file;
}

Path path(const ProgramFolder& folder, const std::string& name) { return folder.programFile(name); }

// Card files made before the editor kept them in order, or made elsewhere, are taken in name
// order: the index and "Custom.dbc" stay sorted.
TEST(CustomMerge, IntoAMissingCustomFileCopiesTheCardsInNameOrder)
{
    ProgramFolder folder;
    // Case-equal names from one file are both kept, in their file order: Atlas (cost 1) before
    // atlas (cost 2), then Zeus.
    writeCards(folder, "mine.dbc", {customCard("Zeus"), customCard("Atlas", 1), customCard("atlas", 2)});
    mergeCustomFiles(folder.folders(), {path(folder, "mine.dbc")});
    EXPECT_EQ(folder.readBytes(path(folder, "Custom.dbc")),
              cardBytes({customCard("Atlas", 1), customCard("atlas", 2), customCard("Zeus")}));
}

// A user's file may carry any name, also one the program once used for its own temporary file.
TEST(CustomMerge, AFileNamedLikeATemporaryFileKeepsItsCards)
{
    ProgramFolder folder;
    writeCards(folder, "Custom.dbc", {customCard("Atlas")});
    writeCards(folder, "temp.dbc", {customCard("Zeus")});
    // temp.dbc is offered like any other card file, and the merge leaves it in place with its
    // card.
    EXPECT_EQ(customFilesToMerge(folder.folders()), std::vector<Path>{"temp.dbc"});
    mergeCustomFiles(folder.folders(), {path(folder, "temp.dbc")});
    EXPECT_EQ(folder.readBytes(path(folder, "Custom.dbc")), cardBytes({customCard("Atlas"), customCard("Zeus")}));
    EXPECT_EQ(folder.readBytes(path(folder, "temp.dbc")), cardBytes({customCard("Zeus")}));
}

TEST(CustomMerge, ReplacesEqualNamesAndInterleavesTheRest)
{
    ProgramFolder folder;
    writeCards(folder, "Custom.dbc", {customCard("Atlas"), customCard("Cyclops", 1), customCard("Zeus")});
    // Trace: Custom holds Atlas, Cyclops 1 and Zeus. a.dbc adds Banshee and replaces Cyclops with
    // cyclops 9. b.dbc adds Archer and Zzz and replaces Zeus with Zeus 5, giving six cards.
    writeCards(folder, "a.dbc", {customCard("Banshee"), customCard("cyclops", 9)});
    writeCards(folder, "b.dbc", {customCard("Archer"), customCard("Zeus", 5), customCard("Zzz")});

    mergeCustomFiles(folder.folders(), {path(folder, "a.dbc"), path(folder, "b.dbc")});

    EXPECT_EQ(folder.readBytes(path(folder, "Custom.dbc")),
              cardBytes({customCard("Archer"), customCard("Atlas"), customCard("Banshee"), customCard("cyclops", 9),
                         customCard("Zeus", 5), customCard("Zzz")}));
    EXPECT_FALSE(fileExists(path(folder, "temp.dbc")));
}

TEST(CustomMerge, RenumbersInstalledCustomEntries)
{
    ProgramFolder folder;
    writeCards(folder, "Custom.dbc", {customCard("Atlas"), customCard("Zeus")});
    // An entry with no Custom slot passes through the merge byte for byte.
    const Bytes printed = indexRecord("Mauler", {{"Limited", 4}, {"Unlimited", 4}});
    folder.writeBytes(indexPath(folder.folders()),
                      indexFile({indexRecord("Atlas", {{"Custom", 0}}), printed, indexRecord("Vanished", {{"Custom", 7}}),
                                 indexRecord("Zeus", {{"Custom", 1}})}));
    writeCards(folder, "new.dbc", {customCard("Archer"), customCard("Banshee")});

    // Afterwards Custom.dbc holds Archer, Atlas, Banshee and Zeus, so Atlas moves from 0 to 1 and
    // Zeus from 1 to 3; Vanished matches no card and keeps 7.
    mergeCustomFiles(folder.folders(), {path(folder, "new.dbc")});

    // Atlas and Zeus point at the same cards again; a name no longer there keeps its number.
    EXPECT_EQ(folder.readBytes(indexPath(folder.folders())),
              indexFile({indexRecord("Atlas", {{"Custom", 1}}), printed, indexRecord("Vanished", {{"Custom", 7}}),
                         indexRecord("Zeus", {{"Custom", 3}})}));
}

TEST(CustomMerge, AnEmptyFileIntoAnExistingCustomFileFails)
{
    ProgramFolder folder;
    const Bytes before = cardBytes({customCard("Atlas")});
    folder.writeBytes(path(folder, "Custom.dbc"), before);
    writeCards(folder, "empty.dbc", {});
    try {
        // An empty card file fails with ReadBeyondEnd before Custom.dbc is touched; a missing file
        // fails too, also leaving it unchanged.
        mergeCustomFiles(folder.folders(), {path(folder, "empty.dbc")});
        ADD_FAILURE() << "merged an empty file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::ReadBeyondEnd);
    }
    EXPECT_EQ(folder.readBytes(path(folder, "Custom.dbc")), before);
    EXPECT_THROW(mergeCustomFiles(folder.folders(), {path(folder, "missing.dbc")}), FileError);
    EXPECT_EQ(folder.readBytes(path(folder, "Custom.dbc")), before);
}

TEST(CustomMerge, OffersTheCardFilesButCustom)
{
    ProgramFolder folder;
    for (const char* name : {"Custom.dbc", "b.dbc", "A.dbc", "deck.dkf"})
        folder.writeBytes(path(folder, name), {});
    // Only .dbc files other than Custom.dbc are offered, in name order regardless of case, so
    // A.dbc comes before b.dbc.
    EXPECT_EQ(customFilesToMerge(folder.folders()), (std::vector<Path>{"A.dbc", "b.dbc"}));
}

TEST(CustomInstall, ReplacesAPrintedCardAndTwiceEqualsOnce)
{
    ProgramFolder folder;
    const Bytes banshee = indexRecord("Banshee", {{"Limited", 2}, {"Unlimited", 2}});
    folder.writeBytes(indexPath(folder.folders()),
                      indexFile({indexRecord("Atlas", {{"Arsenal", 0}, {"Limited", 1}, {"Unlimited", 1}}), banshee}));
    // Two cards of one name make one entry; a name before the version text stays behind the header.
    writeCards(folder, "Custom.dbc",
               {customCard("'Lucky'"), customCard("atlas"), customCard("ATLAS"), customCard("Zeus")});

    installCustomCards(folder.folders());
    const Bytes once = folder.readBytes(indexPath(folder.folders()));
    // atlas (record 1) and ATLAS (record 2) become one entry pointing at 1, the earlier record. It
    // takes the printed Atlas's place and drops its Arsenal, Limited and Unlimited slots.
    EXPECT_EQ(once, indexFile({indexRecord("'Lucky'", {{"Custom", 0}}), indexRecord("atlas", {{"Custom", 1}}), banshee,
                               indexRecord("Zeus", {{"Custom", 3}})}));

    // The same cards out of name order install the same entries, numbered as the file holds them.
    writeCards(folder, "Custom.dbc",
               {customCard("Zeus"), customCard("atlas"), customCard("'Lucky'"), customCard("ATLAS")});
    uninstallCustomCards(folder.folders());
    installCustomCards(folder.folders());
    // In the reversed file atlas is still record 1 and earlier than ATLAS at 3, so its entry
    // points at 1; Zeus and 'Lucky' take 0 and 2.
    EXPECT_EQ(folder.readBytes(indexPath(folder.folders())),
              indexFile({indexRecord("'Lucky'", {{"Custom", 2}}), indexRecord("atlas", {{"Custom", 1}}), banshee,
                         indexRecord("Zeus", {{"Custom", 0}})}));
    writeCards(folder, "Custom.dbc",
               {customCard("'Lucky'"), customCard("atlas"), customCard("ATLAS"), customCard("Zeus")});
    uninstallCustomCards(folder.folders());
    installCustomCards(folder.folders());
    EXPECT_FALSE(fileExists(path(folder, "temp.mbd")));
    // Installing leaves no temporary index file; only the card file and the index remain.
    EXPECT_EQ(folder.programFileNames(), (std::vector<std::string>{"Custom.dbc", "cards.mbd"}));

    // Looking up "Atlas" finds the entry named atlas regardless of case, and reading its card
    // gives the custom card, not the printed one.
    const auto found = findEntry(folder.folders(), "Atlas");
    ASSERT_TRUE(found.found);
    EXPECT_EQ(readCard(folder.folders(), found.entry).Name, "atlas");

    installCustomCards(folder.folders());
    // Installing over an index that already holds the custom entries gives the same bytes as the
    // first install.
    EXPECT_EQ(folder.readBytes(indexPath(folder.folders())), once);

    // Uninstall takes the custom entries out; the printed Atlas stays shadowed.
    uninstallCustomCards(folder.folders());
    // The printed Atlas entry that the install replaced is not brought back.
    EXPECT_EQ(folder.readBytes(indexPath(folder.folders())), indexFile({banshee}));
}

TEST(CustomInstall, WithoutCustomCardsTheIndexStaysTheSame)
{
    ProgramFolder folder;
    const Bytes index = indexFile({indexRecord("Atlas", {{"Limited", 1}, {"Unlimited", 1}}),
                                   indexRecord("Zeus", {{"Arsenal", 3}})});
    folder.writeBytes(indexPath(folder.folders()), index);

    installCustomCards(folder.folders()); // no "Custom.dbc"
    // With no custom card file, installing and uninstalling both leave the index byte for byte as
    // it was.
    EXPECT_EQ(folder.readBytes(indexPath(folder.folders())), index);
    uninstallCustomCards(folder.folders());
    EXPECT_EQ(folder.readBytes(indexPath(folder.folders())), index);
    EXPECT_FALSE(fileExists(path(folder, "temp.mbd")));
    EXPECT_EQ(folder.programFileNames(), std::vector<std::string>{"cards.mbd"});
}

// The merge steps once per card of the files merged, then once per index entry whose number it
// checks; the installation once per card and once per index entry.
TEST(CustomProgress, MergeAndInstallStepUpToTheirMaximum)
{
    using Names = std::vector<std::string>;
    ProgramFolder folder;
    writeCards(folder, "Custom.dbc", {customCard("Atlas"), customCard("Zeus")});
    folder.writeBytes(indexPath(folder.folders()),
                      indexFile({indexRecord("Atlas", {{"Custom", 0}}), indexRecord("Mauler", {{"Limited", 4}}),
                                 indexRecord("Zeus", {{"Custom", 1}})}));
    writeCards(folder, "a.dbc", {customCard("Archer"), customCard("Zeus")});
    writeCards(folder, "b.dbc", {customCard("Banshee")});

    test::RecordingProgress merge;
    mergeCustomFiles(folder.folders(), {path(folder, "a.dbc"), path(folder, "b.dbc")}, merge);
    // a.dbc and b.dbc hold three cards and the index three entries: 3 + 3 = 6 steps.
    EXPECT_EQ(merge.summary(), (Names{"begin 6", "6 steps", "end"}));
    EXPECT_EQ(merge.titles, Names{kMergingCustomTitle});

    // "Custom.dbc" now holds Archer, Atlas, Banshee and Zeus; the index three entries.
    test::RecordingProgress install;
    installCustomCards(folder.folders(), install);
    // Custom.dbc now holds four cards and the index three entries: 4 + 3 = 7 steps.
    EXPECT_EQ(install.summary(), (Names{"begin 7", "7 steps", "end"}));
    EXPECT_EQ(install.titles, Names{kInstallingCustomTitle});
}

} // namespace
} // namespace strakon
