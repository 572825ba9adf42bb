/*
 * Tests CustomCardFile, a card file kept in name order, through add, modify and remove. It also
 * covers the browsing helpers that step record numbers with wrap-around, the whole-number parser
 * that keeps the low eight bits, and the conversion between the editor's form fields and a card
 * record's fixed byte layout. newFile creates a fresh file in a temporary program folder and fills
 * it through add. namesIn reads the names back in record order so each check compares against the
 * file's layout.
 */
#include "core/catalogue/custom_cards.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "support/layout.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::card;
using test::layText;
using test::ProgramFolder;

// Reads records 0 to count() - 1, so the names come back in the order they sit in the file.
std::vector<std::string> namesIn(const CustomCardFile& file)
{
    std::vector<std::string> names;
    for (int i = 0; i < file.count(); ++i)
        names.push_back(file.read(i).Name);
    return names;
}

CustomCardFile newFile(const ProgramFolder& folder, const std::vector<std::string>& names = {})
{
    CustomCardFile file(folder.programFile("mine.dbc"));
    // The file is created before any add, so an empty file counts 0 records.
    file.ensureExists();
    for (const std::string& name : names)
        file.add(card(name));
    return file;
}

TEST(CustomCards, AddKeepsNameOrderWithEqualNamesFirst)
{
    ProgramFolder folder;
    CustomCardFile file = newFile(folder);
    EXPECT_EQ(file.count(), 0);

    const struct {
        const char* name;
        int place;
    } adds[] = {{"banshee", 0}, {"Atlas", 0}, {"atlas", 1}, {"Commando", 3}, {"archer", 0}, {"Banshee", 4}, {"Zeus", 6}};
    for (const auto& a : adds)
        EXPECT_EQ(file.add(card(a.name)), a.place) << a.name;

    EXPECT_EQ(namesIn(file),
              (std::vector<std::string>{"archer", "Atlas", "atlas", "banshee", "Banshee", "Commando", "Zeus"}));
    // No temporary file is left behind, and mine.dbc is the only file in the folder.
    EXPECT_FALSE(fileExists(folder.programFile("temp.dbc")));
    EXPECT_EQ(folder.programFileNames(), std::vector<std::string>{"mine.dbc"});
}

TEST(CustomCards, ModifyMovesARenamedCardToItsSortedPlace)
{
    const struct {
        const char* what;
        int record;
        const char* newName;
        int place;
        std::vector<std::string> after;
    } cases[] = {
        {"renamed forward", 0, "Mauler", 2, {"Cyclops", "Hunchback", "Mauler", "Zeus"}},
        {"renamed backward", 3, "Archer", 0, {"Archer", "Atlas", "Cyclops", "Hunchback"}},
        {"still in order", 1, "Cougar", 1, {"Atlas", "Cougar", "Hunchback", "Zeus"}},
        {"case change only", 2, "HUNCHBACK", 2, {"Atlas", "Cyclops", "HUNCHBACK", "Zeus"}},
        {"joins an equal name", 3, "atlas", 1, {"Atlas", "atlas", "Cyclops", "Hunchback"}},
    };
    // Each case starts from a fresh folder with Atlas, Cyclops, Hunchback and Zeus. "renamed
    // forward" takes record 0 out and places Mauler after Hunchback among the three left, at 2.
    for (const auto& c : cases) {
        ProgramFolder folder;
        CustomCardFile file = newFile(folder, {"Atlas", "Cyclops", "Hunchback", "Zeus"});
        CardRecord changed = card(c.newName);
        // The changed cost makes the stored record differ from card(name), so read(c.place) shows
        // that the whole record was written, not just the name.
        changed.Cost = 7;
        EXPECT_EQ(file.modify(c.record, changed), c.place) << c.what;
        EXPECT_EQ(namesIn(file), c.after) << c.what;
        EXPECT_EQ(file.read(c.place), changed) << c.what;
    }
}

TEST(CustomCards, ModifyOfACardAmongEqualNamesStaysInPlace)
{
    ProgramFolder folder;
    CustomCardFile file = newFile(folder, {"Atlas", "atlas", "ATLAS"});
    CardRecord changed = card("atlas");
    changed.Armor = 9;
    // Record 1 among three case-equal names keeps its number instead of moving behind the last
    // equal name as a new add would.
    EXPECT_EQ(file.modify(1, changed), 1);
    EXPECT_EQ(namesIn(file), (std::vector<std::string>{"Atlas", "atlas", "ATLAS"}));
    EXPECT_EQ(file.read(1).Armor, 9);
}

TEST(CustomCards, DeleteRemovesOneRecordDownToAnEmptyFile)
{
    ProgramFolder folder;
    CustomCardFile file = newFile(folder, {"Atlas", "Cyclops", "Zeus"});
    file.remove(1);
    EXPECT_EQ(namesIn(file), (std::vector<std::string>{"Atlas", "Zeus"}));
    file.remove(1);
    file.remove(0);
    EXPECT_EQ(file.count(), 0);
    // Removing the last record leaves an empty file in place rather than deleting it.
    EXPECT_TRUE(fileExists(file.path()));
    EXPECT_FALSE(fileExists(folder.programFile("temp.dsc")));
    EXPECT_EQ(folder.programFileNames(), std::vector<std::string>{"mine.dbc"});
    // Removing from an empty file throws FileError.
    EXPECT_THROW(file.remove(0), FileError);
}

