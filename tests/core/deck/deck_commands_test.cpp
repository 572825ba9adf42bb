/*
 * Tests the deck commands (new, save, save as, open, exit and close) against a ProgramFolder with
 * a "Limited" set installed. The fixture swaps the dialogs for recorders. askYesNo logs each
 * question and its safe answer and returns yes, tell logs messages, and askSaveFile logs the
 * proposed name and returns savePath, where an empty savePath acts as a cancelled dialog. Tests
 * set those fields before a command to steer it. They then check the deck's flags, the caption and
 * the files on disk.
 */
#include "core/catalogue/set_install.h"
#include "core/deck/deck_commands.h"
#include "core/deck/deck_file.h"
#include "core/deck/deck_rules.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;

class DeckCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Raid", "Mission"), card("Zeus", "ISMech")});
        // Installing the set lets indexLookup find Atlas, Raid and Zeus.
        installSet(state, "Limited.set");
        dialogs.askYesNo = [this](const std::string& q, bool safeAnswer) {
            questions.push_back(q);
            safeAnswers.push_back(safeAnswer);
            return yes;
        };
        dialogs.tell = [this](const std::string& m) { told.push_back(m); };
        dialogs.askSaveFile = [this](const Path& proposal) -> std::optional<Path> {
            proposals.push_back(proposal);
            return savePath;
        };
    }

    void add(const std::string& name, int copies = 1)
    {
        const DeckRules rules{state.settings, state.bannedCards};
        // The lookup result is dereferenced, so only installed card names may be added. The rules
        // follow the current settings and banned list.
        addCopies(state.deck, rules, *indexLookup(state)(name), name, copies, {});
    }

    ProgramFolder dir;
    // dir is declared first, so it exists when state is taken from it.
    AppState state = dir.state();
    DeckDialogs dialogs;
    bool yes = true;
    std::optional<Path> savePath;
    std::vector<std::string> questions, told;
    std::vector<bool> safeAnswers;
    std::vector<Path> proposals;
};

TEST_F(DeckCommands, NewAsksOnlyWithChangesAndClearingTextIsAChange)
{
    // An unchanged deck is cleared without a question.
    EXPECT_TRUE(newDeck(state, dialogs));
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(state.deck.modified);
    EXPECT_EQ("Deck Builder", state.caption);

    state.deck.name = "Wolf Assault";
    state.deck.modified = true;
    yes = false;
    EXPECT_FALSE(newDeck(state, dialogs));
    EXPECT_EQ("Wolf Assault", state.deck.name);
    yes = true;
    // The deck had a name, so clearing it counts as a change and leaves modified set.
    EXPECT_TRUE(newDeck(state, dialogs));
    EXPECT_EQ((std::vector<std::string>{kNewDeckQuestion, kNewDeckQuestion}), questions);
    EXPECT_EQ("", state.deck.name);
    EXPECT_EQ(0, state.deck.affiliation);
    EXPECT_TRUE(state.deck.modified);
}

TEST_F(DeckCommands, SaveAsProposesTheDeckNameWhenItCanBeAFile)
{
    const Path folder = dir.folders().program;
    dir.writeBytes(dir.programFile("Existing.dkf"), {1, 2, 3});
    const struct {
        const char* name;
        const char* proposal;
    } cases[] = {{"", "newdeck.dkf"}, {"Wolf Assault", "Wolf Assault.dkf"}, {"a/b", "newdeck.dkf"},
                 {"what?", "newdeck.dkf"}, {"..", "newdeck.dkf"}, {"Existing", "Existing.dkf"}};
    for (const auto& c : cases)
        EXPECT_EQ(Path::fromNative(c.proposal), proposedDeckFileName(folder, c.name)) << c.name;
    // The deck name is the program's text; the file's name is the system's.
    EXPECT_EQ(Path::fromNative("M\xc3\xbcller.dkf"), proposedDeckFileName(folder, "M\xfcller"));
    // Proposing a name leaves the existing file's bytes untouched.
    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), dir.readBytes(dir.programFile("Existing.dkf")));
    EXPECT_FALSE(fileExists(dir.programFile("Wolf Assault.dkf")));
}

