/*
 * Tests how installing a set file merges its cards into the card index cards.mbd. The index is a
 * 376-byte header holding the version text, followed by one record per card, and each record has
 * slots pairing a set name with the card's record number in that set. The tests check where a
 * merged set lands among a card's slots and how the installed set is recorded in the 19-entry
 * preference list and settings.mbs. They also check how the set box, set filter and card list are
 * updated, and that a failed install or rebuild leaves files and state untouched. Each test works
 * in a scratch ProgramFolder and compares the bytes or entries read back.
 */
#include "core/catalogue/set_install.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "support/layout.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <ostream>

namespace strakon {

// Lets gtest print a failing entry as its quoted name followed by every slot's set and record
// number.
static void PrintTo(const CardIndexEntry& e, std::ostream* os)
{
    *os << '"' << e.Name << '"';
    for (int i = 0; i < CardIndexEntry::kSlots; ++i)
        *os << " [" << e.Sets[std::size_t(i)] << ' ' << e.SetRecord[std::size_t(i)] << ']';
}

namespace {

using test::card;
using test::indexRecord;
using test::layText;
using test::ProgramFolder;
using Slots = test::IndexSlots;

const std::string kCe = "Commander's Edition";

// Fills slots from the front in list order and leaves the rest default-constructed. A record
// number counts from the start of the set file, with a header taking record 0. For example,
// Limited written with a header gives "Atlas" 1, while Arsenal written without one gives it 0.
CardIndexEntry entry(const std::string& name, const Slots& slots)
{
    CardIndexEntry e;
    e.Name = name;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        e.Sets[i] = slots[i].first;
        e.SetRecord[i] = slots[i].second;
    }
    return e;
}

TEST(SetInstall, CreatingTheIndexFromLimitedWritesPairedSlots)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card("Atlas"), card("Banshee")});
    AppState state = folder.state();
    // Pre-filled with "Stale.set" to show that creating the index replaces the whole list, leaving
    // only "Limited.set" in slot 0.
    state.settings.InstalledSets.fill("Stale.set");

    installSet(state, "Limited.set");

    // The expected file: the 376-byte zeroed header with "2.00e" at offset 0, then Atlas and
    // Banshee, each listed under Limited and Unlimited with the same record number.
    std::vector<std::uint8_t> expected(376, 0);
    layText(expected, 0, "2.00e");
    for (const auto& record : {indexRecord("Atlas", {{"Limited", 1}, {"Unlimited", 1}}),
                               indexRecord("Banshee", {{"Limited", 2}, {"Unlimited", 2}})})
        expected.insert(expected.end(), record.begin(), record.end());
    EXPECT_EQ(folder.readBytes(folder.programFile("cards.mbd")), expected);
    EXPECT_FALSE(fileExists(folder.programFile("temp.mbd")));
    // The build goes through temp.mbd, and only the index and the preferences may remain.
    EXPECT_EQ(folder.programFileNames(), (std::vector<std::string>{"cards.mbd", "settings.mbs"}));

    std::array<std::string, 19> installed{};
    installed[0] = "Limited.set";
    EXPECT_EQ(state.settings.InstalledSets, installed);
    const auto saved = readSettingsFile(folder.folders());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->InstalledSets, installed);

    // The set box lists Unlimited beside Limited, but the filter offers only the set that was
    // actually installed, and checks it.
    EXPECT_EQ(state.setBox.names(), (std::vector<std::string>{"Limited", "Unlimited"}));
    EXPECT_EQ(state.setFilter.items().names(), std::vector<std::string>{"Limited"});
    EXPECT_TRUE(state.setFilter.isChecked("Limited"));
}

