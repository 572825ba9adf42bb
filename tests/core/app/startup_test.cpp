/*
 * Tests runStartup on a ProgramFolder holding the Limited and Arsenal set files. A first run
 * writes default preferences and indexes Limited alone, and later runs keep or rebuild the card
 * index. A run fills the set menus, filters, card list, banned list and user lists in AppState. A
 * FileError ends startup and keeps what was filled so far; startupError turns it into its text.
 * The last test checks that an installed program writes only in the user's folder.
 */
#include "core/app/preferences.h"
#include "core/app/startup.h"
#include "core/catalogue/card_index.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;

// An empty result means startup ended without a FileError; any other exception goes on to the
// test.
std::string startupError(AppState& state)
{
    try {
        runStartup(state);
    } catch (const FileError& e) {
        return e.text();
    }
    return "";
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Support: Assembly", "Command", "Command-Resource"),
                                 card("Zeus", "ISMech")});
        // Arsenal holds a second printing of Atlas and the only Mission card.
        dir.writeSet("Arsenal", {card("Atlas", "ISMech"), card("Bushwacker", "Mission")}, std::nullopt);
    }

    // The names are read from the index file on disk, not from AppState.
    std::vector<std::string> indexNames() const
    {
        std::vector<std::string> names;
        for (const auto& e : dir.readIndexEntries())
            names.push_back(e.Name);
        return names;
    }

    // Started with preferences that order the card list by type.
    AppState startedInTypeOrder() const
    {
        // The settings file is written first, so the run is not a first run and every set is
        // installed.
        SettingsRecord settings = SettingsRecord::defaults();
        settings.AlphOrder = false;
        writeSettingsFile(dir.folders(), settings);
        AppState state = dir.state();
        runStartup(state);
        return state;
    }

    ProgramFolder dir;
};

TEST_F(Startup, FirstRunWritesDefaultsAndIndexesLimitedAlone)
{
    // An index from earlier is replaced, because a first run builds the index again.
    dir.writeIndex("2.00e", {}); // a stale index goes
    AppState state = dir.state();
    runStartup(state);

    // A first run installs only Limited, in slot 0.
    SettingsRecord expected = SettingsRecord::defaults();
    expected.InstalledSets[0] = "Limited.set";
    const auto expectedBytes = expected.encode();
    EXPECT_EQ(std::vector<std::uint8_t>(expectedBytes.begin(), expectedBytes.end()), dir.readBytes(dir.programFile("settings.mbs")));
    const auto styleBytes = HtmlStyleRecord::defaults(dir.folders()).encode();
    EXPECT_EQ(std::vector<std::uint8_t>(styleBytes.begin(), styleBytes.end()), dir.readBytes(dir.programFile("html.mbs")));

    EXPECT_EQ("2.00e", readIndexVersion(dir.folders()));
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Support: Assembly", "Zeus"}), indexNames());
    EXPECT_EQ("2.00e", state.PreviousDbVersion); // read back from the index just made
    EXPECT_TRUE(state.StartupDone);

    // The install menu lists both set files by name, Arsenal before Limited.
    ASSERT_EQ(2u, state.installSetMenu.size());
    EXPECT_EQ("Arsenal (0.0)", state.installSetMenu[0].caption);
    EXPECT_EQ("Limited (1.0)", state.installSetMenu[1].caption);
    // Arsenal is offered but not installed.
    EXPECT_EQ((std::vector<std::string>{"Limited", "Unlimited"}), state.setBox.names());
    // The filter's own "Custom" item is there beside the installed sets.
    EXPECT_EQ((std::vector<std::string>{"Custom", "Limited"}), state.setFilter.items().names());
    EXPECT_TRUE(state.setFilter.isChecked("Limited"));
    EXPECT_TRUE(state.setFilter.isChecked("Custom"));
    EXPECT_EQ(0, state.deck.affiliation); // "All (Generic)"
    // The print list starts with All Sets and also names the set that is not installed.
    EXPECT_EQ((std::vector<std::string>{"All Sets", "Arsenal", "Limited", "Unlimited"}), state.setPrintList.names());
    EXPECT_EQ(0, state.setPrintList.selected);
    EXPECT_EQ(0, state.setBox.selected);

    EXPECT_EQ((std::vector<std::string>{"Atlas", "Support: Assembly", "Zeus"}), state.cardList.names());
    EXPECT_EQ(0, state.cardList.selected);
    // In alphabetical order the banned choices are the card list itself.
    EXPECT_EQ(state.cardList.names(), state.bannedChoose.names());
    EXPECT_TRUE(state.firstStart);
}