TEST_F(DeckCommands, SaveWritesOnlyAValidDeckAndBindsIt)
{
    add("Atlas", 6);
    state.settings.DCIRules = false;
    state.settings.DupMax = 6;
    // Seven copies exceed DupMax 6, so the save refuses, tells one message and writes nothing.
    state.deck.entries[0] = "7 - Atlas"; // as a file might hold it
    savePath = dir.programFile("mine.dkf");
    EXPECT_FALSE(saveDeck(state, dialogs));
    EXPECT_EQ(1u, told.size());
    EXPECT_FALSE(fileExists(*savePath));
    EXPECT_TRUE(state.deck.modified);

    state.deck.entries[0] = "6 - Atlas";
    state.deck.name = "Heavy";
    EXPECT_TRUE(saveDeck(state, dialogs));
    // The proposal comes from the deck name. The file is written to the returned savePath instead.
    EXPECT_EQ((std::vector<Path>{"Heavy.dkf"}), proposals);
    EXPECT_TRUE(fileExists(*savePath));
    EXPECT_TRUE(state.deck.hasFileName);
    EXPECT_FALSE(state.deck.modified);

    savePath.reset(); // a bound deck is written without asking
    state.deck.modified = true;
    EXPECT_TRUE(saveDeck(state, dialogs));
    EXPECT_EQ(1u, proposals.size());
    // Cancelling Save As also unbinds the deck from its file.
    EXPECT_FALSE(saveDeckAs(state, dialogs)); // cancelled
    EXPECT_FALSE(state.deck.hasFileName);
}

TEST_F(DeckCommands, AFailedWriteKeepsTheDeckChanged)
{
    add("Atlas");
    // The folder does not exist, so the write throws and both flags stay as they were.
    savePath = dir.programFile("no such folder/deck.dkf");
    EXPECT_THROW(saveDeck(state, dialogs), FileError);
    EXPECT_TRUE(state.deck.modified);
    EXPECT_FALSE(state.deck.hasFileName);
}

TEST_F(DeckCommands, OpenReadsSortsAndConvertsOlderFiles)
{
    add("Zeus", 2);
    add("Raid");
    add("Atlas");
    state.deck.name = "Mixed";
    const Path path = dir.programFile("mixed.dkf");
    writeDeckFile(path, state.deck);

    AppState other = dir.state();
    // 'T' orders by type: the two ISMech cards, Atlas then Zeus, come ahead of the Mission Raid.
    other.settings.DeckOrder = 'T';
    openDeck(other, path, true, dialogs);
    EXPECT_EQ((std::vector<std::string>{"1 - Atlas", "2 - Zeus", "1 - Raid"}), other.deck.entries);
    EXPECT_EQ("Deck Builder - Mixed", other.caption);
    EXPECT_TRUE(other.deck.hasFileName);
    EXPECT_FALSE(other.deck.modified);
}

TEST_F(DeckCommands, AnOlderFileIsConvertedInTheOrderItWasReadAndThenSorted)
{
    // The oldest layout: '*'-terminated fields, the entries in the order they were saved.
    std::string file = "v1.5*All (Generic)*Old*Bob*a*b*c*0*2*Zeus*Atlas*1*Raid*";
    for (int i = 0; i < 14; ++i)
        file += "0*";
    // The three entries are stored in the saved order Zeus, Raid, Atlas.
    file += "3*2 - Zeus*1 - Raid*1 - Atlas*0*0*";
    const Path path = dir.programFile("old.dkf");
    dir.writeBytes(path, std::vector<std::uint8_t>(file.begin(), file.end()));

    openDeck(state, path, true, dialogs);
    // The deck in memory is sorted after the conversion, here into name order.
    EXPECT_EQ((std::vector<std::string>{"1 - Atlas", "1 - Raid", "2 - Zeus"}), state.deck.entries);
    EXPECT_TRUE(told.empty());

    Deck written;
    // Reading the file back shows it was rewritten in the current version. Its entries keep the
    // read order, and Atlas and Zeus are listed as mechs.
    ASSERT_EQ(kCurrentDeckVersion, readDeckFile(path, written, 'M', indexLookup(state)).version);
    EXPECT_EQ((std::vector<std::string>{"2 - Zeus", "1 - Raid", "1 - Atlas"}), written.entries);
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Zeus"}), written.typeLists[MechCards]);
}

