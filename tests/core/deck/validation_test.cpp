/*
 * Checks validateDeck, which takes a deck, settings, a list of banned names and a card lookup, and
 * returns no value when the deck may be saved or else the message for the first rule it breaks. A
 * fixed catalogue stands behind the lookup, decks get counters derived from that catalogue, and
 * settings come either with DCI rules on or with the user's own limits. The cases cover each
 * rule's message, decks within the limits, which failure wins when several apply, the full copy
 * count and affiliation matching.
 */
#include "core/deck/validation.h"

#include <gtest/gtest.h>

#include <map>

namespace strakon {
namespace {

// Fills name, type, side ('I', 'C' or ' ' for neither), three affiliation slots and the unique
// flag; every other field keeps CardRecord's defaults.
CardRecord makeCard(const std::string& name, const std::string& type, char side,
                    std::array<std::string, 3> affiliations = {}, bool unique = false)
{
    CardRecord c;
    c.Name = name;
    c.CardType = type;
    c.ISClan = side;
    c.Affiliation = affiliations;
    c.Unique = unique;
    return c;
}

const std::map<std::string, CardRecord>& catalogue()
{
    // A function-local static, so the catalogue is built once on the first call and every later
    // lookup shares it.
    static const std::map<std::string, CardRecord> cards = [] {
        std::map<std::string, CardRecord> m;
        // Cards are keyed by Name; each name here appears once, so no emplace is skipped.
        for (const CardRecord& c : {
                 makeCard("Atlas", "ISMech", 'I'),
                 makeCard("Hunchback", "ISMech", 'I', {"House Davion"}),
                 makeCard("Thunderbolt", "ISMech", 'I', {"House Marik"}),
                 makeCard("Timber Wolf", "ClanMech", 'C'),
                 makeCard("Mad Dog", "ClanMech", 'C', {"Clan Jade Falcon"}),
                 makeCard("Dire Wolf", "ClanMech", 'C', {"Clan Jade Falcon", "", "Clan Wolf"}),
                 makeCard("Natasha Kerensky", "Command", 'C', {}, true),
                 makeCard("Ambush", "Command", ' '),
                 makeCard("Demolisher", "Vehicle", 'I'),
                 makeCard("Elemental", "Battle Armor", 'C'),
                 makeCard("Support: Assembly", "Command", ' '),
                 makeCard("Support: Logistics", "Command", ' '),
                 makeCard("Support: Munitions", "Command", ' '),
                 makeCard("Support: Politics", "Command", ' '),
                 makeCard("Support: Tactics", "Command", ' '),
             })
            m.emplace(c.Name, c);
        return m;
    }();
    return cards;
}

// A name not in the catalogue yields nullopt, which the validator reports as not in the card
// index.
const CardLookup lookup = [](const std::string& name) -> std::optional<CardRecord> {
    const auto it = catalogue().find(name);
    return it == catalogue().end() ? std::nullopt : std::optional(it->second);
};

// A deck whose counters agree with its entries, as the statistics keep them.
Deck deckOf(int affiliation, const std::vector<std::string>& entries)
{
    Deck d;
    d.affiliation = affiliation;
    d.entries = entries;
    // Vehicle and Battle Armor copies go into their counters using the full entry count; names not
    // in the catalogue add nothing.
    for (const std::string& e : entries) {
        const auto it = catalogue().find(entryName(e));
        if (it != catalogue().end() && it->second.CardType == "Vehicle")
            d.addToCounter(VehicleQty, entryCount(e));
        if (it != catalogue().end() && it->second.CardType == "Battle Armor")
            d.addToCounter(BAQty, entryCount(e));
    }
    // The total is written as text, the form in which Deck stores every counter.
    d.counters[TotalQty] = std::to_string(d.totalCopies());
    return d;
}

// 61 cards, all Support cards, so that only the deck size can fail.
const std::vector<std::string> kSixtyOne = {"13 - Support: Assembly", "12 - Support: Logistics",
                                            "12 - Support: Munitions", "12 - Support: Politics",
                                            "12 - Support: Tactics"};

// DCI on; the user's own options, left at loose values, must not matter.
SettingsRecord dci(bool allowUnique = false, bool allowBanned = false)
{
    // Starting from defaults means any field not set here keeps its default value.
    SettingsRecord s = SettingsRecord::defaults();
    s.DCIRules = true;
    // These limits are looser than the ones the cases show DCI enforcing (60 cards, 6 copies, 10
    // vehicles and Battle Armor), so a DCI failure cannot come from them.
    s.MaxDeck = 120;
    s.DupMax = 15;
    s.VehicleMax = 30;
    s.AllowUnique = allowUnique;
    s.AllowBanned = allowBanned;
    return s;
}

SettingsRecord own(int maxDeck, int dupMax, int vehicleMax, bool allowUnique = false, bool allowBanned = false)
{
    SettingsRecord s = SettingsRecord::defaults();
    s.DCIRules = false;
    // The settings hold these limits as 8-bit values; every value passed in this file is at most
    // 120.
    s.MaxDeck = std::uint8_t(maxDeck);
    s.DupMax = std::uint8_t(dupMax);
    s.VehicleMax = std::uint8_t(vehicleMax);
    s.AllowUnique = allowUnique;
    s.AllowBanned = allowBanned;
    return s;
}

NameList bannedList()
{
    NameList banned(true);
    // The name is stored in capitals while the card is named Ambush, so a match shows that the
    // list compares without regard to letter case.
    banned.add("AMBUSH");
    return banned;
}

// Expected messages, named by rule and limit: unique, banned, more than 6 copies, 60 cards, 10
// vehicles and Battle Armor; the five leading spaces are part of the text.
const std::string kU = "     Unable to save this Deck because there is more than 1 Natasha Kerensky and only 1 is allowed "
                       "with the current settings.  To change the Deck settings, go to Options|Preferences!";
const std::string kB =
    "     Unable to save this deck because Ambush is a banned card. To change this setting, go to Options|Preferences!";
const std::string kD6 = "     Unable to save this deck because there are more than 6 Atlas's in the Deck.  To change "
                        "this setting, go to Options|Preferences!";
const std::string kS60 = "     Unable to save this Deck because you have exceeded the 60 card limit.  If you wish to "
                         "change these settings, go to Options|Preferences!";
const std::string kV10 = "     Unable to save this Deck because you have exceeded the 10 card limit for vehicles and "
                         "Battle Armor.  If you wish to change these settings, go to Options|Preferences!";

// One row: a label for failures, the deck, the settings, and the expected message, or nullopt when
// the deck must pass.
struct Case {
    const char* what;
    Deck deck;
    SettingsRecord settings;
    std::optional<std::string> expected;
};

// Every case shares one banned list, and a failure prints the case label.
void runCases(const std::vector<Case>& cases)
{
    const NameList banned = bannedList();
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, validateDeck(c.deck, c.settings, banned, lookup)) << c.what;
}

TEST(Validation, RuleMessages)
{
    // Under DCI the limits stay at 60, 6 and 10, and AllowUnique and AllowBanned are ignored,
    // while the user's own limits appear in the message as set: 72 cards exceed 70. Affiliation 1
    // rejects Inner Sphere cards, 2 rejects Clan cards and 7 requires Clan Wolf, as their messages
    // show.
    runCases({
        {"U", deckOf(0, {"2 - Natasha Kerensky"}), dci(), kU},
        {"U under DCI despite AllowUnique", deckOf(0, {"2 - Natasha Kerensky"}), dci(true, true), kU},
        {"U with own limits", deckOf(0, {"2 - Natasha Kerensky"}), own(60, 6, 10), kU},
        {"B, banned list ignores case", deckOf(0, {"1 - Ambush"}), dci(), kB},
        {"B under DCI despite AllowBanned", deckOf(0, {"1 - Ambush"}), dci(true, true), kB},
        {"B with own limits", deckOf(0, {"1 - Ambush"}), own(60, 6, 10), kB},
        {"D6", deckOf(0, {"7 - Atlas"}), dci(), kD6},
        {"D", deckOf(0, {"5 - Atlas"}), own(60, 4, 10),
         "     Unable to save this deck because there are more than 4 Atlas's in the Deck.  To change this "
         "setting, go to Options|Preferences!"},
        {"S60", deckOf(0, kSixtyOne), dci(), kS60},
        {"S", deckOf(0, kSixtyOne), own(60, 15, 10),
         "     Unable to save this Deck because you have exceeded the 60 card limit.  If you wish to change these "
         "settings, go to Options|Preferences!"},
        {"S at its own limit", deckOf(0, {"36 - Support: Politics", "36 - Support: Tactics"}), own(70, 6, 10),
         "     Unable to save this Deck because you have exceeded the 70 card limit.  If you wish to change these "
         "settings, go to Options|Preferences!"},
        {"V10", deckOf(0, {"6 - Demolisher", "5 - Elemental"}), dci(), kV10},
        {"V", deckOf(0, {"6 - Demolisher", "3 - Elemental"}), own(60, 6, 8),
         "     Unable to save this Deck because you have exceeded the 8 card limit for vehicles and Battle Armor.  If "
         "you wish to change these settings, go to Options|Preferences!"},
        {"IS", deckOf(1, {"1 - Atlas"}), dci(),
         "     Unable to save this Deck because Atlas is an Inner Sphere card, and is not allowed in a Clan only Deck."},
        {"CL", deckOf(2, {"1 - Timber Wolf"}), dci(),
         "     Unable to save this Deck because Timber Wolf is a Clan card, and is not allowed in an Inner Sphere only "
         "Deck."},
        {"F", deckOf(7, {"1 - Mad Dog"}), dci(), "     Unable to save this Deck because Mad Dog is not a Clan Wolf card!"},
        {"unknown card", deckOf(0, {"1 - Atlas", "2 - Uninstalled Custom"}), dci(),
         "     Unable to save this Deck because Uninstalled Custom is not in the card index."},
    });
}

TEST(Validation, WithinTheLimitsPasses)
{
    // An empty deck passes even under tight limits; without DCI a 61-card deck passes under its
    // own limit of 70; Support cards are not held to the copy limit; and reaching a limit exactly,
    // 6 copies or 10 vehicles, still passes.
    runCases({
        {"empty deck", deckOf(0, {}), dci(), std::nullopt},
        {"empty deck, own limits, Clan only", deckOf(1, {}), own(60, 3, 3), std::nullopt},
        {"61 cards under own limit 70", deckOf(0, kSixtyOne), own(70, 6, 10), std::nullopt},
        {"7 Support: Politics under DCI", deckOf(0, {"7 - Support: Politics"}), dci(), std::nullopt},
        {"7 Support: Politics under DupMax 3", deckOf(0, {"7 - Support: Politics"}), own(60, 3, 10), std::nullopt},
        {"6 copies under DCI", deckOf(0, {"6 - Atlas"}), dci(), std::nullopt},
        {"unique allowed", deckOf(0, {"2 - Natasha Kerensky"}), own(60, 6, 10, true), std::nullopt},
        {"banned allowed", deckOf(0, {"1 - Ambush"}), own(60, 6, 10, false, true), std::nullopt},
        {"10 vehicles and Battle Armor", deckOf(0, {"6 - Demolisher", "4 - Elemental"}), dci(), std::nullopt},
        {"11 vehicles under own limit 12", deckOf(0, {"6 - Demolisher", "5 - Elemental"}), own(60, 6, 12),
         std::nullopt},
    });
}

// Entries are checked in list order, each against the rules in turn: unique, then duplicates and
// banned before the deck size, then vehicles, then affiliation. The deck-wide size and vehicle
// totals already fail at the first entry unless that entry breaks an earlier rule.
TEST(Validation, TheFirstFailingTestOfTheFirstFailingEntryWins)
{
    const std::string notWolf = "     Unable to save this Deck because Atlas is not a Clan Wolf card!";
    // The same 61 Support cards, with the banned Ambush placed last here and first in the list
    // below.
    std::vector<std::string> sixtyOneThenBanned = kSixtyOne;
    sixtyOneThenBanned.push_back("1 - Ambush");
    std::vector<std::string> bannedThenSixtyOne = {"1 - Ambush"};
    bannedThenSixtyOne.insert(bannedThenSixtyOne.end(), kSixtyOne.begin(), kSixtyOne.end());
    // With affiliation 7 the first entry, Atlas, fails as not Clan Wolf before the 7 Hunchbacks
    // are counted.
    runCases({
        {"U before D6", deckOf(0, {"7 - Natasha Kerensky"}), dci(), kU},
        {"the size is found at the first entry", deckOf(0, sixtyOneThenBanned), dci(), kS60},
        {"unless the first entry fails earlier", deckOf(0, bannedThenSixtyOne), dci(), kB},
        {"D6 before the size", deckOf(0, {"7 - Atlas", "60 - Support: Politics"}), dci(), kD6},
        {"size before vehicles", deckOf(0, {"6 - Demolisher", "5 - Elemental", "50 - Support: Politics"}), dci(), kS60},
        {"vehicles before affiliation", deckOf(7, {"1 - Atlas", "6 - Demolisher", "5 - Elemental"}), dci(), kV10},
        {"entries in list order", deckOf(7, {"1 - Atlas", "7 - Hunchback"}), dci(), notWolf},
    });
}

// A maximum deck of 120 keeps 100 copies within the size limit, so only the copy limit can fail.
TEST(Validation, CountsTheFullNumberOfCopies)
{
    // The two-character count would read "10" and pass DupMax 15.
    runCases({{"100 copies", deckOf(0, {"100 - Atlas"}), own(120, 15, 10),
               "     Unable to save this deck because there are more than 15 Atlas's in the Deck.  To change this "
               "setting, go to Options|Preferences!"}});
}

TEST(Validation, AffiliationSides)
{
    // Builds the expected message for a card that does not match the deck's faction.
    const auto notA = [](const std::string& card, const std::string& faction) -> std::optional<std::string> {
        return "     Unable to save this Deck because " + card + " is not a " + faction + " card!";
    };
    // The messages show 3 is Clan Ghost Bear, 8 House Davion and 15 ComStar. A faction deck takes
    // cards of its own side that have no affiliation, and cards naming it in any slot, and rejects
    // cards naming only other factions. The generic sides accept faction-bound cards of their
    // side. The neutral Ambush needs AllowBanned because it is on the banned list.
    runCases({
        {"Wolf: Clan card without affiliations", deckOf(7, {"1 - Timber Wolf"}), dci(), std::nullopt},
        {"Wolf: Wolf in the third slot", deckOf(7, {"1 - Dire Wolf"}), dci(), std::nullopt},
        {"Wolf: neutral card", deckOf(7, {"1 - Ambush"}), own(60, 6, 10, false, true), std::nullopt},
        {"Wolf: Jade Falcon only", deckOf(7, {"1 - Mad Dog"}), dci(), notA("Mad Dog", "Clan Wolf")},
        {"Wolf: Inner Sphere card", deckOf(7, {"1 - Atlas"}), dci(), notA("Atlas", "Clan Wolf")},
        {"Ghost Bear: Wolf and Falcon card", deckOf(3, {"1 - Dire Wolf"}), dci(), notA("Dire Wolf", "Clan Ghost Bear")},
        {"Davion: Davion card", deckOf(8, {"1 - Hunchback"}), dci(), std::nullopt},
        {"Davion: Inner Sphere card without affiliations", deckOf(8, {"1 - Atlas"}), dci(), std::nullopt},
        {"Davion: Marik card", deckOf(8, {"1 - Thunderbolt"}), dci(), notA("Thunderbolt", "House Davion")},
        {"ComStar: Clan card", deckOf(15, {"1 - Timber Wolf"}), dci(), notA("Timber Wolf", "ComStar")},
        {"Clan (Generic): faction-bound Clan card", deckOf(1, {"1 - Mad Dog"}), dci(), std::nullopt},
        {"Inner Sphere (Generic): Davion card", deckOf(2, {"1 - Hunchback"}), dci(), std::nullopt},
    });
}

TEST(Validation, GenericOrNoAffiliationAcceptsEveryCard)
{
    // One copy each, so no copy, unique, size or vehicle rule can fail; only affiliation is under
    // test.
    const std::vector<std::string> mixed = {"1 - Atlas",   "1 - Hunchback",        "1 - Thunderbolt", "1 - Timber Wolf",
                                            "1 - Mad Dog", "1 - Natasha Kerensky", "1 - Demolisher",  "1 - Elemental"};
    // Affiliation 0 and -1 both accept cards of either side and any faction.
    runCases({
        {"All (Generic)", deckOf(0, mixed), dci(), std::nullopt},
        {"no affiliation chosen", deckOf(-1, mixed), dci(), std::nullopt},
    });
}

} // namespace
} // namespace strakon
