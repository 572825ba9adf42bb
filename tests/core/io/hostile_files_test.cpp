// Files a hostile or careless hand left in the program folder: links where the program once put
// its temporary files, private files, read-only files. No write may follow such a link, widen a
// file's permissions or replace a file nobody may write.

#include "core/app/preferences.h"
#include "core/app/recent_decks.h"
#include "core/catalogue/custom_cards.h"
#include "core/catalogue/custom_install.h"
#include "core/catalogue/set_install.h"
#include "core/collection/collection.h"
#include "core/collection/trade_log.h"
#include "core/deck/banned_list.h"
#include "core/deck/deck_file.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include "support/file_checks.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace strakon {
namespace {

using test::card;
using test::kTrade;
using test::permissionsOf;
using test::ProgramFolder;

// A program folder with one of every file, and the writes that replace them.
class HostileFiles : public ::testing::Test {
protected:
    // Checks that each whole-file write refuses to write through links left at names once used for
    // temporary files, keeps a replaced file's permissions, and on a read-only file throws "File
    // access denied" without changing its bytes. SetUp installs Limited, writes an HTML style, a
    // trade, a banned list, a deck and a custom card file, and selects Limited in the set box. A
    // test that finds a target still missing runs its write once first. writes() pairs each write
    // with the name of the file it replaces and a lambda that runs it against the fixture's state,
    // and every test loops over that list.
    void SetUp() override
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Zeus", "ISMech")});
        dir.writeSet("Arsenal", {card("Bushwacker", "Mission")}, std::nullopt);
        installSet(state, "Limited.set");
        writeHtmlStyleFile(state.folders, HtmlStyleRecord{});
        appendTrade(state.folders, kTrade, TradeAnswer::Yes);
        NameList banned(true);
        includeBannedCard(state.folders, banned, "Atlas");
        writeDeckFile(dir.programFile("DECK.dkf"), Deck{});
        custom.ensureExists();
        custom.add(card("Nova", "ISMech"));
        state.setBox.add("Limited");
        state.setBox.selected = 0;
    }

    // A label for traces, the program-folder file the write replaces, and the write itself.
    struct Write {
        const char* what;
        const char* file;
        std::function<void()> run;
    };
    // The lambdas capture the fixture by reference, so the list is usable only while the fixture
    // lives.
    std::vector<Write> writes()
    {
        return {
            {"preferences", "settings.mbs", [&] { writeSettingsFile(state.folders, state.settings); }},
            {"HTML style", "html.mbs", [&] { writeHtmlStyleFile(state.folders, HtmlStyleRecord{}); }},
            {"set installation", "cards.mbd", [&] { installSet(state, "Arsenal.set"); }},
            {"rebuild", "cards.mbd", [&] { rebuildIndex(state); }},
            {"trade log", "trades.lst", [&] { appendTrade(state.folders, kTrade, TradeAnswer::No); }},
            {"banned list", "banned.crd", [&] {
                 NameList banned(true);
                 banned.add("Atlas");
                 removeBannedCard(state.folders, banned, 0);
             }},
            {"deck", "DECK.dkf", [&] { writeDeckFile(dir.programFile("DECK.dkf"), Deck{}); }},
            {"custom card file", "Mine.dbc", [&] { custom.add(card("Zeta", "ISMech")); }},
            {"custom merge", "Custom.dbc", [&] { mergeCustomFiles(state.folders, {custom.path()}); }},
            {"recent decks", "recent.mbs", [&] { rememberRecentDeck(state.folders, dir.programFile("DECK.dkf")); }},
        };
    }

    // dir is declared first, so it is built before state and custom, which are made from it.
    ProgramFolder dir;
    AppState state = dir.state();
    CustomCardFile custom{dir.programFile("Mine.dbc")};
};

bool isLink(const Path& path)
{
    struct stat st {};
    // lstat looks at the link itself, not at what it points to.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

TEST_F(HostileFiles, LinksAtTheOldTemporaryNamesAreNeverWrittenThrough)
{
    ProgramFolder elsewhere;
    const Path outside = elsewhere.programFile("private.txt");
    const std::vector<std::uint8_t> secret{'s', 'e', 'c', 'r', 'e', 't'};
    elsewhere.writeBytes(outside, secret);
    // A link at each name leads to a file in another folder.
    for (const char* name : {"temp.mbs", "temp.htm", "temp.mbd", "new.lst", "temp.crd", "temp.dbc", "temp.dsc",
                             "temp.rec", "DECK.dkf.tmp", "Mine.dbc.tmp", "rebuild.mbd"})
        ASSERT_EQ(0, ::symlink(outside.c_str(), dir.programFile(name).c_str())) << name;

    for (const Write& w : writes()) {
        SCOPED_TRACE(w.what);
        w.run();
        // The outside file keeps its bytes, and the target is a real file, not the link.
        EXPECT_EQ(secret, elsewhere.readBytes(outside));
        EXPECT_FALSE(isLink(dir.programFile(w.file)));
    }
}

TEST_F(HostileFiles, AReplacedFileKeepsItsPermissions)
{
    for (const Write& w : writes()) {
        SCOPED_TRACE(w.what);
        if (!fileExists(dir.programFile(w.file)))
            w.run(); // made with the usual permissions first
        ::chmod(dir.programFile(w.file).c_str(), 0600);
        w.run();
        // The write keeps 0600 instead of giving the file new permissions.
        EXPECT_EQ(0600u, permissionsOf(dir.programFile(w.file)));
    }
}

TEST_F(HostileFiles, AFileWithoutWritePermissionIsNeverWritten)
{
    for (const Write& w : writes()) {
        SCOPED_TRACE(w.what);
        if (!fileExists(dir.programFile(w.file)))
            w.run();
        const Path file = dir.programFile(w.file);
        ::chmod(file.c_str(), 0444);
        const auto before = dir.readBytes(file);
        // The write must throw, and a write that returns counts as a failure.
        try {
            w.run();
            ADD_FAILURE() << "written";
        } catch (const FileError& e) {
            EXPECT_EQ("File access denied", e.text());
        }
        // The file keeps its bytes. Its permission is then restored, so a later entry for the same
        // file, such as rebuild after set installation, can run.
        EXPECT_EQ(before, dir.readBytes(file));
        ::chmod(file.c_str(), 0644);
    }
    // Writes of single records refuse alike.
    addUser(state, "Kim");
    ::chmod(dir.programFile("Kim.usf").c_str(), 0444);
    // A read-only user file also refuses setAllCollected, which writes single records.
    EXPECT_THROW(setAllCollected(state.folders, "Kim", "Limited", true, [](const std::string&) { return true; }), FileError);
    ::chmod(dir.programFile("banned.crd").c_str(), 0444);
    NameList banned(true);
    // A read-only banned list refuses a new name.
    EXPECT_THROW(includeBannedCard(state.folders, banned, "Zeus"), FileError);
}

} // namespace
} // namespace strakon