TEST(SetInstall, ArsenalIntoLimitedAndCommandersEdition)
{
    ProgramFolder folder;
    const CardIndexEntry bane = entry("Bane", {{"Limited", 2}, {"Unlimited", 2}});
    folder.writeIndex("2.00e", {entry("Atlas", {{"Limited", 1}, {"Unlimited", 1}}), bane,
                                entry("Hunchback", {{kCe, 3}, {"Limited", 3}, {"Unlimited", 3}})});
    // Without a header, Atlas, Hunchback and Nova are records 0, 1 and 2 in Arsenal.
    folder.writeSet("Arsenal", {card("Atlas"), card("Hunchback"), card("Nova")}, std::nullopt);
    AppState state = folder.state();

    installSet(state, "Arsenal.set");

    // Atlas gets Arsenal in slot 0 ahead of Limited. Hunchback keeps Commander's Edition first and
    // gets Arsenal second. Bane is untouched, and Nova is new with Arsenal alone.
    EXPECT_EQ(folder.readIndexEntries(),
              (std::vector<CardIndexEntry>{
                  entry("Atlas", {{"Arsenal", 0}, {"Limited", 1}, {"Unlimited", 1}}),
                  bane,
                  entry("Hunchback", {{kCe, 3}, {"Arsenal", 1}, {"Limited", 3}, {"Unlimited", 3}}),
                  entry("Nova", {{"Arsenal", 2}}),
              }));
    EXPECT_EQ(readIndexVersion(folder.folders()), "2.00e");
    EXPECT_FALSE(fileExists(folder.programFile("temp.mbd")));
    EXPECT_EQ(folder.programFileNames(), (std::vector<std::string>{"cards.mbd", "settings.mbs"}));
    // Only the set just installed is added to the set box by a merge.
    EXPECT_EQ(state.setBox.names(), std::vector<std::string>{"Arsenal"});
}

