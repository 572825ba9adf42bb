/*
 * Tests fillCardList, which reads every index entry and its card and fills the state's card list.
 * The alphabetical order uses the state's collation function; the by-type order groups known card
 * kinds and leaves unknown kinds out. Each test builds a set file and an index with writeCatalogue
 * or by hand, and some also record progress events or a set file that is missing.
 */
#include "core/catalogue/card_list.h"

#include "core/io/file_error.h"
#include "support/program_folder.h"
#include "support/recording_progress.h"

#include <gtest/gtest.h>

#include <cctype>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;
using test::RecordingProgress;
using Names = std::vector<std::string>;

// A list control's locale-aware sorting: punctuation does not count, letter case neither. Unlike
// the index order, it puts "'Lucky' ..." among the L's.
int ignoringPunctuation(const std::string& a, const std::string& b)
{
    // Keeps only letters and digits before the caseless comparison. "'Lucky' Sven Harkin" becomes
    // "LuckySvenHarkin", which falls between "Elemental Point" and "Mad Cat".
    auto letters = [](const std::string& s) {
        std::string out;
        for (const char c : s)
            if (std::isalnum(static_cast<unsigned char>(c)))
                out += c;
        return out;
    };
    return caselessCompare(letters(a), letters(b));
}

// Writes the cards as one set file and an index over them (the cards are given in index order).
void writeCatalogue(const ProgramFolder& folder, const std::vector<CardRecord>& cards)
{
    folder.writeSet("Arsenal", cards);
    std::vector<CardIndexEntry> entries;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardIndexEntry e;
        e.Name = cards[i].Name;
        // Record numbers start at 1 because writeSet's default puts a version header before the
        // cards.
        e.insertSlot(0, "Arsenal", std::int32_t(i + 1));
        entries.push_back(e);
    }
    folder.writeIndex("2.00e", entries);
}

// "Blank" has an empty type and "Weird" has a type that is not one of the known ones. Both appear
// in the alphabetical list but are left out of the by-type list.
const std::vector<CardRecord> kCards{
    card("'Lucky' Sven Harkin", "Command"),
    card("Alpha Strike", "Mission", "Mission"),
    card("Atlas AS7-D", "ISMech", "ISMech-Inner Sphere"),
    card("Blank", ""),
    card("Convoy", "Vehicle", "Vehicle"),
    card("Elemental Point", "Battle Armor", "Battle Armor"),
    card("Mad Cat", "ClanMech", "ClanMech"),
    card("Quick Supply", "Command", "Command-Resource"),
    card("Weird", "Comand"),
};