// The banned card choices are the card list's names in the list's sorted order, whatever order
// the card list itself is in.
TEST_F(Startup, BannedCardChoicesAreSortedWhenTheCardListIsByType)
{
    AppState state = startedInTypeOrder();

    // Bushwacker is there because this run is not a first run and installs Arsenal too.
    EXPECT_EQ((std::vector<std::string>{"Support: Assembly", "Atlas", "Zeus", "Bushwacker"}), state.cardList.names());
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Bushwacker", "Support: Assembly", "Zeus"}),
              state.bannedChoose.names());
}

TEST_F(Startup, PreferencesAreHandedOnBeforeAnythingElseIsFilled)
{
    SettingsRecord settings = SettingsRecord::defaults();
    settings.Wallpaper = "Steel.bmp";
    writeSettingsFile(dir.folders(), settings);
    AppState state = dir.state();
    bool handedOn = false;
    // The callback runs once the preferences are read and before the menus or card list are
    // filled, which the checks inside it show.
    runStartup(state, [&] {
        handedOn = true;
        EXPECT_EQ("Steel.bmp", state.settings.Wallpaper);
        EXPECT_TRUE(state.installSetMenu.empty());
        EXPECT_TRUE(state.cardList.empty());
    });
    EXPECT_TRUE(handedOn);
}

TEST_F(Startup, SecondRunKeepsTheIndexAndTheInstalledSets)
{
    AppState first = dir.state();
    runStartup(first);
    // The index bytes after the first run are kept to compare with those after the second.
    const auto index = dir.readBytes(indexPath(dir.folders()));

    AppState second = dir.state();
    runStartup(second);
    EXPECT_EQ(index, dir.readBytes(indexPath(dir.folders())));
    EXPECT_EQ("2.00e", second.PreviousDbVersion);
    EXPECT_EQ((std::vector<std::string>{"Limited", "Unlimited"}), second.setBox.names());
    // firstStart is set only on the run that made the preferences.
    EXPECT_TRUE(first.firstStart);
    EXPECT_FALSE(second.firstStart);
}

TEST_F(Startup, OutdatedOrDamagedIndexVersionsAreRebuiltFromEverySet)
{
    // An older version string is kept as the previous version, while an unreadable or empty one
    // counts as 1.90a.
    const struct {
        const char* header;
        const char* previous;
    } cases[] = {{"2.00a", "2.00a"}, {"garbage", "1.90a"}, {"", "1.90a"}};
    for (const auto& c : cases) {
        // The settings are written again in each case, so every set is reinstalled.
        writeSettingsFile(dir.folders(), SettingsRecord::defaults());
        dir.writeIndex(c.header, {});
        AppState state = dir.state();
        runStartup(state);
        EXPECT_EQ(c.previous, state.PreviousDbVersion) << c.header;
        EXPECT_EQ((std::vector<std::string>{"Atlas", "Bushwacker", "Support: Assembly", "Zeus"}), indexNames());
        // Arsenal was installed first, Limited after it: Limited is the reference printing.
        EXPECT_EQ((std::array<std::string, 5>{"Limited", "Unlimited", "Arsenal", "", ""}), dir.readIndexEntries()[0].Sets);
        // Arsenal takes slot 0 and Limited slot 1, in the order they were installed.
        EXPECT_EQ("Arsenal.set", state.settings.InstalledSets[0]);
        EXPECT_EQ("Limited.set", state.settings.InstalledSets[1]);
        EXPECT_EQ((std::vector<std::string>{"Arsenal", "Custom", "Limited"}), state.setFilter.items().names());
        EXPECT_EQ((std::vector<std::string>{"Arsenal", "Limited", "Unlimited"}), state.setBox.names());
    }
}