// Browsing: -1 (nothing shown) stays; the steps wrap as the editor's buttons do.
TEST(CustomCards, Navigation)
{
    // tenForward goes to 0 when current + 10 passes the last record, and tenBack goes to count - 1
    // when current - 10 is below 0. With 12 records at 5, tenBack gives 11; at 11 it gives 1. With
    // 11 records at 10, both give 0.
    const struct {
        int count, current, next, previous, tenOn, tenBackTo;
    } cases[] = {
        {11, 0, 1, 10, 10, 10},   // ten on reaches the last record exactly
        {11, 10, 0, 9, 0, 0},
        {12, 5, 6, 4, 0, 11},     // 15 is outside: back to the first
        {12, 1, 2, 0, 11, 11},
        {12, 11, 0, 10, 0, 1},
        {1, 0, 0, 0, 0, 0},
        {0, -1, -1, -1, -1, -1},
        {5, -1, -1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " records at " << c.current);
        EXPECT_EQ(nextRecord(c.current, c.count), c.next);
        EXPECT_EQ(previousRecord(c.current, c.count), c.previous);
        EXPECT_EQ(tenForward(c.current, c.count), c.tenOn);
        EXPECT_EQ(tenBack(c.current, c.count), c.tenBackTo);
    }
}

TEST(CustomCards, WholeNumbersKeepTheirLowEightBits)
{
    const struct {
        const char* text;
        int value;
    } numbers[] = {{"0", 0}, {"255", 255}, {"256", 0}, {"300", 44}, {"-1", 255}, {"  7", 7}, {"+12", 12},
                   {"2147483647", 255}};
    for (const auto& n : numbers)
        EXPECT_EQ(byteOfWholeNumber(n.text), n.value) << n.text;

    // A trailing space, a sign alone, a decimal point, or a value past the 32-bit signed range is
    // rejected rather than cut to a byte.
    for (const char* bad : {"", "abc", "12x", "7 ", "-", "1.5", "2147483648", "99999999999"}) {
        try {
            byteOfWholeNumber(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            // The message quotes the text as typed, even when it is empty.
            EXPECT_EQ(e.what(), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

// The card the form makes, laid out field by field; cost 300 is stored as 44, texts are cut.
TEST(CustomCards, FieldsMakeTheRecordBytes)
{
    CustomCardFields f;
    // 120 letters are stored as 100, the 300-letter flavor line as 255, and attack "12345" as
    // "123", as the expected bytes below show.
    f.name = std::string(120, 'N');
    f.image = "mine.jpg";
    f.info = "Command-Unique";
    f.flavor[1] = std::string(300, 'f');
    f.cost = "300";
    f.assembly = "1";
    f.logistics = "2";
    f.munitions = "3";
    f.politics = "4";
    f.tactics = "5";
    f.armor = "6";
    f.structure = "7";
    f.attack = "12345";
    f.mass = "100";
    f.resource1 = 'A';
    f.resource2 = 'T';
    f.speed = 'F';
    f.clanIs = 'C';
    f.type = "ClanMech";
    f.affiliation = {"Clan Wolf", "", "ComStar"};
    f.author = "Kim";
    f.unique = true;

    // The record is 1961 bytes. The empty second affiliation leaves its slot between 1705 and 1807
    // zero, and the last byte holds the unique flag.
    std::vector<std::uint8_t> expected(1961, 0);
    layText(expected, 0, std::string(100, 'N'));
    layText(expected, 101, "mine.jpg");
    layText(expected, 202, "Command-Unique");
    layText(expected, 559, std::string(255, 'f'));
    // Eight single bytes from 1583: cost, then assembly, logistics, munitions, politics, tactics,
    // armor and structure in that order.
    const std::uint8_t numbers[] = {44, 1, 2, 3, 4, 5, 6, 7};
    std::copy(std::begin(numbers), std::end(numbers), expected.begin() + 1583);
    layText(expected, 1591, "123");
    layText(expected, 1595, "100");
    expected[1599] = 'A';
    expected[1600] = 'T';
    expected[1601] = 'F';
    expected[1602] = 'C';
    // "Custom" is written as the set name although no field holds one.
    layText(expected, 1603, "Custom");
    layText(expected, 1654, "ClanMech");
    layText(expected, 1705, "Clan Wolf");
    layText(expected, 1807, "ComStar");
    layText(expected, 1909, "Kim");
    expected[1960] = 1;

    const CardRecord made = newCustomCard(f);
    const auto bytes = made.encode();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);

    // Shown again, the form reads back what was stored.
    const CustomCardFields shown = fieldsOfCard(made);
    // The form shows the stored 44, not the 300 typed, and attack as its cut three letters.
    EXPECT_EQ(shown.cost, "44");
    EXPECT_EQ(shown.attack, "123");
    EXPECT_EQ(newCustomCard(shown), made);

    // Changed, a card keeps what the editor has no control for.
    CardRecord stored = made;
    stored.Rarity = "Rare";
    stored.SetName = "Mine";
    CustomCardFields changed = shown;
    changed.name = "Nova";
    // The stored card is the base, so fields the form lacks, such as Rarity and SetName, carry
    // over while Name takes the edited value.
    const CardRecord modified = cardFromFields(changed, stored);
    EXPECT_EQ("Nova", modified.Name);
    EXPECT_EQ("Rare", modified.Rarity);
    EXPECT_EQ("Mine", modified.SetName);
}

} // namespace
} // namespace strakon
