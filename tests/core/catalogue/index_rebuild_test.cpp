// The rebuild merges every set file in memory and writes once; what it gives must be what
// installing the same sets one by one into an empty program folder gives, byte for byte.

#include "core/catalogue/set_install.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"
#include "support/program_folder.h"
#include "support/recording_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sys/stat.h>

namespace strakon {
namespace {

using test::card;
using test::collected;
using test::delineator;
using test::ProgramFolder;
using test::RecordingProgress;
using Names = std::vector<std::string>;

const std::string kLrts = "Long Range Targeting System";

// The new names of the fix-up table, each in the set whose installation renames it.
const std::vector<std::pair<std::string, std::string>> kFixedNames{
    {kLrts, "Limited"},
    {"Blood of Kerensky", "Counterstrike"},
    {"Exterminator EXT-4D", "Commander's Edition"},
    {"Covert Elemental Point", "Arsenal"},
    {"Nobori-nin C Huntsman", "Arsenal"},
    {"Dervish DV-6M", "Limited"},
    {"Dervish DV-7D", "Limited"},
    {"Koshi Prime Mist Lynx", "Limited"},
    {"Man O' War C Gargoyle", "Limited"},
};

// A set file in index order whose cards name `setName` as their set, whatever the file is called.
void writeSortedSet(const ProgramFolder& folder, const std::string& file, const std::string& setName,
                    std::vector<CardRecord> cards, bool header)
{
    std::sort(cards.begin(), cards.end(),
              [](const CardRecord& a, const CardRecord& b) { return compareIndexOrder(a.Name, b.Name) < 0; });
    test::writeSetFile(folder.artFile(file), setName, std::move(cards),
                       header ? std::optional<std::string>("1.0") : std::nullopt);
}

// 23 set files (more than the 19 the preferences hold): the four sets of the fix-up table, a file
// whose cards call themselves "Arsenal" too, and 18 more. Each takes about half of a pool of 30
// names, some spelled in other letter case, so most cards are in far more than five sets; every
// fixed name is in its own set and in a few others.
void writeCatalogue(const ProgramFolder& folder, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::pair<std::string, std::string>> files{{"Arsenal.set", "Arsenal"},
                                                           {"Arsenal Reprint.set", "Arsenal"},
                                                           {"Commander's Edition.set", "Commander's Edition"},
                                                           {"Counterstrike.set", "Counterstrike"},
                                                           {"Limited.set", "Limited"}};
    for (int s = 1; s <= 18; ++s)
        files.push_back({"Set " + std::to_string(s + 10) + ".set", "Set " + std::to_string(s + 10)});
    for (std::size_t f = 0; f < files.size(); ++f) {
        const auto& [file, setName] = files[f];
        std::vector<CardRecord> cards;
        for (int n = 0; n < 30; ++n) {
            if (random() % 2)
                continue;
            std::string name = "Card " + std::to_string(n);
            if (n % 7 == 0 && (n + f) % 2)
                name = "CARD " + std::to_string(n);
            cards.push_back(card(name, "ISMech"));
        }
        for (const auto& [name, home] : kFixedNames)
            if (home == setName || random() % 4 == 0)
                cards.push_back(card(name, "Command"));
        writeSortedSet(folder, file, setName, cards, f % 3 != 1);
    }
}

std::vector<UserSetRecord> block(const std::string& set, const Names& names)
{
    std::vector<UserSetRecord> records{delineator(set, std::int32_t(names.size()))};
    for (std::size_t i = 0; i < names.size(); ++i)
        records.push_back(collected(names[i], set, i % 2 == 0, std::int32_t(i)));
    return records;
}

// Collections holding the old names: Ann's "Long Range Targeting System" where its hyphenated
// name sorts, Bob's still hyphenated.
void writeCollections(const ProgramFolder& folder)
{
    const Names limited{"Card 3", "Dervis DV-6M", "Dervis DV-7D", "Koshi Prime MistLynx", "Long Tom", kLrts,
                        "Man O' War C gargoyle"};
    Names bobLimited = limited;
    bobLimited[5] = "Long-Range Targeting System";
    std::vector<UserSetRecord> common;
    for (const auto& b : {block("Arsenal", {"Card 1", "Covert Elemental Armor", "Nobori-nin C"}),
                          block("Commander's Edition", {"Card 2", "Exterminator"}),
                          block("Counterstrike", {"Blood of Keresnky", "Card 4"}),
                          block("Set 12", {"Blood of Keresnky", "Covert Elemental Armor"})})
        common.insert(common.end(), b.begin(), b.end());
    for (const auto& [user, names] : {std::pair{"Ann", limited}, std::pair{"Bob", bobLimited}}) {
        std::vector<UserSetRecord> records = common;
        for (const auto& b : {block("Limited", names), block("Unlimited", names)})
            records.insert(records.end(), b.begin(), b.end());
        folder.writeUserFile(user, records);
    }
}

AppState stateOver(const ProgramFolder& folder, const std::string& previousDbVersion)
{
    AppState state = folder.state();
    state.PreviousDbVersion = previousDbVersion;
    state.users.add("Ann");
    state.users.add("Bob");
    state.settings.InstalledSets.fill("Gone.set");
    return state;
}

std::vector<std::uint8_t> bytesOf(const ProgramFolder& folder, const std::string& file)
{
    return folder.readBytes(folder.programFile(file));
}

TEST(IndexRebuild, GivesWhatInstallingTheSetsOneByOneGives)
{
    for (const std::string previous : {"", "2.00b", "1.90a", "2.00d"}) {
        for (const unsigned seed : {1u, 2u}) {
            SCOPED_TRACE("previous version '" + previous + "', seed " + std::to_string(seed));
            ProgramFolder oneByOne, rebuilt;
            for (const ProgramFolder* folder : {&oneByOne, &rebuilt}) {
                writeCatalogue(*folder, seed);
                writeCollections(*folder);
            }
            const auto collectionBefore = bytesOf(rebuilt, "Ann.usf");
            // The rebuild replaces an index of its own; the one-by-one installation starts without.
            rebuilt.writeIndex("2.00d", {});

            AppState expected = stateOver(oneByOne, previous);
            for (const std::string& file : setFilesOf(oneByOne.folders()))
                installSet(expected, file);
            AppState state = stateOver(rebuilt, previous);
            rebuildIndex(state);

            for (const char* file : {"cards.mbd", "settings.mbs", "Ann.usf", "Bob.usf"})
                EXPECT_EQ(bytesOf(rebuilt, file), bytesOf(oneByOne, file)) << file;
            EXPECT_NE(bytesOf(rebuilt, "Ann.usf"), collectionBefore) << "the fix-ups renamed cards";
            EXPECT_EQ(listFiles(rebuilt.folders().program, "", LetterCase::Exact),
                      listFiles(oneByOne.folders().program, "", LetterCase::Exact));
            EXPECT_EQ(state.settings, expected.settings);
            EXPECT_EQ(state.settings.InstalledSets[18], "Set 28.set") << "the last slot taken over and over";
            EXPECT_EQ(state.setBox.names(), expected.setBox.names());
            EXPECT_EQ(state.setFilter.items().names(), expected.setFilter.items().names());
            for (const std::string& set : state.setFilter.items().names())
                EXPECT_TRUE(state.setFilter.isChecked(set)) << set;
            EXPECT_EQ(state.SetFileToInstall, expected.SetFileToInstall);
        }
    }
}

// The generated catalogue really has what the comparison is about.
TEST(IndexRebuild, TheGeneratedCatalogueMeetsEveryMergeRule)
{
    ProgramFolder folder;
    writeCatalogue(folder, 1);
    writeCollections(folder);
    AppState state = stateOver(folder, "");
    rebuildIndex(state);

    const std::vector<CardIndexEntry> entries = folder.readIndexEntries();
    auto has = [&](auto rule) { return std::any_of(entries.begin(), entries.end(), rule); };
    EXPECT_TRUE(has([](const CardIndexEntry& e) { return e.usedSlots() == 5; })) << "cards in more than five sets";
    EXPECT_TRUE(has([](const CardIndexEntry& e) { return e.Sets[0] == "Commander's Edition" && e.Sets[1] != ""; }));
    EXPECT_TRUE(has([](const CardIndexEntry& e) {
        const auto limited = std::find(e.Sets.begin(), e.Sets.end() - 1, "Limited");
        const std::size_t at = std::size_t(limited - e.Sets.begin());
        return limited != e.Sets.end() - 1 && at > 0 && e.Sets[at + 1] == "Unlimited"
               && e.SetRecord[at] == e.SetRecord[at + 1];
    })) << "Limited paired with Unlimited behind another printing";
    EXPECT_TRUE(has([](const CardIndexEntry& e) { return e.Name.rfind("CARD ", 0) == 0; })) << "case variants";
    EXPECT_FALSE(has([](const CardIndexEntry& e) {
        return std::count(e.Sets.begin(), e.Sets.end(), "Arsenal") > 1;
    })) << "two files of Arsenal cards, one slot";
    EXPECT_EQ(setFilesOf(folder.folders()).size(), 23u);
}

// Preferences the rebuild leaves as they were are not written again; changed ones are.
TEST(IndexRebuild, PreferencesAreWrittenOnlyWhenTheyChange)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card("Atlas")});
    AppState state = folder.state();
    rebuildIndex(state);
    struct stat before {};
    ASSERT_EQ(::stat(folder.programFile("settings.mbs").c_str(), &before), 0);

    rebuildIndex(state);
    struct stat same {};
    ASSERT_EQ(::stat(folder.programFile("settings.mbs").c_str(), &same), 0);
    EXPECT_EQ(before.st_ino, same.st_ino) << "the same preferences stay in their file";

    folder.writeSet("Arsenal", {card("Zeus")});
    rebuildIndex(state);
    EXPECT_EQ(readSettingsFile(folder.folders())->InstalledSets[0], "Arsenal.set");
    EXPECT_EQ(readSettingsFile(folder.folders())->InstalledSets[1], "Limited.set");
}

TEST(IndexRebuild, ProgressStepsOncePerRecordOfTheSetFiles)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card("Atlas"), card("Zeus")});                  // 3 records with the header
    folder.writeSet("Arsenal", {card("Atlas"), card("Nova"), card("Raven")}, std::nullopt); // 3 records
    AppState state = folder.state();
    RecordingProgress progress;
    state.progress = &progress;

    rebuildIndex(state);

    EXPECT_EQ(progress.summary(), (Names{"begin 6", "6 steps", "end"}));
    EXPECT_EQ(progress.titles, Names{kRebuildingTitle});

    // A damaged set file ends the progress too.
    folder.writeSet("Zulu", {}, std::nullopt);
    progress.events.clear();
    EXPECT_THROW(rebuildIndex(state), FileError);
    EXPECT_EQ(progress.summary(), (Names{"begin 6", "6 steps", "end"}));
}

} // namespace
} // namespace strakon