TEST_F(Startup, ListsUsersWhoseFilesEndInUsfExactly)
{
    // Only the lower-case .usf ending counts, so carol.USF and dave.usfx are left out; names lose
    // the ending but keep their case.
    for (const char* file : {"alice.usf", "Bob.usf", "carol.USF", "dave.usfx"})
        dir.writeBytes(dir.programFile(file), {});
    AppState state = dir.state();
    runStartup(state);
    EXPECT_EQ((std::vector<std::string>{"alice", "Bob"}), state.users.names());
    EXPECT_EQ(0, state.users.selected);
    // Both trade lists copy the user list.
    EXPECT_EQ(state.users.names(), state.tradeUsers.names());
    EXPECT_EQ(state.users.names(), state.tradeUsersList.names());
}

TEST_F(Startup, PreferencesChooseTheCardListOrder)
{
    AppState state = startedInTypeOrder();
    // Arsenal and Limited are both rebuilt in: the Mission comes after the BattleMechs.
    EXPECT_EQ((std::vector<std::string>{"Support: Assembly", "Atlas", "Zeus", "Bushwacker"}), state.cardList.names());
}

TEST_F(Startup, LoadsTheBannedList)
{
    {
        // The inner block ends the RecordFile of 71-byte records before startup reads the file.
        RecordFile banned(dir.programFile("banned.crd"), 71, RecordFile::Mode::Create);
        std::array<std::uint8_t, 71> record{};
        for (const char* name : {"Zeus", "Atlas"}) {
            // One buffer is reused, and each name overwrites the last.
            putShortString(record, 0, 70, name);
            banned.append(record);
        }
    }
    AppState state = dir.state();
    runStartup(state);
    // The names were written Zeus then Atlas and come back sorted.
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Zeus"}), state.bannedCards.names());
}

TEST_F(Startup, FileErrorsEndStartupKeepingWhatWasFilled)
{
    // No Art folder at all, with preferences already there.
    {
        writeSettingsFile(dir.folders(), SettingsRecord::defaults());
        // The Art folder is moved away and renamed back at the end of the block, so the next block
        // has it again.
        std::filesystem::rename(dir.folders().art.native(), (dir.folders().art + ".away").native());
        AppState state = dir.state();
        EXPECT_EQ("File not found", startupError(state));
        // The preferences read before the failure stay in the state, but StartupDone stays false.
        EXPECT_EQ(SettingsRecord::defaults(), state.settings);
        EXPECT_FALSE(state.StartupDone);
        std::filesystem::rename((dir.folders().art + ".away").native(), dir.folders().art.native());
    }
    // An empty set file in the Art folder stops its own installation only.
    {
        AppState working = dir.state();
        runStartup(working);
        // A first run makes the settings, so this run tries to install every set, including the
        // empty Broken.set.
        dir.writeBytes(dir.artFile("Broken.set"), {});
        AppState state = dir.state();
        EXPECT_EQ("", startupError(state));
        // Broken is still offered in the menu, second after Arsenal, and the card list is the same
        // as without it.
        EXPECT_EQ("Broken (0.0)", state.installSetMenu[1].caption);
        EXPECT_EQ(working.cardList.names(), state.cardList.names());
    }
}

