/*
 * Tests the rules that decide whether copies of a card may enter a deck: duplicate, deck size,
 * vehicle and Battle Armor, unique, banned and affiliation limits, each with its exact refusal
 * text. addCopies applies the rules and updates entries, counters and type lists; dropCardOnDeck
 * adds the question and message of a drop; removeCopies takes copies and their statistics back
 * out. The fixture builds its rules from its settings and banned list, which tests change
 * afterwards and expect the rules to follow.
 */
#include "core/deck/deck_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace strakon {
namespace {

using Entries = std::vector<std::string>;

// Affiliations fill Affiliation from index 0; the side defaults to a space, as on the Mission card
// that every affiliation below accepts.
CardRecord cardOf(const std::string& name, const std::string& type, char side = ' ', std::vector<std::string> affs = {})
{
    CardRecord c;
    c.Name = name;
    c.CardType = type;
    c.ISClan = side;
    for (std::size_t i = 0; i < affs.size(); ++i)
        c.Affiliation[i] = affs[i];
    return c;
}

class DeckRulesTest : public ::testing::Test {
protected:
    // The card's own name is passed, with the empty drop position.
    AddOutcome add(const CardRecord& card, int copies = 1)
    {
        return addCopies(deck, rules, card, card.Name, copies, {});
    }
    // nullopt when the copy is accepted, otherwise the refusal text.
    std::optional<std::string> refusalOf(const CardRecord& card) { return add(card).refusal; }

