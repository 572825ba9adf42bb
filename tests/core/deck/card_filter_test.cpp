/*
 * Tests the card filter in two ways: directly on card records through passesRecordTests, and
 * through fillCardList, which applies the filter to a catalogue written on disk. The Catalogue and
 * Trading fixtures write set files, an index and a user file into a ProgramFolder before taking an
 * AppState from it. The files therefore exist before state() reads them. Each case starts from a
 * default filter or a fresh fixture and changes only the fields under test, then compares the
 * names that pass. Names come in input order from passing and in alphabetical order from listed.
 */
#include "core/deck/card_filter.h"

#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/io/file_error.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace strakon {
namespace {

using test::card;
using test::collected;
using test::delineator;
using test::ProgramFolder;
using Names = std::vector<std::string>;

// Slots are numbered 0, 1, … in the order given. The number paired with each set name is where the
// card's record sits in that set's file, with a version header counted as the first record, as
// both fixtures show.
CardIndexEntry entry(const std::string& name, std::vector<std::pair<std::string, std::int32_t>> slots)
{
    CardIndexEntry e;
    e.Name = name;
    for (std::size_t i = 0; i < slots.size(); ++i)
        e.insertSlot(int(i), slots[i].first, slots[i].second);
    return e;
}

// Takes the record by value and returns the changed copy, so a card can be given a rarity inline
// inside a set list.
CardRecord withRarity(CardRecord c, const std::string& rarity)
{
    c.Rarity = rarity;
    return c;
}

// The names of the cards whose record passes the filter.
Names passing(const CardFilter& filter, const std::vector<CardRecord>& cards)
{
    Names names;
    // Keeps the order of the input vector, so expected names follow that order and not the
    // alphabet.
    for (const CardRecord& c : cards)
        if (passesRecordTests(filter, c))
            names.push_back(c.Name);
    return names;
}

Names listed(AppState& state)
{
    // Refills the list on every call, so the result reflects whatever filter, set ticks and files
    // the state holds at that moment.
    fillCardList(state, CardListOrder::Alphabetical);
    return state.cardList.names();
}

// Two sets with a version header, a card printed in both, and a card that exists only in
// "Custom" and "Unlimited"; the set list holds both sets, ticked, as after start-up.
struct Catalogue {
    Catalogue()
    {
        // "Rare Once" is Rare in Limited but Vital in Arsenal, while "Rare Everywhere" is Rare in
        // both. The rarity cases rely on this difference.
        folder.writeSet("Limited", {withRarity(card("Rare Everywhere"), "Rare"), withRarity(card("Rare Once"), "Rare"),
                                    card("Unlimited Only")});
        folder.writeSet("Arsenal", {withRarity(card("Arsenal Only"), "Uncommon"),
                                    withRarity(card("Rare Everywhere"), "Rare"), withRarity(card("Rare Once"), "Vital")});
        // The Custom printing is one encoded record with no header, written straight to
        // Custom.dbc. That is why its index slot below points at position 0.
        CardRecord custom = withRarity(card("Unlimited Only"), "Rare");
        custom.SetName = "Custom";
        const auto bytes = custom.encode();
        folder.writeBytes(folder.programFile("Custom.dbc"), {bytes.begin(), bytes.end()});
        folder.writeIndex("2.00e", {
            entry("Arsenal Only", {{"Arsenal", 1}}),
            entry("Rare Everywhere", {{"Limited", 1}, {"Arsenal", 2}}),
            entry("Rare Once", {{"Limited", 2}, {"Arsenal", 3}}),
            entry("Unlimited Only", {{"Custom", 0}, {"Unlimited", 3}}),
        });
        // The state is taken only after every file is written. Ticking both sets leaves the
        // defaults hiding nothing.
        state = folder.state();
        state.setFilter.add("Limited", true);
        state.setFilter.add("Arsenal", true);
    }
    ProgramFolder folder;
    AppState state;
};

TEST(CardFilter, DefaultsListEveryCard)
{
    Catalogue c;
    EXPECT_EQ(listed(c.state), (Names{"Arsenal Only", "Rare Everywhere", "Rare Once", "Unlimited Only"}));

    // Every kind of record passes the record tests too, odd codes and texts included.
    CardRecord odd = card("Odd", "Comand");
    odd.ISClan = 'X';
    odd.ResourceType = 'Z';
    odd.Affiliation = {"Nova Cat", "", ""};
    CardRecord clan = card("Clan", "ClanMech");
    clan.ISClan = 'C';
    clan.ResourceType = 'M';
    clan.Affiliation = {"Clan Wolf", "Clan Jade Falcon", ""};
    CardRecord generic = card("Generic", "Mission");
    // No cost range is ticked by default, so even a cost of 100 passes.
    generic.Cost = 100;
    EXPECT_EQ(passing(CardFilter{}, {odd, clan, generic}), (Names{"Odd", "Clan", "Generic"}));
}

TEST(CardFilter, NarrowsOnceAnythingDiffersFromHowItStarts)
{
    CheckList sets;
    sets.add("Limited", true);
    // A default filter with every listed set ticked narrows nothing.
    EXPECT_FALSE(filterNarrows(CardFilter{}, sets));
    CardFilter andWithoutKeywords;
    andWithoutKeywords.keywordMode = KeywordMode::And; // passes every card
    EXPECT_FALSE(filterNarrows(andWithoutKeywords, sets));

    // Each change is applied to a fresh default filter, so each entry proves that this one
    // difference alone makes filterNarrows true.
    const std::pair<const char*, std::function<void(CardFilter&)>> changes[] = {
        {"trade only", [](CardFilter& f) { f.tradeOnly = true; }},
        {"a type", [](CardFilter& f) { f.vehicle = false; }},
        {"asset mode", [](CardFilter& f) { f.assetMode = true; }},
        {"an asset box, also outside asset mode", [](CardFilter& f) { f.asset(Asset::Politics) = false; }},
        {"an affiliation", [](CardFilter& f) { f.affiliations.setChecked("Kurita", false); }},
        {"a rarity", [](CardFilter& f) { f.vital = false; }},
        {"keywords", [](CardFilter& f) { f.keywords = "ECM"; }},
        {"Or without keywords", [](CardFilter& f) { f.keywordMode = KeywordMode::Or; }},
        {"a cost range", [](CardFilter& f) { f.cost(CostKind::Tactics).ticked = true; }},
    };
    for (const auto& [what, change] : changes) {
        CardFilter f;
        change(f);
        EXPECT_TRUE(filterNarrows(f, sets)) << what;
    }
    // A filter left at its defaults still narrows once any set in the list is unticked.
    sets.setChecked("Limited", false);
    EXPECT_TRUE(filterNarrows(CardFilter{}, sets)) << "a set";
}

TEST(CardFilter, SetsAndRaritiesLookAtEveryPrintingButCustomAndUnlimited)
{
    const struct {
        const char* what;
        std::function<void(AppState&)> change;
        Names expected;
    } cases[] = {
        {"Arsenal unticked: a card printed elsewhere too stays",
         [](AppState& s) { s.setFilter.setChecked("Arsenal", false); },
         {"Rare Everywhere", "Rare Once", "Unlimited Only"}},
        {"every set and rarity unticked: only the Custom and Unlimited card is left",
         [](AppState& s) {
             s.setFilter.checkAll(false);
             // With every set and rarity off, only the printings outside the set list can still
             // let a card through.
             s.filter.rare = s.filter.uncommon = s.filter.common = s.filter.vital = false;
         },
         {"Unlimited Only"}},
        {"Rare unticked: hidden only when every printing is Rare",
         [](AppState& s) { s.filter.rare = false; },
         {"Arsenal Only", "Rare Once", "Unlimited Only"}},
        {"Rare unticked and Arsenal's Vital printing unticked",
         [](AppState& s) {
             // Rare Once has a Rare printing in Limited and a Vital printing in Arsenal. With both
             // boxes off, neither printing passes, so the card goes.
             s.filter.rare = false;
             s.filter.vital = false;
         },
         {"Arsenal Only", "Unlimited Only"}},
        // A set the list does not hold cannot be unticked, so its printings pass.
        {"a set missing from the list passes",
         [](AppState& s) {
             // Arsenal is no longer in the list. Arsenal Only, Rare Everywhere and Rare Once pass
             // through their Arsenal printings, and Unlimited Only passes through Custom.
             s.setFilter.clear();
             s.setFilter.add("Limited", false);
         },
         {"Arsenal Only", "Rare Everywhere", "Rare Once", "Unlimited Only"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Catalogue for each case keeps one case's changes out of the next.
        Catalogue cat;
        c.change(cat.state);
        EXPECT_EQ(listed(cat.state), c.expected);
    }
}

TEST(CardFilter, EntryTestsRunBeforeTheRecordIsRead)
{
    Catalogue c;
    // The fill reads this new index from disk. Only Arsenal Only is left of the earlier cards.
    // "Vanished" has no set file at all.
    c.folder.writeIndex("2.00e", {entry("Arsenal Only", {{"Arsenal", 1}}), entry("Gone", {{"Vanished", 1}})});
    c.state.setFilter.add("Vanished", false);
    EXPECT_EQ(listed(c.state), Names{"Arsenal Only"}) << "an unticked set's file is never opened";

    // A printing that must be read for its rarity ends the fill with the file's error.
    c.state.setFilter.setChecked("Vanished", true);
    // With Rare off, the rarity of every printing must be read, so the fill has to open Vanished's
    // missing file.
    c.state.filter.rare = false;
    try {
        fillCardList(c.state, CardListOrder::Alphabetical);
        ADD_FAILURE() << "the fill read a set file that is not there";
    } catch (const FileError& e) {
        EXPECT_EQ(e.text(), "File not found");
    }
    // The card taken before the failing entry stays in the list; the error does not empty it.
    EXPECT_EQ(c.state.cardList.names(), Names{"Arsenal Only"});
}

// The two codes are the card's first and second resource codes. The second defaults to a blank.
CardRecord resourced(const std::string& name, const std::string& type, char code, char code2 = ' ')
{
    CardRecord c = card(name, type);
    c.ResourceType = code;
    c.ResourceType2 = code2;
    return c;
}

TEST(CardFilter, TypesAndAssets)
{
    // Orders and Mad Cat have no code, and Point's first code is 'X', a code that none of the
    // asset cases below names.
    const std::vector<CardRecord> cards{
        resourced("Orders", "Command", ' '),     resourced("Supply", "Command", 'A'),
        resourced("Atlas", "ISMech", 'M'),       resourced("Mad Cat", "ClanMech", ' '),
        resourced("Convoy", "Vehicle", 'L', 'M'), resourced("Raid", "Mission", 'T', 'A'),
        resourced("Point", "Battle Armor", 'X', 'P'),
    };
    const struct {
        const char* what;
        std::function<void(CardFilter&)> change;
        Names expected;
    } cases[] = {
        {"BattleMech unticked: ISMech and ClanMech go", [](CardFilter& f) { f.battleMech = false; },
         {"Orders", "Supply", "Convoy", "Raid", "Point"}},
        {"Command and Battle Armor unticked",
         [](CardFilter& f) {
             f.command = false;
             f.battleArmor = false;
         },
         {"Atlas", "Mad Cat", "Convoy", "Raid"}},
        {"asset mode with only Munitions: code 'M' in either place, whatever the type boxes",
         [](CardFilter& f) {
             f.assetMode = true;
             f.assets = {false, false, true, false, false};
             // BattleMech and Vehicle are unticked, yet Atlas and Convoy pass on their 'M' code.
             // Mad Cat has no code and goes.
             f.battleMech = f.vehicle = false;
         },
         {"Atlas", "Convoy"}},
        // Without asset mode the asset boxes still decide by the first listed code, then the second.
        {"Munitions unticked: Atlas goes, Convoy stays by its Logistics",
         [](CardFilter& f) { f.asset(Asset::Munitions) = false; },
         {"Orders", "Supply", "Mad Cat", "Convoy", "Raid", "Point"}},
        {"Tactics and Politics unticked: the second code decides after an unticked first",
         [](CardFilter& f) {
             // Raid's first code 'T' is unticked, so its second code 'A' decides and keeps it.
             // Point's 'X' is passed over for its second code 'P', which is unticked, so Point
             // goes.
             f.asset(Asset::Tactics) = false;
             f.asset(Asset::Politics) = false;
         },
         {"Orders", "Supply", "Atlas", "Mad Cat", "Convoy", "Raid"}},
        {"Logistics and Munitions unticked: Convoy's second code decides too",
         [](CardFilter& f) {
             // Convoy's first code 'L' and second code 'M' are both unticked, so it goes along
             // with Atlas.
             f.asset(Asset::Logistics) = false;
             f.asset(Asset::Munitions) = false;
         },
         {"Orders", "Supply", "Mad Cat", "Raid", "Point"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CardFilter f;
        c.change(f);
        EXPECT_EQ(passing(f, cards), c.expected);
    }
}

CardRecord affiliated(const std::string& name, char isClan, std::array<std::string, 3> affiliations)
{
    CardRecord c = card(name);
    c.ISClan = isClan;
    c.Affiliation = affiliations;
    return c;
}

TEST(CardFilter, Affiliations)
{
    const std::vector<CardRecord> cards{
        affiliated("Wolf Card", 'C', {"Clan Wolf", "", ""}),
        affiliated("Dragoons", 'I', {"Wolf's Dragoons", "", ""}),
        affiliated("Davion Kurita", 'I', {"House Davion", "Wolf's Dragoons", "House Kurita"}),
        affiliated("Generic", ' ', {"", "", ""}),
        affiliated("Clan Generic", 'C', {"", "", ""}),
        affiliated("Blank With Faction", ' ', {"House Davion", "", ""}),
        affiliated("Nova Cat", 'C', {"Clan Nova Cat", "", ""}),
        affiliated("Rasalhague", 'I', {"Rasalhague", "", ""}),
    };
    // Box names are not card texts. Unticking "Wolf" hides only the Clan Wolf card, while the
    // Wolf's Dragoons card goes with "Inner Sphere Generic". Davion Kurita survives that case
    // through its House Davion.
    const struct {
        std::vector<const char*> unticked;
        Names expected;
    } cases[] = {
        {{"Wolf"}, {"Dragoons", "Davion Kurita", "Generic", "Clan Generic", "Blank With Faction", "Nova Cat", "Rasalhague"}},
        {{"Inner Sphere Generic"}, {"Wolf Card", "Davion Kurita", "Generic", "Clan Generic", "Blank With Faction", "Nova Cat", "Rasalhague"}},
        // House Kurita, moved up past the dropped Dragoons, still counts.
        {{"Davion"}, {"Wolf Card", "Dragoons", "Davion Kurita", "Generic", "Clan Generic", "Blank With Faction", "Nova Cat", "Rasalhague"}},
        {{"Davion", "Kurita"}, {"Wolf Card", "Dragoons", "Generic", "Clan Generic", "Blank With Faction", "Nova Cat", "Rasalhague"}},
        {{"Generic", "Clan Generic", "Rasalhague"}, {"Wolf Card", "Dragoons", "Davion Kurita", "Blank With Faction", "Nova Cat"}},
    };
    for (const auto& c : cases) {
        // Each case is traced by its first unticked box.
        SCOPED_TRACE(c.unticked.front());
        CardFilter f;
        // Each case starts from a default filter with every box ticked and unticks only the named
        // boxes.
        for (const char* item : c.unticked)
            f.affiliations.setChecked(item, false);
        EXPECT_EQ(passing(f, cards), c.expected);
    }
}

TEST(CardFilter, KeywordsSplitAtCommasAndCombineByAndOrOrTheLastOne)
{
    CardRecord c3 = card("Sniper");
    // Keywords are looked for in the card info, the flavour texts and the author. The case is
    // ignored, so "c3" in the author matches "C3".
    c3.CardInfo = "ISMech - C3 Slave";
    CardRecord ecm = card("Raven");
    ecm.Flavor[2] = "Carries an ECM suite.";
    CardRecord both = card("Command Post");
    both.Author = "c3 and ecm fan";
    CardRecord atStart = card("ECM Pod"); // "ECM" with no blank before it
    CardRecord none = card("Plain");
    const std::vector<CardRecord> cards{c3, ecm, both, atStart, none};

    // And needs every keyword, and Or needs any one. In Neither mode only the last keyword
    // decides: with "C3,ECM" the cards holding ECM pass, Command Post included, and Sniper, which
    // has only C3, goes. With no keywords, And and Neither pass every card and Or passes none.
    const struct {
        const char* keywords;
        KeywordMode mode;
        Names expected;
    } cases[] = {
        {"C3,ECM", KeywordMode::And, {"Command Post"}},
        {"C3,ECM", KeywordMode::Or, {"Sniper", "Raven", "Command Post", "ECM Pod"}},
        {"C3,ECM", KeywordMode::Neither, {"Raven", "Command Post", "ECM Pod"}},
        {"C3, ECM", KeywordMode::Or, {"Sniper", "Raven", "Command Post"}}, // " ecm" keeps its blank
        {"C3,", KeywordMode::Neither, {"Sniper", "Command Post"}},      // no keyword after the last comma
        {"C3,,", KeywordMode::Neither, {}},                               // an empty keyword is never found
        {"", KeywordMode::And, {"Sniper", "Raven", "Command Post", "ECM Pod", "Plain"}},
        {"", KeywordMode::Or, {}},
        {"", KeywordMode::Neither, {"Sniper", "Raven", "Command Post", "ECM Pod", "Plain"}},
        {"c3\r\n", KeywordMode::Or, {}}, // a line break belongs to the keyword
    };
    for (const auto& c : cases) {
        // The mode is shown by its number in the trace.
        SCOPED_TRACE(std::string(c.keywords) + " mode " + std::to_string(int(c.mode)));
        CardFilter f;
        f.keywords = c.keywords;
        f.keywordMode = c.mode;
        EXPECT_EQ(passing(f, cards), c.expected);
    }
}

TEST(CardFilter, CostRangesAreInclusive)
{
    std::vector<CardRecord> cards;
    for (int cost = 1; cost <= 3; ++cost) {
        CardRecord c = card("Cost " + std::to_string(cost));
        c.Cost = std::uint8_t(cost);
        // Tactics runs opposite to Cost: Cost 1, 2 and 3 get Tactics 3, 2 and 1. The range 2 to 20
        // therefore keeps Cost 1 and Cost 2.
        c.Tactics = std::uint8_t(4 - cost);
        cards.push_back(c);
    }
    CardFilter base;
    // The fields are the tick, the low end and the high end. A range of 2 to 2 keeps only cost 2,
    // which shows both ends are included.
    base.cost(CostKind::Base) = {true, 2, 2};
    EXPECT_EQ(passing(base, cards), Names{"Cost 2"});

    CardFilter tactics;
    tactics.cost(CostKind::Tactics) = {true, 2, 20};
    tactics.cost(CostKind::Assembly) = {false, 5, 5}; // unticked: not applied
    EXPECT_EQ(passing(tactics, cards), (Names{"Cost 1", "Cost 2"}));
}

// Three cards of "Arsenal", with or without a version header, and a user whose file holds an
// unrelated block, then the Arsenal block under a differently cased name.
struct Trading {
    explicit Trading(bool versionHeader)
    {
        const std::optional<std::string> version = versionHeader ? std::optional<std::string>("1.0") : std::nullopt;
        folder.writeSet("Arsenal", {card("Alpha"), card("Bravo"), card("Charlie")}, version);
        folder.writeSet("Limited", {card("Delta")});
        // Without a header the records start at 0, so the index points at the same three cards in
        // either layout.
        const std::int32_t first = versionHeader ? 1 : 0;
        folder.writeIndex("2.00e", {entry("Alpha", {{"Arsenal", first}}), entry("Bravo", {{"Arsenal", first + 1}}),
                                    entry("Charlie", {{"Arsenal", first + 2}}), entry("Delta", {{"Limited", 1}})});
        // Each delineator's number is the count of entries that follow it. Alpha is flagged only
        // in the Counterstrike block, so in Arsenal it is not for trade. The ARSENAL block matches
        // the set despite its case.
        folder.writeUserFile("Ann", {delineator("Counterstrike", 2), collected("Alpha", "Counterstrike", true, 9),
                                     collected("Bravo", "Counterstrike", true, 9), delineator("ARSENAL", 3),
                                     collected("Alpha", "ARSENAL"), collected("Bravo", "ARSENAL", true, 2),
                                     collected("Charlie", "ARSENAL", true, 1)});
        state = folder.state();
        state.filter.tradeOnly = true;
    }
    ProgramFolder folder;
    AppState state;
};

TEST(CardFilter, TradeOnlyListsTheSelectedUsersCardsForTrade)
{
    // Both layouts run the same steps, each in a fresh Trading.
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header ? "set file with a version header" : "set file without a header");
        Trading t(header);
        EXPECT_EQ(listed(t.state), Names{}) << "no user: nothing is for trade";

        t.state.users.add("Ann");
        // The user is added and then selected by index. Until then no user file is read.
        t.state.users.selected = 0;
        EXPECT_EQ(listed(t.state), (Names{"Bravo", "Charlie"})); // Delta's set has no block

        // Turning tradeOnly off brings back Alpha and Delta, so only the trade test hid them.
        t.state.filter.tradeOnly = false;
        EXPECT_EQ(listed(t.state), (Names{"Alpha", "Bravo", "Charlie", "Delta"}));
    }
}

TEST(CardFilter, TradeOnlyWithAMissingUserFileEndsTheFill)
{
    Trading t(true);
    t.state.users.add("Bob");
    t.state.users.selected = 0;
    // Bob has no user file. The fill throws before any card is listed, leaving the list empty.
    EXPECT_THROW(fillCardList(t.state, CardListOrder::Alphabetical), FileError);
    EXPECT_TRUE(t.state.cardList.empty());
}

} // namespace
} // namespace strakon
