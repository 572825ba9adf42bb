/*
 * Tests the tool that reads a set written as "Key: value" text and turns it into set-file records.
 * parse wraps a string in a stream for parseSetText. The tests cover field parsing, the order of
 * the parsed cards, the version header that setFileRecords adds only when a Version line is given,
 * and the messages carried by SetTextError.
 */
#include "set_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace strakon {
namespace {

SetText parse(const std::string& text)
{
    std::istringstream in(text);
    return parseSetText(in);
}

TEST(SetText, ReadsCardsAndSortsThemInIndexOrder)
{
    const SetText set = parse(
        "# sample\n"
        "Set: Limited\n"
        "Version: 1.0\n"
        "\n"
        "Name: Support: Tactics\n"
        "Type: Command\n"
        "Info: Command-Resource-Tactics\n"
        "Resource: T\n"
        "Flavor: First line\n"
        "Flavor: Second line\n"
        "\n"
        "Name: atlas AS7-D\n"
        "Type: ISMech\n"
        "Cost: 6\n"
        "Mass: 100\n"
        "Speed: S\n"
        "Clan: I\n"
        "Affiliation: House Davion\n"
        "Affiliation: ComStar\n"
        "Unique: yes\n");
    ASSERT_EQ(2u, set.cards.size());
    // "atlas AS7-D" comes first although it is second in the text, so the order is not plain byte
    // order.
    EXPECT_EQ("atlas AS7-D", set.cards[0].Name);
    EXPECT_EQ(6, set.cards[0].Cost);
    EXPECT_EQ('S', set.cards[0].Speed);
    // Slots without an Affiliation line stay empty.
    EXPECT_EQ((std::array<std::string, 3>{"House Davion", "ComStar", ""}), set.cards[0].Affiliation);
    EXPECT_TRUE(set.cards[0].Unique);
    EXPECT_EQ("Limited", set.cards[0].SetName);
    // The name keeps its own ": ", so only the first one separates the key from the value.
    EXPECT_EQ("Support: Tactics", set.cards[1].Name);
    EXPECT_EQ("Second line", set.cards[1].Flavor[1]);
    // A card without a Speed line gets a blank speed.
    EXPECT_EQ(' ', set.cards[1].Speed);

    const auto records = setFileRecords(set);
    // The version header plus the two cards.
    ASSERT_EQ(3u, records.size());
    EXPECT_TRUE(isSetVersionHeader(records[0]));
    EXPECT_EQ("1.0", records[0].Name);
}

TEST(SetText, WithoutVersionThereIsNoHeader)
{
    const SetText set = parse("Set: Arsenal\nName: Zeus\n");
    EXPECT_EQ(1u, setFileRecords(set).size());
}

TEST(SetText, MistakesNameTheirLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"Set: S\nName: A\nCost: 300\n", "line 3: expected a number from 0 to 255"},
        {"Set: S\nName: A\nType: Mech\n", "line 3: unknown card type 'Mech'"},
        {"Set: S\nName: A\nSpeed: Q\n", "line 3: expected one of FMS"},
        {"Set: S\nName: A\nAttack: 1000\n", "line 3: longer than 3 characters"},
        {"Set: S\nCost: 1\n", "line 2: a card field before the first 'Name:'"},
        {"Set: S\nName: Atlas\nName: ATLAS\n", "two cards named 'ATLAS'"},
        {"Name: A\n", "line 1: a card before the 'Set:' line"},
        {"Set: S\nbogus\n", "line 2: expected 'Key: value'"},
    };
    // Each case must throw; ADD_FAILURE records an accepted text without stopping the loop. The
    // duplicate-name case shows that names differing only in case clash and that this error names
    // no line.
    for (const auto& c : cases) {
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SetTextError& e) {
            EXPECT_STREQ(c.error, e.what()) << c.text;
        }
    }
}

} // namespace
} // namespace strakon