// How the slots of a card already in the index move when a set holding it is merged: the new set
// goes first (behind a "Commander's Edition" reference printing), Limited brings its Unlimited
// twin, and a sixth set pushes the fifth slot out.
TEST(SetInstall, MergeSlotRules)
{
    const struct {
        const char* what;
        Slots before;
        const char* set;
        Slots after;
    } cases[] = {
        {"Limited behind Commander's Edition", {{kCe, 1}, {"Arsenal", 4}}, "Limited",
         {{kCe, 1}, {"Limited", 2}, {"Unlimited", 2}, {"Arsenal", 4}}},
        {"a sixth set", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}, "F",
         {{"F", 2}, {"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}},
        {"Limited into four slots", {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, "Limited",
         {{"Limited", 2}, {"Unlimited", 2}, {"A", 1}, {"B", 1}, {"C", 1}}},
        {"Limited behind Commander's Edition, full", {{kCe, 1}, {"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, "Limited",
         {{kCe, 1}, {"Limited", 2}, {"Unlimited", 2}, {"A", 1}, {"B", 1}}},
        {"a sixth set behind Commander's Edition", {{kCe, 1}, {"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}, "F",
         {{kCe, 1}, {"F", 2}, {"A", 1}, {"B", 1}, {"C", 1}}},
    };
    // The set holds "Atlas" then "Hunchback", so with its header Hunchback is record 2. Atlas is
    // new and sorts first, so Hunchback's merged entry is entries[1].
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.writeIndex("2.00e", {entry("Hunchback", c.before)});
        folder.writeSet(c.set, {card("Atlas"), card("Hunchback")});
        AppState state = folder.state();

        installSet(state, std::string(c.set) + ".set");

        const auto entries = folder.readIndexEntries();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1], entry("Hunchback", c.after));
    }
}

// Both names sort after every indexed name, so they are appended in set order with record numbers
// 1 and 2.
TEST(SetInstall, CardsAfterEveryIndexedNameAreAppended)
{
    ProgramFolder folder;
    const std::vector<CardIndexEntry> old{entry("Atlas", {{"Limited", 1}, {"Unlimited", 1}}),
                                          entry("Bane", {{"Limited", 2}, {"Unlimited", 2}})};
    folder.writeIndex("2.00e", old);
    folder.writeSet("Arsenal", {card("Warhammer"), card("Zeus")});
    AppState state = folder.state();

    installSet(state, "Arsenal.set");

    std::vector<CardIndexEntry> expected = old;
    expected.push_back(entry("Warhammer", {{"Arsenal", 1}}));
    expected.push_back(entry("Zeus", {{"Arsenal", 2}}));
    EXPECT_EQ(folder.readIndexEntries(), expected);
}

// Names starting with an apostrophe or a digit sort before the version text "2.00e", yet the
// header stays record 0 and the search still finds them.
TEST(SetInstall, HeaderStaysFirstBeforeNamesSortingBelowIt)
{
    // Both the merge branch and the create branch must keep the header first.
    for (const bool merge : {true, false}) {
        SCOPED_TRACE(merge ? "merge" : "create");
        ProgramFolder folder;
        if (merge)
            folder.writeIndex("2.00e", {entry("Atlas", {{"Limited", 1}})});
        // "'" (0x27) and "1" (0x31) are lower than "2" (0x32), so these names sort before "2.00e".
        folder.writeSet("Arsenal", {card("'Lucky' Sven Harkin"), card("1st Somerset Strikers"), card("Atlas")});
        AppState state = folder.state();

        installSet(state, "Arsenal.set");

        EXPECT_EQ(readIndexVersion(folder.folders()), "2.00e");
        std::vector<std::string> names;
        for (const auto& e : folder.readIndexEntries())
            names.push_back(e.Name);
        EXPECT_EQ(names, (std::vector<std::string>{"'Lucky' Sven Harkin", "1st Somerset Strikers", "Atlas"}));
        // The lower-case lookup is found, which shows that findEntry compares names without regard
        // to letter case.
        EXPECT_TRUE(findEntry(folder.folders(), "'lucky' sven harkin").found);
        EXPECT_TRUE(findEntry(folder.folders(), "1st Somerset Strikers").found);
    }
}

// One card whatever the letter case; the entry takes the spelling of the set just installed
// unless a "Commander's Edition" printing keeps slot 1.
TEST(SetInstall, NamesDifferingInCaseMergeIntoOneEntry)
{
    // In the plain case the new set takes slot 0 and its spelling replaces the name. When
    // Commander's Edition holds slot 1, the old spelling stays.
    const struct {
        const char* what;
        Slots before;
        CardIndexEntry after;
    } cases[] = {
        {"plain", {{"Limited", 1}, {"Unlimited", 1}},
         entry("ATLAS as7-d", {{"Arsenal", 1}, {"Limited", 1}, {"Unlimited", 1}})},
        {"behind Commander's Edition", {{kCe, 4}}, entry("Atlas AS7-D", {{kCe, 4}, {"Arsenal", 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        folder.writeIndex("2.00e", {entry("Atlas AS7-D", c.before)});
        folder.writeSet("Arsenal", {card("ATLAS as7-d")});
        AppState state = folder.state();

        installSet(state, "Arsenal.set");

        EXPECT_EQ(folder.readIndexEntries(), std::vector<CardIndexEntry>{c.after});
    }
}

TEST(SetInstall, InstalledSetsFillInOrderAndTheLastSlotIsReused)
{
    ProgramFolder folder;
    for (const char* set : {"Limited", "Arsenal", "Counterstrike", "Unbound"})
        folder.writeSet(set, {card(std::string(set) + " Card")});
    AppState state = folder.state();

    installSet(state, "Limited.set");
    installSet(state, "Arsenal.set");
    installSet(state, "Counterstrike.set");
    std::array<std::string, 19> expected{};
    expected[0] = "Limited.set";
    expected[1] = "Arsenal.set";
    expected[2] = "Counterstrike.set";
    EXPECT_EQ(state.settings.InstalledSets, expected);

    // Fill up to 19 sets; the 20th overwrites the last slot.
    for (std::size_t i = 3; i < 19; ++i)
        state.settings.InstalledSets[i] = expected[i] = "Filler" + std::to_string(i) + ".set";
    installSet(state, "Unbound.set");
    // With all 19 slots taken, the newest set overwrites index 18, the last one.
    expected[18] = "Unbound.set";
    EXPECT_EQ(state.settings.InstalledSets, expected);
    // The preference list is also saved, so the settings file must match.
    EXPECT_EQ(readSettingsFile(folder.folders())->InstalledSets, expected);
}

// A set merged into an index that lists it already (a stop between the index and the preferences,
// or a set the 19-set limit pushed out of the preferences) keeps one slot per set; the set lists
// keep one line each.
TEST(SetInstall, InstallingASetTheIndexListsKeepsItsSlots)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card("Atlas"), card("Zeus")});
    // Written without a header, so "Zeus" is record 0 in Extra.
    folder.writeSet("Extra", {card("Zeus")}, std::nullopt);
    AppState state = folder.state();

    installSet(state, "Limited.set");
    installSet(state, "Extra.set");
    state.settings.InstalledSets[1] = ""; // the preferences never heard of Extra
    // Extra is merged again into an index that already lists it. Zeus must still hold Extra only
    // once, and the preference list takes Extra back into slot 1.
    installSet(state, "Extra.set");
    // Limited is installed a second time. Slot 2 stays empty below, so the preference list gains
    // no duplicate.
    installSet(state, "Limited.set");

    EXPECT_EQ(folder.readIndexEntries(),
              (std::vector<CardIndexEntry>{entry("Atlas", {{"Limited", 1}, {"Unlimited", 1}}),
                                           entry("Zeus", {{"Extra", 0}, {"Limited", 2}, {"Unlimited", 2}})}));
    EXPECT_EQ(state.setBox.names(), (std::vector<std::string>{"Extra", "Limited", "Unlimited"}));
    EXPECT_EQ(state.setFilter.items().names(), (std::vector<std::string>{"Extra", "Limited"}));
    EXPECT_EQ(state.settings.InstalledSets[0], "Limited.set");
    EXPECT_EQ(state.settings.InstalledSets[1], "Extra.set");
    EXPECT_EQ(state.settings.InstalledSets[2], "");
}

// A rebuild that cannot finish (a damaged set file) keeps the working index, the preferences and
// the set lists as they were.
TEST(SetInstall, AFailedRebuildLeavesTheProgramAsItWas)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card("Atlas")});
    AppState state = folder.state();
    // A first rebuild that succeeds, saved to settings.mbs, provides the state that the failed
    // rebuild must leave in place.
    rebuildIndex(state);
    writeSettingsFile(folder.folders(), state.settings);
    const auto index = folder.readBytes(folder.programFile("cards.mbd"));
    const auto settings = folder.readBytes(folder.programFile("settings.mbs"));
    const AppState before = state;

    // An empty set file without a header cannot be read. Its name sorts after Limited, so the
    // failure happens after one set has been merged.
    folder.writeSet("Zulu", {}, std::nullopt); // after Limited, so Limited is merged first
    EXPECT_THROW(rebuildIndex(state), FileError);
    EXPECT_EQ(index, folder.readBytes(folder.programFile("cards.mbd")));
    EXPECT_EQ(settings, folder.readBytes(folder.programFile("settings.mbs")));
    EXPECT_EQ(before.settings, state.settings);
    EXPECT_EQ(before.setBox.names(), state.setBox.names());
    EXPECT_EQ(before.setFilter.items().names(), state.setFilter.items().names());
    // The rebuild removes no set files and leaves no temporary index behind.
    EXPECT_EQ((std::vector<Path>{"Limited.set", "Zulu.set"}), listFiles(folder.folders().art, "", LetterCase::Exact));
    EXPECT_EQ((std::vector<std::string>{"cards.mbd", "settings.mbs"}), folder.programFileNames());
}

// A set file that cannot be read through stops the installation: the old index stays byte for
// byte (or there still is none), no temporary file is left, and nothing is recorded.
TEST(SetInstall, FailedInstallLeavesEverythingAsItWas)
{
    const struct {
        const char* what;
        std::function<void(const ProgramFolder&)> writeSet;
        const char* error;
    } cases[] = {
        {"header only", [](const ProgramFolder& f) { f.writeSet("Broken", {}); }, "Read beyond end of file"},
        {"empty file", [](const ProgramFolder& f) { f.writeSet("Broken", {}, std::nullopt); },
         "Read beyond end of file"},
        {"missing file", [](const ProgramFolder&) {}, "File not found"},
    };
    for (const auto& c : cases) {
        for (const bool withIndex : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withIndex ? ", merge" : ", create"));
            ProgramFolder folder;
            if (withIndex)
                folder.writeIndex("2.00e", {entry("Atlas", {{"Limited", 1}, {"Unlimited", 1}}),
                                            entry("Bane", {{"Limited", 2}, {"Unlimited", 2}})});
            // Without an index this captures whatever readBytes gives for a missing file, and the
            // same must be read back after the failure.
            const auto indexBefore = folder.readBytes(folder.programFile("cards.mbd"));
            c.writeSet(folder);
            AppState state = folder.state();
            // A set is recorded first, so the checks below show that the failed install neither
            // changes slot 0 nor fills slot 1.
            state.settings.InstalledSets[0] = "Limited.set";

            try {
                installSet(state, "Broken.set");
                ADD_FAILURE() << "the installation went through";
            } catch (const FileError& e) {
                // Each way of breaking the set file has its own error text.
                EXPECT_EQ(e.text(), c.error);
            }

            EXPECT_EQ(fileExists(folder.programFile("cards.mbd")), withIndex);
            EXPECT_EQ(folder.readBytes(folder.programFile("cards.mbd")), indexBefore);
            EXPECT_EQ(withIndex ? std::vector<std::string>{"cards.mbd"} : std::vector<std::string>{},
                      folder.programFileNames());
            EXPECT_EQ(state.settings.InstalledSets[0], "Limited.set");
            EXPECT_EQ(state.settings.InstalledSets[1], "");
            // The preferences are never saved on failure.
            EXPECT_FALSE(fileExists(folder.programFile("settings.mbs")));
            EXPECT_TRUE(state.setBox.empty());
        }
    }
}

