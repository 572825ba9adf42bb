/*
 * Tests the fixed byte layouts of a card record (1961 bytes) and an index entry (376 bytes),
 * including that encode and decode round-trip. It also checks insertSlot, which shifts an entry's
 * set slots, and cardKind, which derives a card's kind from its type and its info keywords.
 * Expected buffers start zeroed, so unused bytes of every text field must encode as zero.
 */
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"

#include "support/layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace strakon {
namespace {

using test::layText;

CardRecord sampleCard()
{
    CardRecord c;
    c.Name = "Atlas AS7-D";
    c.ImageFile = "atlas.jpg";
    c.CardInfo = "BattleMech-Unique";
    c.Flavor = {"one", "two", "", "", "five"};
    c.Cost = 5;
    c.Assembly = 1;
    c.Logistics = 2;
    c.Munitions = 3;
    c.Politics = 4;
    c.Tactics = 6;
    c.Armor = 7;
    c.Structure = 8;
    c.Attack = "10";
    c.Mass = "100";
    c.ResourceType = 'A';
    c.ResourceType2 = 'T';
    c.Speed = 'S';
    c.ISClan = 'I';
    c.SetName = "Limited";
    c.CardType = "ISMech";
    c.Affiliation = {"House Davion", "", "ComStar"};
    c.Rarity = "Rare";
    c.Author = "Illus. Mara Quill";
    c.Unique = true;
    return c;
}

TEST(CardRecord, EncodesToTheFixedLayout)
{
    std::vector<std::uint8_t> expected(1961, 0);
    layText(expected, 0, "Atlas AS7-D");
    layText(expected, 101, "atlas.jpg");
    layText(expected, 202, "BattleMech-Unique");
    layText(expected, 303, "one");
    layText(expected, 559, "two");
    layText(expected, 1327, "five");
    const std::uint8_t numbers[] = {5, 1, 2, 3, 4, 6, 7, 8};
    std::memcpy(expected.data() + 1583, numbers, 8);
    layText(expected, 1591, "10");
    layText(expected, 1595, "100");
    expected[1599] = 'A';
    expected[1600] = 'T';
    expected[1601] = 'S';
    expected[1602] = 'I';
    layText(expected, 1603, "Limited");
    layText(expected, 1654, "ISMech");
    layText(expected, 1705, "House Davion");
    layText(expected, 1807, "ComStar");
    layText(expected, 1858, "Rare");
    layText(expected, 1909, "Illus. Mara Quill");
    // The Unique flag is the last byte, at 1960, making the record 1961 bytes.
    expected[1960] = 1;

    const auto bytes = sampleCard().encode();
    EXPECT_EQ(expected, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(sampleCard(), CardRecord::decode(bytes));
}

TEST(CardIndexEntry, EncodesToTheFixedLayout)
{
    CardIndexEntry e;
    e.Name = "Atlas";
    e.Sets = {"Arsenal", "Limited", "Unlimited", "", ""};
    e.SetRecord = {3, 12, 12, -1, -1};

    std::vector<std::uint8_t> expected(376, 0);
    layText(expected, 0, "Atlas");
    layText(expected, 101, "Arsenal");
    layText(expected, 152, "Limited");
    layText(expected, 203, "Unlimited");
    // Five 51-byte set names from 101 end at 356. The five record numbers follow as little-endian
    // 32-bit values, with -1 as four 0xFF bytes, giving 356 + 20 = 376.
    const std::uint8_t records[] = {3, 0, 0, 0, 12, 0, 0, 0, 12, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(expected.data() + 356, records, sizeof records);

    const auto bytes = e.encode();
    EXPECT_EQ(expected, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(e, CardIndexEntry::decode(bytes));
    // Three slots hold a set, and the two with empty names and record -1 are not counted.
    EXPECT_EQ(3, e.usedSlots());
}

TEST(CardIndexEntry, InsertingASlotDropsTheFifth)
{
    CardIndexEntry e;
    e.Sets = {"A", "B", "C", "D", "E"};
    e.SetRecord = {1, 2, 3, 4, 5};
    // Inserting at position 1 shifts B, C and D one slot right, and E with its record 5 falls off
    // the end.
    e.insertSlot(1, "N", 9);
    EXPECT_EQ((std::array<std::string, 5>{"A", "N", "B", "C", "D"}), e.Sets);
    EXPECT_EQ((std::array<std::int32_t, 5>{1, 9, 2, 3, 4}), e.SetRecord);
}

TEST(CardRecord, KindFollowsTypeAndKeywords)
{
    const struct {
        const char* type;
        const char* info;
        CardKind kind;
    } cases[] = {
        {"Command", "Command-Unique", CardKind::Command},
        {"Command", "Command-Resource-Assembly", CardKind::Resource},
        {"Command", "Command-resource", CardKind::Command}, // the keyword is case-sensitive
        {"ISMech", "", CardKind::BattleMech},
        {"ClanMech", "", CardKind::BattleMech},
        {"Vehicle", "", CardKind::Vehicle},
        {"Battle Armor", "", CardKind::BattleArmor},
        {"Mission", "Resource", CardKind::Mission},
        {"command", "", CardKind::Unknown},
        {"", "", CardKind::Unknown},
    };
    for (const auto& c : cases) {
        CardRecord r;
        r.CardType = c.type;
        r.CardInfo = c.info;
        EXPECT_EQ(c.kind, cardKind(r)) << c.type << " / " << c.info;
    }
}

} // namespace
} // namespace strakon