TEST(CardList, FillsAlphabeticallyOrByTypeGroups)
{
    const struct {
        const char* what;
        CardListOrder order;
        Names expected;
    } cases[] = {
        // Every card, placed by the list's own collation.
        {"alphabetical", CardListOrder::Alphabetical,
         {"Alpha Strike", "Atlas AS7-D", "Blank", "Convoy", "Elemental Point", "'Lucky' Sven Harkin", "Mad Cat",
          "Quick Supply", "Weird"}},
        // Command (Resource included), ISMech, ClanMech, Vehicle, Battle Armor, Mission, each in index
        // order; unknown types left out.
        {"by type", CardListOrder::ByType,
         {"'Lucky' Sven Harkin", "Quick Supply", "Atlas AS7-D", "Mad Cat", "Convoy", "Elemental Point",
          "Alpha Strike"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        writeCatalogue(folder, kCards);
        AppState state = folder.state();
        state.collation = ignoringPunctuation;
        // A leftover name checks that a fill starts from an empty list.
        state.cardList.add("Stale");

        fillCardList(state, c.order);
        EXPECT_EQ(state.cardList.names(), c.expected);
        // A fill that lists cards selects the first one.
        EXPECT_EQ(state.cardList.selected, 0);

        fillCardList(state, c.order);
        EXPECT_EQ(state.cardList.names(), c.expected) << "a second fill replaces the first";
    }
}

TEST(CardList, CommandCardComesBeforeMissionWhateverTheNames)
{
    ProgramFolder folder;
    // Alphabetically "Aardvark Raid" would come first, but the Command group precedes the Mission
    // group.
    writeCatalogue(folder, {card("Aardvark Raid", "Mission", "Mission"), card("Zulu Orders", "Command")});
    AppState state = folder.state();

    fillCardList(state, CardListOrder::ByType);

    EXPECT_EQ(state.cardList.names(), (Names{"Zulu Orders", "Aardvark Raid"}));
}

TEST(CardList, IndexWithOnlyItsHeaderGivesAnEmptyListWithoutSelection)
{
    for (const auto order : {CardListOrder::Alphabetical, CardListOrder::ByType}) {
        ProgramFolder folder;
        folder.writeIndex("2.00e", {});
        AppState state = folder.state();
        state.cardList.add("Stale");
        state.cardList.selected = 0;
        RecordingProgress progress;
        state.progress = &progress;

        fillCardList(state, order);

        EXPECT_TRUE(state.cardList.empty());
        EXPECT_EQ(state.cardList.selected, -1);
        // The progress count is the index's record count with its header. Here that is 1, with no
        // steps since there are no entries.
        EXPECT_EQ(progress.events, (Names{"begin 1", "end"}));
    }
}

TEST(CardList, ProgressStepsOncePerEntryListedOrNot)
{
    ProgramFolder folder;
    writeCatalogue(folder, kCards);
    AppState state = folder.state();
    RecordingProgress progress;
    state.progress = &progress;

    fillCardList(state, CardListOrder::ByType);

    // Nine cards give ten records, "begin 10", then one step per entry, including the two
    // unknown-type cards that are not listed.
    Names expected{"begin 10"};
    expected.insert(expected.end(), kCards.size(), "step");
    expected.push_back("end");
    EXPECT_EQ(progress.events, expected);
}

// A set file gone from the Art folder ends the fill with its file error; the cards found before it
// stay in the list, in the list's order.
TEST(CardList, MissingSetFileKeepsTheCardsFoundBeforeIt)
{
    const struct {
        CardListOrder order;
        Names kept;
    } cases[] = {
        {CardListOrder::Alphabetical, {"Atlas AS7-D", "'Lucky' Sven Harkin"}},
        {CardListOrder::ByType, {"Atlas AS7-D", "'Lucky' Sven Harkin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order == CardListOrder::Alphabetical ? "alphabetical" : "by type");
        ProgramFolder folder;
        folder.writeSet("Arsenal", {card("'Lucky' Sven Harkin", "Mission"), card("Atlas AS7-D", "ISMech"),
                                    card("Zeus", "ISMech")});
        auto entry = [](const std::string& name, const std::string& set, std::int32_t record) {
            CardIndexEntry e;
            e.Name = name;
            e.insertSlot(0, set, record);
            return e;
        };
        // Banshee's set "Unbound" has no file, so reading it throws. Lucky and Atlas come before
        // it in index order and are kept, while Zeus after it is never reached.
        folder.writeIndex("2.00e", {entry("'Lucky' Sven Harkin", "Arsenal", 1), entry("Atlas AS7-D", "Arsenal", 2),
                                    entry("Banshee", "Unbound", 1), entry("Zeus", "Arsenal", 3)});
        AppState state = folder.state();
        state.collation = ignoringPunctuation;

        try {
            fillCardList(state, c.order);
            ADD_FAILURE() << "the fill read a set file that is not there";
        } catch (const FileError& e) {
            EXPECT_EQ(e.text(), "File not found");
        }
        // Both orders keep Atlas first: alphabetically it precedes "LuckySvenHarkin", and by type
        // its ISMech group comes before Lucky's Mission group.
        EXPECT_EQ(state.cardList.names(), c.kept);
        EXPECT_EQ(state.cardList.selected, -1); // a fill cut short shows no card
    }
}

} // namespace
} // namespace strakon
