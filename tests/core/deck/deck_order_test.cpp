/*
 * Tests where deck entries go under each deck order: 'A' by name compared as bytes, 'T' in type
 * groups whose ends are kept in groupEnds, and 'M' where the user drops. insertPosition,
 * placeLoadedEntry, sortDeck, regroupDeck and moveEntry all read or change a deck's entries and
 * groupEnds, so the tests check both. typesOf builds the card lookup from a map of names to types.
 */
#include "core/deck/deck_order.h"

#include <gtest/gtest.h>

#include <map>

namespace strakon {
namespace {

using Entries = std::vector<std::string>;

// Cards by name with their types, for the by-type order.
CardLookup typesOf(std::map<std::string, std::string> types)
{
    // Names are found by exact, case-sensitive key; a missing name gives nullopt and a found one a
    // record with only Name and CardType set.
    return [types](const std::string& name) -> std::optional<CardRecord> {
        const auto it = types.find(name);
        if (it == types.end())
            return std::nullopt;
        CardRecord r;
        r.Name = name;
        r.CardType = it->second;
        return r;
    };
}

// Oddity has a type outside the groups, and apple is lower case, so byte order puts it after every
// capitalised name.
const CardLookup kTypes = typesOf({{"Atlas", "ISMech"}, {"Zeus", "ISMech"}, {"Kit Fox", "ClanMech"},
                                   {"Raid", "Mission"}, {"Ambush", "Mission"}, {"Support: Tactics", "Command"},
                                   {"Support: Assembly", "Command"}, {"Hover", "Vehicle"}, {"Toad", "Battle Armor"},
                                   {"apple", "Command"}, {"Oddity", "Gadget"}});

Deck deckOf(Entries entries)
{
    Deck d;
    d.entries = std::move(entries);
    return d;
}

TEST(DeckOrder, AlphabeticalInsertionComparesBytes)
{
    Deck d = deckOf({"1 - Zeus", "1 - apple"});
    // The fourth argument is the entry's type group. Entries compare by the name after the count,
    // so Atlas goes first at 0 and banana after apple at 2.
    EXPECT_EQ(0, insertPosition(d, 'A', "Atlas", 1, {}));
    EXPECT_EQ(1, insertPosition(d, 'A', "Zulu", 1, {})); // upper-case Z before lower-case a
    EXPECT_EQ(2, insertPosition(d, 'A', "banana", 0, {}));
}

TEST(DeckOrder, ByTypeInsertionAdvancesTheLaterGroupEnds)
{
    // Two Command cards, one ISMech, one Mission.
    Deck d = deckOf({"1 - Support: Assembly", "1 - Support: Tactics", "1 - Atlas", "1 - Raid"});
    // Each end is one past its group: Command 0 to 2, ISMech 2 to 3, three empty groups, Mission 3
    // to 4.
    d.groupEnds = {2, 3, 3, 3, 3, 4};
    // Kit Fox in group 2 goes at that group's end, 3, and every end from group 2 on moves up by
    // one.
    EXPECT_EQ(3, insertPosition(d, 'T', "Kit Fox", 2, {}));
    EXPECT_EQ((std::array<std::int32_t, 6>{2, 3, 4, 4, 4, 5}), d.groupEnds);
}

TEST(DeckOrder, FirstEntryAdvancesGroupEndsInEveryOrder)
{
    // Even in 'A' and 'M' the group ends move, so they match the list if the order later changes
    // to 'T'.
    for (char order : {'A', 'T', 'M'}) {
        Deck d;
        EXPECT_EQ(0, insertPosition(d, order, "Raid", 5, {}));
        EXPECT_EQ((std::array<std::int32_t, 6>{0, 0, 0, 0, 0, 1}), d.groupEnds) << order;
    }
}

TEST(DeckOrder, ManualInsertionAtTheDropOrTopForADoubleClick)
{
    Deck d = deckOf({"1 - Zeus", "1 - Atlas", "1 - Raid"});
    // The pair is a drop index and a double-click flag: a drop at 1 or at the end inserts there,
    // and a double-click ignores the index and inserts at 0.
    EXPECT_EQ(1, insertPosition(d, 'M', "Hover", 3, {1, false}));
    EXPECT_EQ(3, insertPosition(d, 'M', "Hover", 3, {3, false}));
    EXPECT_EQ(0, insertPosition(d, 'M', "Hover", 3, {2, true}));
}

TEST(DeckOrder, StaleGroupEndsStillGiveAPlaceInsideTheList)
{
    Deck d = deckOf({"1 - Zeus", "1 - Atlas"});
    // Ends beyond the two entries are held to the list's size, so the insertion lands at 2, not 9.
    d.groupEnds = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(2, insertPosition(d, 'T', "Raid", 5, {}));
    Deck loaded = deckOf({"1 - Zeus"});
    loaded.groupEnds = {7, 7, 7, 7, 7, 7};
    placeLoadedEntry(loaded, 'T', "2 - Raid", kTypes);
    EXPECT_EQ((Entries{"1 - Zeus", "2 - Raid"}), loaded.entries);
}

TEST(DeckOrder, LoadingPlacesEachEntryByTheOrder)
{
    // Oddity is of no known type; Ghost is not in the index.
    const Entries file = {"1 - Raid", "1 - Ghost", "2 - Zeus", "1 - Support: Tactics", "3 - Atlas", "1 - Oddity",
                          "1 - Hover"};
    // 'A' sorts by name, so Ghost and Oddity fall among the others. 'T' builds the groups in file
    // order within each, with Ghost and Oddity after every group, also in file order. 'M' keeps
    // the file's order.
    const struct {
        char order;
        Entries expected;
    } cases[] = {
        {'A', {"3 - Atlas", "1 - Ghost", "1 - Hover", "1 - Oddity", "1 - Raid", "1 - Support: Tactics", "2 - Zeus"}},
        {'T', {"1 - Support: Tactics", "2 - Zeus", "3 - Atlas", "1 - Hover", "1 - Raid", "1 - Ghost", "1 - Oddity"}},
        {'M', file},
    };
    for (const auto& c : cases) {
        Deck d;
        for (const std::string& e : file)
            placeLoadedEntry(d, c.order, e, kTypes);
        EXPECT_EQ(c.expected, d.entries) << c.order;
    }
}

TEST(DeckOrder, SortByTypeGivesGroupsInNameOrder)
{
    Deck d = deckOf({"1 - Raid", "1 - Zeus", "1 - Toad", "1 - Support: Tactics", "1 - Ambush", "1 - Atlas",
                     "1 - Kit Fox", "1 - Hover", "1 - Support: Assembly"});
    // Unlike loading, sortDeck also orders names within each group: Assembly before Tactics, Atlas
    // before Zeus, Ambush before Raid.
    sortDeck(d, 'T', kTypes);
    EXPECT_EQ((Entries{"1 - Support: Assembly", "1 - Support: Tactics", "1 - Atlas", "1 - Zeus", "1 - Kit Fox",
                       "1 - Hover", "1 - Toad", "1 - Ambush", "1 - Raid"}),
              d.entries);
    EXPECT_EQ((std::array<std::int32_t, 6>{2, 4, 5, 6, 7, 9}), d.groupEnds);
}

TEST(DeckOrder, RegroupByTypeKeepsTheOrderInsideGroups)
{
    Deck d = deckOf({"1 - Zeus", "1 - Raid", "1 - Atlas", "1 - Support: Tactics", "1 - Ambush"});
    // Regrouping by type keeps Zeus before Atlas and Raid before Ambush; 'M' leaves the list as it
    // is, and 'A' sorts it by name.
    regroupDeck(d, 'T', kTypes);
    EXPECT_EQ((Entries{"1 - Support: Tactics", "1 - Zeus", "1 - Atlas", "1 - Raid", "1 - Ambush"}), d.entries);
    regroupDeck(d, 'M', kTypes);
    EXPECT_EQ((Entries{"1 - Support: Tactics", "1 - Zeus", "1 - Atlas", "1 - Raid", "1 - Ambush"}), d.entries);
    regroupDeck(d, 'A', kTypes);
    EXPECT_EQ((Entries{"1 - Ambush", "1 - Atlas", "1 - Raid", "1 - Support: Tactics", "1 - Zeus"}), d.entries);
}

TEST(DeckOrder, DraggingReordersInManualOrderOnly)
{
    Deck d = deckOf({"1 - A", "1 - B", "1 - C"});
    // A drag is accepted only in manual order; 'A' returns false and leaves the entries alone.
    EXPECT_FALSE(moveEntry(d, 'A', 0, 2));
    EXPECT_TRUE(moveEntry(d, 'M', 0, 3)); // below the last entry: to the end
    EXPECT_EQ((Entries{"1 - B", "1 - C", "1 - A"}), d.entries);
    // Moving index 2 to 0 undoes the first move.
    EXPECT_TRUE(moveEntry(d, 'M', 2, 0));
    EXPECT_EQ((Entries{"1 - A", "1 - B", "1 - C"}), d.entries);
}

} // namespace
} // namespace strakon