    // settings and banned are declared before rules, so they exist when rules is built from them.
    SettingsRecord settings = SettingsRecord::defaults();
    NameList banned{true};
    DeckRules rules{settings, banned};
    Deck deck;
};

TEST_F(DeckRulesTest, EveryRefusalInItsWords)
{
    const CardRecord atlas = cardOf("Atlas", "ISMech");
    const CardRecord hover = cardOf("Hover", "Vehicle");
    CardRecord unique = cardOf("Colonel Vosk", "Command");
    unique.Unique = true;

    // Six copies fill the default duplicate limit, so a seventh is refused.
    add(atlas, 6);
    EXPECT_EQ("     Your Deck already consists of 6 Atlas's.  If you want to have more, change the Max Duplicates "
              "setting under Options|Preferences!",
              refusalOf(atlas));

    deck = Deck();
    // A Support card takes 60 copies despite that limit and fills the 60-card deck, after which
    // any card is refused for size.
    add(cardOf("Support: Munitions", "Command"), 60);
    EXPECT_EQ("60 - Support: Munitions", deck.entries[0]); // Support cards pass the duplicate limit
    EXPECT_EQ("     Your Deck has already reached a maximum of 60 cards.  To up this limit, change the Max Deck Size "
              "setting under Options|Preferences!",
              refusalOf(atlas));

    deck = Deck();
    // Eight vehicles and two Battle Armor make ten, the combined limit, so the next vehicle is
    // refused.
    for (int i = 0; i < 8; ++i)
        add(cardOf("Hover " + std::to_string(i), "Vehicle"));
    add(cardOf("Toad", "Battle Armor"), 2);
    EXPECT_EQ("     Your Deck already conists of 10 Vehicle and/or Battle Armor cards.  To up this limit, change the "
              "setting under Options|Preferences!",
              refusalOf(hover));
    EXPECT_FALSE(refusalOf(cardOf("Raid", "Command"))); // other cards still come in

    deck = Deck();
    // Asking for three copies of a unique card adds one and still reports why the rest were
    // refused.
    const AddOutcome three = add(unique, 3);
    EXPECT_EQ(1, three.added);
    EXPECT_EQ("     Colonel Vosk is already in this deck.  You are only allowed one of each Unique.  You can change "
              "this setting under Options|Preferences!",
              three.refusal);

    banned.add("ATLAS"); // the banned list ignores letter case
    EXPECT_EQ("     Atlas is a banned card.  If you wish to allow banned cards in your Deck, change the settings "
              "under Options|Preferences!",
              refusalOf(atlas));
    // The rules see this later settings change, so Atlas is allowed again.
    settings.AllowBanned = true;
    EXPECT_FALSE(refusalOf(atlas));
}

TEST_F(DeckRulesTest, AffiliationRule)
{
    const CardRecord clan = cardOf("Kit Fox", "ClanMech", 'C', {"Clan Wolf"});
    const CardRecord genericIs = cardOf("Hunchback", "ISMech", 'I');
    const CardRecord kurita = cardOf("Panther", "ISMech", 'I', {"House Kurita"});
    const CardRecord neither = cardOf("Raid", "Mission");
    const CardRecord rasalhague = cardOf("Jarl", "Command", 'I', {"Rasalhague"});
    // The messages show 1 as Clan (Generic), 2 as Inner Sphere (Generic), 3 as Clan Ghost Bear, 8
    // as House Davion, 13 as Free Rasalhague Republic and 14 as St. Ives Compact. Kit Fox lists
    // Clan Wolf, so 7 accepts it while 3 refuses it. A card of neither side passes every
    // affiliation tried.
    const struct {
        int affiliation;
        const CardRecord& card;
        const char* refusal; // nullptr: accepted
    } cases[] = {
        {0, clan, nullptr},
        {1, genericIs, "     Hunchback is not permitted in a Clan (Generic) Deck!"},
        {2, clan, "     Kit Fox is not permitted in an Inner Sphere (Generic) Deck!"},
        {1, neither, nullptr},
        {2, neither, nullptr},
        {7, clan, nullptr},
        {3, clan, "     Kit Fox is not permitted in a Clan Ghost Bear Deck!"},
        {8, clan, "     Kit Fox is not permitted in a House Davion Deck!"},
        {8, genericIs, nullptr},
        {8, kurita, "     Panther is not permitted in a House Davion Deck!"},
        {9, kurita, nullptr},
        {10, neither, nullptr},
        {13, rasalhague, nullptr}, // the item text is compared, the message names it in full
        {14, rasalhague, "     Jarl is not permitted in a St. Ives Compact Deck!"},
        {13, kurita, "     Panther is not permitted in a Free Rasalhague Republic Deck!"},
    };
    for (const auto& c : cases) {
        const auto refusal = affiliationRefusal(c.affiliation, c.card, c.card.Name);
        EXPECT_EQ(c.refusal ? std::optional<std::string>(c.refusal) : std::nullopt, refusal)
            << c.affiliation << " " << c.card.Name;
    }
}

TEST_F(DeckRulesTest, ADropAsksForTheQuantityAndTellsTheRefusal)
{
    deck.affiliation = 8;
    std::vector<std::string> told;
    int asked = 0;
    int answer = 4;
    // The first function receives each message and the second returns the quantity asked for; both
    // write into locals here.
    const DropAnswers answers{[&](const std::string& m) { told.push_back(m); }, [&] { ++asked; return answer; }};

    // Five copies are offered, and the answer, 4, is what gets added.
    EXPECT_EQ(4, dropCardOnDeck(deck, rules, cardOf("Atlas", "ISMech", 'I'), "Atlas", 5, {}, answers));
    EXPECT_EQ((Entries{"4 - Atlas"}), deck.entries);
    EXPECT_TRUE(deck.modified);

    answer = 0;
    // An answer of 0 adds nothing and gives no message.
    EXPECT_EQ(0, dropCardOnDeck(deck, rules, cardOf("Atlas", "ISMech", 'I'), "Atlas", 5, {}, answers));

    // Refused by the affiliation: still asked, nothing added whatever the answer.
    answer = 3;
    // The affiliation refusal comes only after the question: asked reaches 3, and exactly one
    // message was given.
    EXPECT_EQ(0, dropCardOnDeck(deck, rules, cardOf("Kit Fox", "ClanMech", 'C'), "Kit Fox", 5, {}, answers));
    EXPECT_EQ(3, asked);
    EXPECT_EQ((std::vector<std::string>{"     Kit Fox is not permitted in a House Davion Deck!"}), told);
    EXPECT_EQ((Entries{"4 - Atlas"}), deck.entries);
}

TEST_F(DeckRulesTest, StatisticsFollowEachCopy)
{
    CardRecord munitions = cardOf("Ammo Dump", "Command");
    // Both resource types are M, so each copy counts twice toward MunitionsQty: 2 copies give 4,
    // while ResourceQty counts copies, 2.
    munitions.ResourceType = munitions.ResourceType2 = 'M';
    munitions.CardInfo = "Command-Resource";
    CardRecord mission = cardOf("Raid", "Mission");
    mission.Unique = true;
    CardRecord fastVehicle = cardOf("Hover", "Vehicle");
    fastVehicle.Speed = 'F';

    add(munitions, 2);
    add(mission);
    add(fastVehicle);
    EXPECT_EQ("4", deck.counters[MunitionsQty]);
    EXPECT_EQ("2", deck.counters[ResourceQty]);
    EXPECT_EQ("1", deck.counters[VFastQty]);
    // Total counts copies: 2 + 1 + 1 = 4.
    EXPECT_EQ("4", deck.counters[TotalQty]);
    EXPECT_EQ("1", deck.counters[UniqueQty]);
    EXPECT_EQ((Entries{"Raid"}), deck.typeLists[MissionCards]);

    const std::map<std::string, CardRecord> cards{{"Ammo Dump", munitions}, {"Raid", mission}, {"Hover", fastVehicle}};
    // map::at throws for an unknown name, so removals here may only name these three cards.
    const CardLookup lookup = [&](const std::string& n) -> std::optional<CardRecord> { return cards.at(n); };
    const int raid = deck.indexOfName("Raid");
    // Removing the only Raid empties its type list and takes it off the mission and unique counts.
    EXPECT_EQ(1, removeCopies(deck, 'A', raid, 1, lookup));
    EXPECT_EQ("0", deck.counters[MissionQty]);
    EXPECT_EQ("0", deck.counters[UniqueQty]);
    EXPECT_EQ("3", deck.counters[TotalQty]);
    EXPECT_TRUE(deck.typeLists[MissionCards].empty());

    // One Ammo Dump copy takes 2 off munitions, and its entry stays with one copy.
    EXPECT_EQ(1, removeCopies(deck, 'A', deck.indexOfName("Ammo Dump"), 1, lookup));
    EXPECT_EQ("2", deck.counters[MunitionsQty]);
    EXPECT_EQ("1 - Ammo Dump", deck.entries[std::size_t(deck.indexOfName("Ammo Dump"))]);
}

TEST_F(DeckRulesTest, AShiftDragRemovesAllOfASmallEntry)
{
    add(cardOf("Atlas", "ISMech"), 3);
    add(cardOf("Zeus", "ISMech"), 6);
    const CardLookup lookup = [](const std::string& n) -> std::optional<CardRecord> { return cardOf(n, "ISMech"); };
    // Asking for 5 of a 3-copy entry removes all 3 and the entry; the 6-copy Zeus keeps 1 after 5
    // go.
    EXPECT_EQ(3, removeCopies(deck, 'A', 0, 5, lookup));
    EXPECT_EQ((Entries{"6 - Zeus"}), deck.entries);
    EXPECT_EQ(5, removeCopies(deck, 'A', 0, 5, lookup));
    EXPECT_EQ((Entries{"1 - Zeus"}), deck.entries);
    // MechQty follows the removals: 3 + 6 - 3 - 5 = 1.
    EXPECT_EQ("1", deck.counters[MechQty]);
}

TEST_F(DeckRulesTest, ByTypeRemovalKeepsGroupEndsInsideTheList)
{
    // The setting, not an argument, makes add place entries by type.
    settings.DeckOrder = 'T';
    add(cardOf("Raid", "Mission"));
    add(cardOf("Atlas", "ISMech"));
    add(cardOf("Order", "Command"));
    EXPECT_EQ((Entries{"1 - Order", "1 - Atlas", "1 - Raid"}), deck.entries);
    const CardLookup lookup = [](const std::string& n) -> std::optional<CardRecord> {
        return cardOf(n, n == "Atlas" ? "ISMech" : n == "Raid" ? "Mission" : "Command");
    };
    removeCopies(deck, 'T', 1, 1, lookup);
    // Removing Atlas, the only ISMech, lowers every end from that group on: from 1, 2, 2, 2, 2, 3
    // to 1, 1, 1, 1, 1, 2.
    EXPECT_EQ((std::array<std::int32_t, 6>{1, 1, 1, 1, 1, 2}), deck.groupEnds);
    add(cardOf("Zeus", "ISMech"));
    // Zeus goes in at the ISMech group's end, between Order and Raid.
    EXPECT_EQ((Entries{"1 - Order", "1 - Zeus", "1 - Raid"}), deck.entries);
}

TEST_F(DeckRulesTest, ADoubleClickInManualOrderPutsANewEntryOnTop)
{
    settings.DeckOrder = 'M';
    add(cardOf("Atlas", "ISMech"));
    // The pair {1, true} is a double-click, so the new entry goes to the top, not to index 1.
    addCopies(deck, rules, cardOf("Zeus", "ISMech"), "Zeus", 1, {1, true});
    EXPECT_EQ((Entries{"1 - Zeus", "1 - Atlas"}), deck.entries);
}

} // namespace
} // namespace strakon