// An Art folder with a set without header in lower case, one with a header, and a file whose
// ending only matches in other letter case.
void writeArtFolder(const ProgramFolder& folder)
{
    folder.writeSet("arsenal", {card("Atlas"), card("Zeus")}, std::nullopt);
    folder.writeSet("Limited", {card("Atlas")}, "1.0");
    folder.writeSet("Readme", {card("Xylo")});
    // Renaming the ending to upper case checks that set files are matched by ".set" in any letter
    // case.
    std::filesystem::rename(folder.artFile("Readme.set").native(), folder.artFile("Readme.SET").native());
    // A file with another ending, which the menu must not list.
    folder.writeBytes(folder.artFile("notes.txt"), {1, 2, 3});
}

TEST(SetInstall, InstallSetMenuListsSetFilesWithTheirVersions)
{
    ProgramFolder folder;
    writeArtFolder(folder);

    // The items come in name order ignoring case. A set without a header shows version 0.0, the
    // explicit "1.0" shows as given, and Readme's default header also reads 1.0.
    const auto items = readInstallSetMenu(folder.folders());

    // Set files are found whatever the letter case of their ending.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].setName, "arsenal");
    EXPECT_EQ(items[0].caption, "arsenal (0.0)");
    EXPECT_EQ(items[1].setName, "Limited");
    EXPECT_EQ(items[1].caption, "Limited (1.0)");
    EXPECT_EQ(items[2].caption, "Readme (1.0)");

    CardRecord header;
    header.Name = "2.1";
    header.CardInfo = kSetVersionInfo;
    // A header record is recognised by kSetVersionInfo in CardInfo, and its Name gives the
    // version.
    EXPECT_EQ(installSetCaption("Unbound", header), "Unbound (2.1)");
    // A plain card in the header position does not count as a version header, so the caption falls
    // back to 0.0.
    EXPECT_EQ(installSetCaption("Unbound", card("Set version number")), "Unbound (0.0)");
}

