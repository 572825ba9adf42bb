/*
 * Tests the plain-text deck list. parseDeckListLine splits one line into copies and name, and
 * importDeckList adds each line of a text through the deck rules into the AppState's deck.
 * importSummary words the refused lines. writeDeckListFile, deckListText and readDeckListFile
 * cover export and reading from disk. The import fixture installs a small set, so names resolve
 * against a real card index.
 */
#include "core/deck/deck_list.h"

#include "core/catalogue/set_install.h"
#include "core/io/file_error.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;
using Lines = std::vector<std::string>;

TEST(DeckListLine, CountsAndNames)
{
    // A leading count is taken only when white space follows it, with an optional x or X.
    // Otherwise the whole trimmed line is the name with one copy, as with "4xToad Point", "4", a
    // negative or an oversized number.
    const struct {
        const char* line;
        int copies;
        const char* name;
    } cases[] = {
        {"4 Toad Point", 4, "Toad Point"},
        {"4x Toad Point", 4, "Toad Point"},
        {"4X Toad Point", 4, "Toad Point"},
        {"Toad Point", 1, "Toad Point"},
        {" \t12x\t Toad Point \r", 12, "Toad Point"},
        {"4\xA0Toad Point", 4, "Toad Point"}, // a no-break space, as web pages have them
        {"0 Toad Point", 0, "Toad Point"},
        {"3rd Battalion Muster", 1, "3rd Battalion Muster"},
        {"2 3rd Battalion Muster", 2, "3rd Battalion Muster"},
        {"4xToad Point", 1, "4xToad Point"},
        {"4", 1, "4"},
        {"-2 Toad Point", 1, "-2 Toad Point"},
        {"99999999999 Toad Point", 1, "99999999999 Toad Point"}, // no count of any deck
    };
    for (const auto& c : cases) {
        const auto line = parseDeckListLine(c.line);
        ASSERT_TRUE(line) << c.line;
        EXPECT_EQ(c.copies, line->copies) << c.line;
        EXPECT_EQ(c.name, line->name) << c.line;
    }
    // Lines holding only white space give no line at all.
    for (const char* blank : {"", "   ", " \t\r"})
        EXPECT_FALSE(parseDeckListLine(blank)) << '"' << blank << '"';
}

class DeckListImportTest : public ::testing::Test {
protected:
    // Colonel Vosk is unique and Koshi is a Clan card, so the import can hit the unique and
    // affiliation refusals.
    void SetUp() override
    {
        CardRecord vosk = card("Colonel Vosk");
        vosk.Unique = true;
        CardRecord koshi = card("Koshi", "ClanMech");
        koshi.ISClan = 'C';
        dir.writeSet("Limited", {card("3rd Battalion Muster"), card("Atlas", "ISMech"), vosk,
                                 card("J\xE4ger Squad", "Battle Armor"), koshi, card("Raid", "Mission")});
        installSet(state, "Limited.set");
    }

    ProgramFolder dir;
    AppState state = dir.state();
};

TEST_F(DeckListImportTest, AddsThroughTheRulesAndSummarisesWhatItRefused)
{
    state.deck.affiliation = 8; // House Davion
    const DeckListImport import = importDeckList(state,
                                                 "4 atlas\r\n"
                                                 "\r\n"
                                                 "2x Colonel Vosk\n"
                                                 "Koshi\n"
                                                 "Toad Pont\n"
                                                 "Atlas \xE2\x98\x85\n" // a star, which no card name has
                                                 "8 Atlas\n"
                                                 "1 j\xC3\xA4ger squad");
    // Atlas appears once: the later Atlas line adds to the existing entry, and 4 + 2 reaches the
    // duplicate limit of 6.
    EXPECT_EQ((Lines{"6 - Atlas", "1 - Colonel Vosk", "1 - J\xE4ger Squad"}), state.deck.entries);
    // added counts copies, not lines: 4 Atlas, 1 Vosk, 2 more Atlas and 1 squad.
    EXPECT_EQ(4 + 1 + 2 + 1, import.added);
    EXPECT_TRUE(state.deck.modified);
    // Only refused or partly refused lines are listed, and a line holding characters no card name
    // has is not quoted back.
    EXPECT_EQ((Lines{
                  "     Line 3, \"2x Colonel Vosk\": 1 of 2 added.  Colonel Vosk is already in this deck.  You are only "
                  "allowed one of each Unique.  You can change this setting under Options|Preferences!",
                  "     Line 4, \"Koshi\": not added.  Koshi is not permitted in a House Davion Deck!",
                  "     Line 5, \"Toad Pont\": not recognised as a card.",
                  "     Line 6: not recognised as a card; it holds characters no card name has.",
                  "     Line 7, \"8 Atlas\": 2 of 8 added.  Your Deck already consists of 6 Atlas's.  If you want to "
                  "have more, change the Max Duplicates setting under Options|Preferences!",
              }),
              importSummary(import));
}

TEST_F(DeckListImportTest, ExportWritesUtf8InDeckOrderWithFullCounts)
{
    Deck deck;
    // The one-byte letter is written as two UTF-8 bytes, and the count 112 is written in full.
    deck.entries = {"2 - Raid", "112 - J\xE4ger Squad", "1 - 3rd Battalion Muster"};
    const Path file = dir.programFile("deck.txt");
    // A longer file is written first, so an export that did not truncate would leave x's behind.
    dir.writeBytes(file, std::vector<std::uint8_t>(500, 'x')); // replaced whole
    writeDeckListFile(file, deck);
    const std::vector<std::uint8_t> bytes = dir.readBytes(file);
    EXPECT_EQ("2 Raid\n112 J\xC3\xA4ger Squad\n1 3rd Battalion Muster\n", std::string(bytes.begin(), bytes.end()));
}

TEST_F(DeckListImportTest, AnExportedListImportsAsTheSameDeck)
{
    state.settings.DeckOrder = 'M'; // the list's order is the deck's
    importDeckList(state, "2 Raid\n5 J\xC3\xA4ger Squad\n3rd Battalion Muster\n3 Atlas\nColonel Vosk\n");
    ASSERT_EQ((Lines{"2 - Raid", "5 - J\xE4ger Squad", "1 - 3rd Battalion Muster", "3 - Atlas", "1 - Colonel Vosk"}),
              state.deck.entries);

    // A fresh state from the same folder imports the first deck's exported text and must end with
    // the same entries, counters and type lists, with nothing refused.
    AppState again = dir.state();
    again.settings.DeckOrder = 'M';
    const DeckListImport import = importDeckList(again, deckListText(state.deck));
    EXPECT_TRUE(import.refused.empty());
    EXPECT_EQ(state.deck.entries, again.deck.entries);
    EXPECT_EQ(state.deck.counters, again.deck.counters);
    EXPECT_EQ(state.deck.typeLists, again.deck.typeLists);
}

TEST_F(DeckListImportTest, FilesThatCannotBeReadOrAreNoDeckList)
{
    EXPECT_THROW(readDeckListFile(dir.programFile("missing.txt")), FileError);
    const Path huge = dir.programFile("huge.txt");
    // One byte over kMaxDeckListBytes is refused even though every byte is a line break.
    dir.writeBytes(huge, std::vector<std::uint8_t>(std::size_t(kMaxDeckListBytes) + 1, '\n'));
    EXPECT_THROW(readDeckListFile(huge), FileError);
    // The mark some editors put first is no part of the first line.
    importDeckList(state, "\xEF\xBB\xBF" "Atlas");
    EXPECT_EQ((Lines{"1 - Atlas"}), state.deck.entries);
}

} // namespace
} // namespace strakon