TEST_F(DeckCommands, ARefusedOrDamagedFileLeavesTheDeckAsItWas)
{
    add("Atlas");
    state.deck.modified = true;
    const Deck before = state.deck;
    const Path damaged = dir.programFile("damaged.dkf");
    dir.writeBytes(damaged, {6, 0, ' ', 0, 0, 0, 'v'});
    // A damaged file throws, and the deck keeps its entries and its modified flag.
    EXPECT_THROW(openDeck(state, damaged, true, dialogs), FileError);
    EXPECT_EQ(before.entries, state.deck.entries);
    EXPECT_TRUE(state.deck.modified);
}

// Only a file that is plainly one of the older layouts is converted, and its original stays beside
// it; a damaged tag is reported and the file left as it is.
TEST_F(DeckCommands, OnlyPlainOlderFilesAreConvertedAndTheOriginalIsKept)
{
    add("Zeus", 2);
    add("Atlas");
    state.deck.name = "Pair";
    state.deck.strategies = "Plan";
    const Path path = dir.programFile("pair.dkf");
    writeDeckFile(path, state.deck);
    // The freshly written bytes are kept to compare against after each open.
    auto bytes = dir.readBytes(path);

    // One changed byte of the tag: "v2.00e" becomes "v1.00e", whose layout would put the fields elsewhere.
    auto damaged = bytes;
    damaged[4 * 2 + 2] = '1';
    dir.writeBytes(path, damaged);
    AppState other = dir.state();
    // The damaged tag makes the open return false with one message. The file stays unchanged and
    // no .bak is made.
    EXPECT_FALSE(openDeck(other, path, true, dialogs));
    EXPECT_EQ(std::vector<std::string>{kDamagedDeckMessage}, told);
    EXPECT_EQ(damaged, dir.readBytes(path));
    EXPECT_FALSE(fileExists(path + ".bak"));
    EXPECT_FALSE(other.deck.hasFileName);

    // A tag of an older release whose fields read back as such is converted; the original is kept.
    told.clear();
    auto older = bytes;
    older[4 * 6 + 2] = 'a'; // "v2.00a": the same fields
    dir.writeBytes(path, older);
    EXPECT_TRUE(openDeck(other, path, true, dialogs));
    EXPECT_TRUE(told.empty());
    // The converted file ends identical to the freshly written one, and the original is kept
    // beside it.
    EXPECT_EQ(older, dir.readBytes(path + ".bak"));
    EXPECT_EQ(bytes, dir.readBytes(path));
}

TEST_F(DeckCommands, ExitAndCloseAskOnlyWithChanges)
{
    // With no changes, neither command asks anything and both let the program go on.
    EXPECT_TRUE(confirmExit(state, dialogs));
    EXPECT_TRUE(offerSaveOnClose(state, dialogs));
    EXPECT_TRUE(questions.empty());

    add("Atlas");
    yes = false;
    // Refusing the exit question keeps the program open.
    EXPECT_FALSE(confirmExit(state, dialogs));
    yes = true;
    savePath = dir.programFile("closing.dkf");
    // Saying yes to saving on close writes the deck to the returned path.
    EXPECT_TRUE(offerSaveOnClose(state, dialogs));
    EXPECT_EQ((std::vector<std::string>{kExitQuestion, kCloseQuestion}), questions);
    EXPECT_TRUE(fileExists(*savePath));
    // The answer that keeps the changes: staying, and saving before leaving.
    EXPECT_EQ((std::vector<bool>{false, true}), safeAnswers);
}

TEST_F(DeckCommands, CloseStaysOpenWhenTheSaveAskedForDidNotHappen)
{
    add("Atlas");
    yes = false; // leaving without saving
    // A no means leaving without saving, so the close goes ahead.
    EXPECT_TRUE(offerSaveOnClose(state, dialogs));

    yes = true;
    savePath.reset(); // the save dialog cancelled
    // Saving was asked for but the dialog was cancelled, so the close is stopped.
    EXPECT_FALSE(offerSaveOnClose(state, dialogs));
    state.settings.DupMax = 0; // the checks refuse the deck
    state.settings.DCIRules = false;
    savePath = dir.programFile("closing.dkf");
    // The checks refuse the deck, so nothing is written, one message is told and the close is
    // stopped.
    EXPECT_FALSE(offerSaveOnClose(state, dialogs));
    EXPECT_FALSE(fileExists(*savePath));
    EXPECT_TRUE(state.deck.modified);
    EXPECT_EQ(1u, told.size());
}

} // namespace
} // namespace strakon