// The set files go in by name ignoring case, so "Limited.set" comes after "arsenal.set" and takes
// slot 1 of the cards both hold.
TEST(SetInstall, RebuildInstallsEverySetFileInNameOrder)
{
    ProgramFolder folder;
    writeArtFolder(folder);
    AppState state = folder.state();
    // State left over from earlier: the rebuild must drop "Old" from the set box, the filter and
    // the preferences.
    state.setBox.add("Old");
    state.setFilter.add("Old", true);
    state.settings.InstalledSets[0] = "Old.set";

    rebuildIndex(state);

    // Limited goes in after arsenal and takes slot 0 of Atlas, pushing arsenal's record 0 to the
    // third slot behind Unlimited.
    EXPECT_EQ(folder.readIndexEntries(),
              (std::vector<CardIndexEntry>{entry("Atlas", {{"Limited", 1}, {"Unlimited", 1}, {"arsenal", 0}}),
                                           entry("Xylo", {{"Readme", 1}}), entry("Zeus", {{"arsenal", 1}})}));
    EXPECT_EQ(state.settings.InstalledSets[0], "arsenal.set");
    EXPECT_EQ(state.settings.InstalledSets[1], "Limited.set");
    // The file name is recorded with its ending as found on disk, in upper case.
    EXPECT_EQ(state.settings.InstalledSets[2], "Readme.SET");
    EXPECT_EQ(state.settings.InstalledSets[3], "");
    EXPECT_EQ(readSettingsFile(folder.folders())->InstalledSets, state.settings.InstalledSets);
    EXPECT_EQ(state.setBox.names(), (std::vector<std::string>{"arsenal", "Limited", "Readme", "Unlimited"}));
    EXPECT_EQ(state.setFilter.items().names(), (std::vector<std::string>{"arsenal", "Limited", "Readme"}));
    EXPECT_TRUE(state.StartupDone);
    // The rebuild itself marks start-up done, yet the card list stays empty.
    EXPECT_TRUE(state.cardList.empty()) << "the rebuild runs before start-up is done";
}

