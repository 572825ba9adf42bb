/*
 * Tests breakDownDeck, which turns deck entries of the form "count - name" into a cost curve,
 * copies per card kind and per speed, and a count of missing copies. A fixed catalogue of records
 * stands behind a CardLookup. A name it lacks yields no record, and the breakdown counts those
 * copies as missing.
 */
#include "core/deck/deck_breakdown.h"

#include <gtest/gtest.h>

#include <map>

namespace strakon {
namespace {

struct Needs {
    // All needs default to zero, so a card names only the resources it needs.
    std::uint8_t assembly = 0, logistics = 0, munitions = 0, politics = 0, tactics = 0;
};

CardRecord makeCard(const std::string& name, const std::string& type, std::uint8_t cost, Needs needs = {},
                    char speed = ' ', const std::string& info = "")
{
    CardRecord c;
    c.Name = name;
    c.CardType = type;
    c.CardInfo = info;
    c.Cost = cost;
    c.Assembly = needs.assembly;
    c.Logistics = needs.logistics;
    c.Munitions = needs.munitions;
    c.Politics = needs.politics;
    c.Tactics = needs.tactics;
    c.Speed = speed;
    return c;
}

const std::map<std::string, CardRecord>& catalogue()
{
    // The map is built once, on the first call.
    static const std::map<std::string, CardRecord> cards = [] {
        std::map<std::string, CardRecord> m;
        for (const CardRecord& c : {
                 makeCard("Atlas", "ISMech", 5, {.assembly = 2, .munitions = 1}, 'S'),
                 makeCard("Timber Wolf", "ClanMech", 5, {.assembly = 1, .tactics = 1}, 'F'),
                 makeCard("Locust", "ISMech", 1, {}, 'F'),
                 makeCard("Ambush", "Command", 2, {.tactics = 1}),
                 makeCard("Raid", "Mission", 0, {.logistics = 1, .politics = 1}),
                 makeCard("Demolisher", "Vehicle", 4, {.munitions = 2}, 'S'),
                 makeCard("Elemental", "Battle Armor", 2, {.munitions = 1}, 'M'),
                 // A Resource card supplies what the others need; a custom one may carry a cost.
                 makeCard("Support: Assembly", "Command", 0, {}, ' ', "Command-Resource-Assembly"),
                 makeCard("Field Armory", "Command", 3, {.politics = 1}, ' ', "Command-Resource"),
                 makeCard("Relic", "Artifact", 1),
             })
            m.emplace(c.Name, c);
        return m;
    }();
    return cards;
}

const CardLookup lookup = [](const std::string& name) -> std::optional<CardRecord> {
    const auto it = catalogue().find(name);
    return it == catalogue().end() ? std::nullopt : std::optional(it->second);
};

DeckBreakdown breakdownOf(const std::vector<std::string>& entries)
{
    Deck deck;
    deck.entries = entries;
    return breakDownDeck(deck, lookup);
}

using Kinds = std::array<int, kCardKindCount>;
// Positions of the mech, vehicle and battle armour rows in kinds and speeds. ISMech and ClanMech
// both count as mechs.
constexpr std::size_t kMech = 2, kVehicle = 3, kBattleArmor = 4;

TEST(DeckBreakdown, CostCurveCountsCopiesAtEachCostUnderEveryKindTheyNeed)
{
    const struct {
        const char* what;
        std::vector<std::string> entries;
        // curve[c] is the step for cost c, and the vector ends at the highest cost present. A step
        // holds the copies and, per resource in the order assembly, logistics, munitions, politics
        // and tactics, the copies needing it. Atlas needs 2 assembly, yet 3 copies give {3, 0, 3,
        // 0, 0}.
        std::vector<CostStep> curve;
    } cases[] = {
        {"empty deck", {}, {}},
        {"two kinds: counted under both, once in the copies",
         {"3 - Atlas"},
         {{}, {}, {}, {}, {}, {3, {3, 0, 3, 0, 0}}}},
        {"one cost shared by two cards",
         {"3 - Atlas", "2 - Timber Wolf"},
         {{}, {}, {}, {}, {}, {5, {5, 0, 3, 0, 2}}}},
        {"a card needing nothing counts in the copies only, at cost 0 too",
         {"1 - Locust", "4 - Raid"},
         {{4, {0, 4, 0, 4, 0}}, {1, {}}}},
        {"Resource cards are left out, whatever their cost",
         {"12 - Support: Assembly", "2 - Field Armory", "3 - Ambush"},
         {{}, {}, {3, {0, 0, 0, 0, 3}}}},
        {"the full count of an entry, past two digits",
         {"120 - Ambush"},
         {{}, {}, {120, {0, 0, 0, 0, 120}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.curve, breakdownOf(c.entries).costCurve) << c.what;
}

TEST(DeckBreakdown, KindsAndSpeeds)
{
    const DeckBreakdown b = breakdownOf({"3 - Atlas", "2 - Timber Wolf", "1 - Locust", "4 - Ambush", "2 - Raid",
                                         "2 - Demolisher", "3 - Elemental", "10 - Support: Assembly", "1 - Field Armory",
                                         "1 - Relic"});
    // Ambush gives 4 Command and Raid 2 Mission. The 10 Support and 1 Field Armory copies make 11
    // Resource, told apart by their card info though typed Command. The mechs make 6, and Relic is
    // the 1 other.
    EXPECT_EQ((Kinds{4, 11, 6, 2, 3, 2, 1}), b.kinds);
    // Speed order is 'F', 'M', 'S': Demolisher's 'S' lands at 2 and Elemental's 'M' at 1. The mech
    // row is therefore 3 'F' copies (Timber Wolf 2, Locust 1) and 3 'S' copies (Atlas).
    EXPECT_EQ((std::array<int, kSpeedCount>{3, 0, 3}), b.speeds[kMech]);
    EXPECT_EQ((std::array<int, kSpeedCount>{0, 0, 2}), b.speeds[kVehicle]);
    EXPECT_EQ((std::array<int, kSpeedCount>{0, 3, 0}), b.speeds[kBattleArmor]);
    int withSpeed = 0;
    for (const auto& speeds : b.speeds)
        for (int n : speeds)
            withSpeed += n;
    EXPECT_EQ(11, withSpeed); // Command, Resource, Mission and other cards have none
    EXPECT_EQ(0, b.missing);
}

TEST(DeckBreakdown, CardsTheIndexNoLongerHoldsAreCountedApart)
{
    const DeckBreakdown b = breakdownOf({"2 - Gone Custom Card", "1 - Locust"});
    // Missing counts copies, not entries: two copies of the gone card give 2.
    EXPECT_EQ(2, b.missing);
    EXPECT_EQ((Kinds{0, 0, 1, 0, 0, 0, 0}), b.kinds);
    EXPECT_EQ((std::vector<CostStep>{{}, {1, {}}}), b.costCurve); // Locust only
}

} // namespace
} // namespace strakon
