/*
 * Tests that CardSearch matches typed text against a card's name, keyword line and flavor lines
 * regardless of letter case, and returns positions into a caller's name list in that list's order.
 * The first test adds cards one by one and runs a table of typed texts against them. The second
 * builds a program folder with one set file and an index, filters missions out and fills the card
 * list. It then checks that the search covers only the listed cards, while the catalogue size
 * still counts every indexed card.
 */
#include "core/catalogue/card_search.h"

#include "core/catalogue/card_list.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::card;
using Positions = std::vector<std::size_t>;

// Sets the first and third flavor lines, leaving the second empty, and sets an author, so the
// table can show that text never joins across lines and that the author is not searched.
CardRecord withText(CardRecord c, const std::string& flavor1, const std::string& flavor3 = "")
{
    c.Flavor[0] = flavor1;
    c.Flavor[2] = flavor3;
    c.Author = "Illus. Mara Quill";
    return c;
}

TEST(CardSearch, NameKeywordLineAndCardTextMatchWhateverTheirCase)
{
    const std::vector<CardRecord> cards{
        card("Atlas AS7-D", "ISMech", "ISMech-Assault"),
        withText(card("Fire Storm", "Command"), "Every unit takes", "one point of damage."),
        withText(card("\xC9" "clair Raid", "Mission", "Mission-Jump"), "Strike first."),
        card("Zeus ZEU-6S", "ISMech", "ISMech-Heavy"),
    };
    CardSearch search;
    // The catalogue size comes from clear, not from the adds: 9 is reported later although only
    // four cards are added.
    search.clear(9);
    std::vector<std::string> names;
    for (const CardRecord& c : cards) {
        // Texts are kept under the card's name; names keeps the list order that find's positions
        // refer to.
        search.add(c.Name, c);
        names.push_back(c.Name);
    }
    const struct {
        const char* typed;
        Positions found;
    } cases[] = {
        {"", {0, 1, 2, 3}},           // no text: the whole list
        {"atlas", {0}},               // the name
        {"ZEU-6", {3}},               // letter case ignored
        {"assault", {0}},             // the keyword line
        {"POINT OF", {1}},            // the card text, any of its five lines
        {"isMech", {0, 3}},           // in the list's order
        {"\xE9" "clair", {2}},        // an accented capital matches its small letter
        {"takesone", {}},             // never across two lines
        {"quill", {}},                // the artist is not the card's text
        {"x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search.find(names, c.typed), c.found) << c.typed;
    EXPECT_EQ(search.catalogueCards(), 9u);
    // With no text kept for a name, the name alone is matched: "filled" lies inside "Unfilled
    // Name", giving position 0.
    EXPECT_EQ(search.find({"Unfilled Name"}, "filled"), Positions{0}) << "a name without a kept text";
}

TEST(CardSearch, AFillKeepsTheTextsOfTheCardsItListsAndTheCatalogueSize)
{
    test::ProgramFolder folder;
    folder.writeSet("Arsenal", {card("Atlas", "ISMech", "ISMech-Assault"), card("Raid", "Mission", "Mission-Assault")});
    std::vector<CardIndexEntry> entries(2);
    entries[0].Name = "Atlas";
    entries[0].insertSlot(0, "Arsenal", 1);
    entries[1].Name = "Raid";
    entries[1].insertSlot(0, "Arsenal", 2);
    folder.writeIndex("2.00e", entries);
    AppState state = folder.state();
    // Turning the mission filter off keeps Raid out of the list, so only Atlas is listed.
    state.filter.mission = false;

    fillCardList(state, CardListOrder::Alphabetical);

    EXPECT_EQ(state.cardList.names(), std::vector<std::string>{"Atlas"});
    // Only listed names are searched, so Raid's "Mission-Assault" cannot add a position; Atlas's
    // keyword line gives 0.
    EXPECT_EQ(state.cardSearch.find(state.cardList.names(), "ASSAULT"), Positions{0});
    EXPECT_EQ(state.cardSearch.catalogueCards(), 2u) << "hidden by the filter, still in the catalogue";
}

} // namespace
} // namespace strakon