TEST(SetInstall, InstalledSetsAreKnownByNameWhateverTheLetterCase)
{
    ProgramFolder folder;
    writeArtFolder(folder);
    AppState state = folder.state();
    // hasSetsToInstall checks against this menu, so it must be read before the calls below.
    state.installSetMenu = readInstallSetMenu(folder.folders());
    installSet(state, "Limited.set");

    EXPECT_TRUE(isSetInstalled(state.settings, "Limited"));
    EXPECT_TRUE(isSetInstalled(state.settings, "LIMITED"));
    EXPECT_FALSE(isSetInstalled(state.settings, "arsenal"));
    // Installing Limited also adds Unlimited to the set box, but only the file name "Limited.set"
    // is recorded as installed.
    EXPECT_FALSE(isSetInstalled(state.settings, "Unlimited")) << "listed beside Limited, never installed itself";
    EXPECT_TRUE(hasSetsToInstall(state));

    installSet(state, "arsenal.set");
    installSet(state, "Readme.SET");
    EXPECT_TRUE(isSetInstalled(state.settings, "Readme"));
    // Once every menu item is installed, nothing is left to offer.
    EXPECT_FALSE(hasSetsToInstall(state));
}

TEST(SetInstall, ReinstallingAnInstalledSetOnlyRefreshesTheCardList)
{
    ProgramFolder folder;
    folder.writeSet("Limited", {card("Atlas"), card("Zeus")});
    folder.writeSet("Arsenal", {card("Nova")});
    AppState state = folder.state();
    installSet(state, "Limited.set");
    // Start-up is marked done so that reinstalling refreshes the card list.
    state.StartupDone = true;
    const auto indexBefore = folder.readBytes(folder.programFile("cards.mbd"));
    const auto settingsBefore = state.settings;

    // Limited is installed already, so the index and preferences are left as they were and only
    // the card list is refreshed.
    reinstallSet(state, "Limited");

    EXPECT_EQ(folder.readBytes(folder.programFile("cards.mbd")), indexBefore);
    EXPECT_EQ(state.settings, settingsBefore);
    EXPECT_EQ(state.cardList.names(), (std::vector<std::string>{"Atlas", "Zeus"}));

    // Arsenal was never installed, so reinstallSet installs it: it takes preference slot 1 and its
    // card enters the index and the list.
    reinstallSet(state, "Arsenal");

    EXPECT_EQ(state.settings.InstalledSets[1], "Arsenal.set");
    EXPECT_TRUE(findEntry(folder.folders(), "Nova").found);
    EXPECT_EQ(state.cardList.names(), (std::vector<std::string>{"Atlas", "Nova", "Zeus"}));
}

TEST(SetInstall, CardListIsRefreshedOnlyAfterStartUpInThePreferredOrder)
{
    const struct {
        bool startupDone;
        bool alphOrder;
        std::vector<std::string> list;
    } cases[] = {
        {false, true, {}},
        {true, true, {"Atlas", "Zap"}},
        {true, false, {"Zap", "Atlas"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "StartupDone " << c.startupDone << ", AlphOrder " << c.alphOrder);
        ProgramFolder folder;
        folder.writeSet("Limited", {card("Atlas", "ISMech"), card("Zap", "Command")});
        AppState state = folder.state();
        state.StartupDone = c.startupDone;
        state.settings.AlphOrder = c.alphOrder;

        installSet(state, "Limited.set");

        EXPECT_EQ(state.cardList.names(), c.list);
    }
}

} // namespace
} // namespace strakon