// The index is derived from the set files: one that cannot be read through is built again, and
// bytes after the last whole record of any record file are no record.
TEST_F(Startup, ADamagedIndexIsRebuiltAndStrayBytesAreIgnored)
{
    writeSettingsFile(dir.folders(), SettingsRecord::defaults()); // not a first run: every set goes in
    AppState first = dir.state();
    runStartup(first);
    const auto names = first.cardList.names();
    const auto index = dir.readBytes(indexPath(dir.folders()));
    // Each damaged index must start without an error and give the same card list as the first run.
    auto startsWith = [&](const std::vector<std::uint8_t>& bytes) {
        dir.writeBytes(indexPath(dir.folders()), bytes);
        AppState state = dir.state();
        EXPECT_EQ("", startupError(state));
        EXPECT_EQ(names, state.cardList.names());
    };
    {
        SCOPED_TRACE("an index too short for its header");
        // A 100-byte index is too short for its header, so it is rebuilt to exactly the first
        // run's bytes.
        startsWith(std::vector<std::uint8_t>(100, 0));
        EXPECT_EQ(index, dir.readBytes(indexPath(dir.folders())));
    }
    {
        SCOPED_TRACE("stray bytes after the index and the banned list");
        auto stray = index;
        stray.insert(stray.end(), {1, 2, 3});
        // Five bytes are less than one 71-byte record, so the banned list holds no card.
        dir.writeBytes(dir.programFile("banned.crd"), {4, 'Z', 'e', 'u', 's'});
        startsWith(stray);
        EXPECT_EQ(stray, dir.readBytes(indexPath(dir.folders()))); // readers leave them where they are
    }
    {
        SCOPED_TRACE("an entry naming a record its set file does not have");
        std::vector<CardIndexEntry> entries = dir.readIndexEntries();
        // Record 999 is past the end of the set file, so the whole index is rebuilt.
        entries[0].SetRecord[0] = 999;
        dir.writeIndex(kIndexVersion, entries);
        startsWith(dir.readBytes(indexPath(dir.folders())));
        EXPECT_EQ(index, dir.readBytes(indexPath(dir.folders())));
    }
}

TEST_F(Startup, FirstRunWithoutLimitedEndsWithFileNotFoundAndNoIndex)
{
    // Without Limited the first run fails after it has written the settings file but before any
    // index exists.
    std::filesystem::remove(dir.artFile("Limited.set").native());
    AppState state = dir.state();
    EXPECT_EQ("File not found", startupError(state));
    EXPECT_TRUE(fileExists(dir.programFile("settings.mbs")));
    EXPECT_FALSE(fileExists(indexPath(dir.folders())));
}

// Every file and folder below `folder`, with the size of each file.
std::map<std::string, std::uintmax_t> tree(const Path& folder)
{
    // Folders are given size 0, so the map shows both which files exist and how large they are.
    std::map<std::string, std::uintmax_t> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.native()))
        found[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return found;
}

TEST(InstalledStartup, TheFirstStartWorksInTheUsersFolderAndWritesNothingElse)
{
    ProgramFolder dir{ProgramFolder::Installed{}};
    dir.writeSampleSet("Limited", {card("Atlas", "ISMech"), card("Zeus", "ISMech")});
    dir.writeBytes(dir.sharedFile("3dbar.gif"), {1});
    // This is a snapshot of everything installed under usr, to show that startup adds or changes
    // nothing there.
    const auto installed = tree(dir.rootFile("usr"));

    AppState state = dir.state();
    runStartup(state);
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Zeus"}), state.cardList.names());
    for (const char* file : {"settings.mbs", "html.mbs", "cards.mbd"})
        EXPECT_TRUE(fileExists(dir.programFile(file))) << file;
    // The default bar image points at the shipped copy, because the user's folder has none.
    EXPECT_EQ(dir.sharedFile("3dbar.gif").native(), state.htmlStyle.BarFile); // the shipped bar
    EXPECT_EQ(installed, tree(dir.rootFile("usr")));

    // The next start finds the index it made.
    const auto index = dir.readBytes(indexPath(dir.folders()));
    // The second run must find the index the first run built and leave it byte for byte as it was.
    AppState next = dir.state();
    runStartup(next);
    EXPECT_EQ(state.cardList.names(), next.cardList.names());
    EXPECT_EQ(index, dir.readBytes(indexPath(dir.folders())));
}

} // namespace
} // namespace strakon
