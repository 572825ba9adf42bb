/*
 * Checks the deck file reader and writer against byte layouts built by hand: the current record
 * layout, older record layouts with extra strings or without vehicle speeds, and the older
 * character layout of '*'-terminated fields. Records and fields() build the input bytes, and
 * lookupOf supplies the card index the reader consults. The DeckFileTest fixture writes to and
 * reads from one file in its ProgramFolder, always reading into its shared deck member. Tests
 * write with writeDeckFile or dir.writeBytes, then call read() with a deck order and lookup and
 * compare the deck and the DeckFileRead result. Damaged files must throw FileError and stay
 * unchanged on disk.
 */
#include "core/deck/deck_file.h"

#include "core/io/file_error.h"
#include "core/io/text.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;
using Bytes = std::vector<std::uint8_t>;

// Record-layout bytes laid out by hand: 16-bit little-endian count, character, zero pad.
struct Records {
    // Every builder call appends whole four-byte records, so a buffer built only through them has
    // a size that is a multiple of four.
    Bytes bytes;

    // The count goes low byte first, then high byte, then the character, then a zero; record(300,
    // ' ') gives 0x2C 0x01 0x20 0x00. Returning *this lets calls chain.
    Records& record(std::uint16_t count, char ch)
    {
        bytes.insert(bytes.end(), {std::uint8_t(count & 0xFF), std::uint8_t(count >> 8), std::uint8_t(ch), 0});
        return *this;
    }
    // A string is a header record whose count is the length, then one count-zero record per
    // character: str("ab") is three records, twelve bytes, and str("") is the header alone.
    Records& str(const std::string& s)
    {
        record(std::uint16_t(s.size()), ' ');
        for (char c : s)
            record(0, c);
        return *this;
    }
    // A list is a header record holding the item count, then each item as a string, so list({}) is
    // one record and list({"ab"}) is four.
    Records& list(const std::vector<std::string>& items)
    {
        record(std::uint16_t(items.size()), ' ');
        for (const auto& s : items)
            str(s);
        return *this;
    }
};

// Character-layout bytes: each field followed by '*'.
Bytes fields(const std::vector<std::string>& texts)
{
    // The last text is terminated too, so fields({"v1.5", "x"}) gives "v1.5*x*"; a text holding
    // '*' would read back as two fields.
    std::string s;
    for (const auto& t : texts)
        s += t + '*';
    return Bytes(s.begin(), s.end());
}

// The record is taken by value and the changed copy returned, so one card() result can be given
// different speeds.
CardRecord withSpeed(CardRecord c, char speed)
{
    c.Speed = speed;
    return c;
}

// The vector is captured by value, so the lookup outlives the argument. Names match ignoring
// letter case, the first match wins, and an unknown name gives nullopt.
CardLookup lookupOf(std::vector<CardRecord> cards)
{
    return [cards](const std::string& name) -> std::optional<CardRecord> {
        for (const auto& c : cards)
            if (equalsIgnoreCase(c.Name, name))
                return c;
        return std::nullopt;
    };
}

// The default lookup for read(): every name comes back unknown.
const CardLookup kNoCards = lookupOf({});

// "1".."19": every counter distinguishable from its neighbours.
std::array<std::string, kCounterCount> numberedCounters()
{
    // Index 0 holds "1" and the last index "19"; tests expecting counters in the current order
    // compare against this array.
    std::array<std::string, kCounterCount> c;
    for (int i = 0; i < kCounterCount; ++i)
        c[std::size_t(i)] = std::to_string(i + 1);
    return c;
}

// dir is declared before path because path's initialiser calls dir.programFile, and members are
// built in declaration order. Every read() fills the same deck, so later reads in one test
// overwrite earlier ones.
class DeckFileTest : public ::testing::Test {
protected:
    // Order defaults to 'M', which keeps entries in file order, and the lookup to kNoCards.
    DeckFileRead read(char order = 'M', const CardLookup& lookup = kNoCards) { return readDeckFile(path, deck, order, lookup); }

    ProgramFolder dir;
    Path path = dir.programFile("deck.dkf");
    Deck deck;
};

// ---- Writing -------------------------------------------------------------------------------

TEST_F(DeckFileTest, EmptyDeckIsWrittenByteForByte)
{
    // A default Deck is written rather than the fixture's deck, so nothing set elsewhere can reach
    // the file.
    writeDeckFile(path, Deck{});
    const Bytes written = dir.readBytes(path);

    // The first 28 bytes, seven records, are compared with a fixed table before the whole file is
    // compared with the layout built by Records.
    const Bytes prefix = {0x06, 0x00, 0x20, 0x00, 0x00, 0x00, 0x76, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00,
                          0x2E, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x65, 0x00};
    // ASSERT ends the test on a short file, so the slice below never reaches past the end.
    ASSERT_GE(written.size(), prefix.size());
    EXPECT_EQ(prefix, Bytes(written.begin(), written.begin() + 28));

    Records expected;
    // Version, three empty strings, five empty lists, nineteen "0" counters, an empty entries list
    // and two empty memos: 7 + 3 + 5 + 38 + 3 = 56 records, 224 bytes.
    expected.str("v2.00e").str("").str("").str("");
    for (int i = 0; i < 5; ++i)
        expected.record(0, ' ');
    for (int i = 0; i < 19; ++i)
        expected.str("0");
    expected.record(0, ' ').str("").str("");
    EXPECT_EQ(expected.bytes, written);
}

TEST_F(DeckFileTest, FilledDeckIsWrittenInLayoutOrder)
{
    // Affiliation 7 is stored as its name, "Clan Wolf", as the expected bytes below show.
    deck.affiliation = 7;
    deck.name = "Wolf Assault";
    deck.author = "Ann";
    // Lists are written in the order given, not sorted.
    deck.typeLists = {{{"Command Post", "Support: Assembly"}, {"Timber Wolf"}, {"Raid"}, {"Demolisher"}, {"Elemental"}}};
    deck.counters = numberedCounters();
    deck.entries = {"2 - Support: Assembly", "1 - Timber Wolf"};
    // The CR and LF become two character records of their own.
    deck.strategies = "Rush\r\nWin";
    deck.misc = "x";
    writeDeckFile(path, deck);

    Records expected;
    // Field order: version, affiliation name, deck name, author, five type lists, nineteen
    // counters, entries, strategies, misc.
    expected.str("v2.00e").str("Clan Wolf").str("Wolf Assault").str("Ann");
    expected.list({"Command Post", "Support: Assembly"}).list({"Timber Wolf"}).list({"Raid"}).list({"Demolisher"}).list({"Elemental"});
    for (int i = 1; i <= 19; ++i)
        expected.str(std::to_string(i));
    expected.list({"2 - Support: Assembly", "1 - Timber Wolf"}).str("Rush\r\nWin").str("x");
    EXPECT_EQ(expected.bytes, dir.readBytes(path));
}

TEST_F(DeckFileTest, RoundTripKeepsTheDeckAndItsMemosExactly)
{
    Deck saved;
    saved.affiliation = 15;
    saved.name = "Thirty Characters Long Name 30";
    // The assert holds the name at 30 characters, so the round trip covers that length.
    ASSERT_EQ(30u, saved.name.size());
    saved.author = "Ann";
    // Two empty type lists make the round trip cover zero-count lists as well.
    saved.typeLists = {{{"Support: Assembly"}, {"Atlas", "Zeus"}, {}, {"Demolisher"}, {}}};
    saved.counters = numberedCounters();
    saved.entries = {"3 - Zeus", "12 - Support: Assembly", "1 - Atlas", "1 - Demolisher"};
    saved.strategies = "Line one\r\nLine two";
    writeDeckFile(path, saved);

    // Order 'M' keeps the entries as saved; 'A' would sort them by name and the entries comparison
    // would fail.
    const DeckFileRead result = read('M');
    EXPECT_EQ("v2.00e", result.version);
    EXPECT_FALSE(result.refusal);
    EXPECT_FALSE(result.needsConversion);
    EXPECT_EQ("v2.00e", deck.fileVersion);
    EXPECT_EQ(15, deck.affiliation);
    EXPECT_EQ(saved.name, deck.name);
    EXPECT_EQ(saved.author, deck.author);
    EXPECT_EQ(saved.typeLists, deck.typeLists);
    EXPECT_EQ(saved.counters, deck.counters);
    EXPECT_EQ(saved.entries, deck.entries);
    EXPECT_EQ("Line one\r\nLine two", deck.strategies); // no line break added
    // saved.misc was never set, so it reads back empty.
    EXPECT_EQ("", deck.misc);

    // Opening and saving an unchanged deck leaves its file byte for byte, however often.
    const auto bytes = dir.readBytes(path);
    // Each pass reads into deck and writes it straight back, so any change the reader or writer
    // made would pile up over the three passes.
    for (int i = 0; i < 3; ++i) {
        read('M');
        writeDeckFile(path, deck);
    }
    EXPECT_EQ(bytes, dir.readBytes(path));
}

TEST_F(DeckFileTest, TextsBeyondTheSixteenBitCountAreCut)
{
    const struct {
        std::string memo;
        std::string kept;
    } cases[] = {
        {std::string(70000, 'x'), std::string(65535, 'x')},
        {std::string(65534, 'y') + "\r\nmore", std::string(65534, 'y')}, // no lone CR at the cut
    };
    // 70000 x's keep 65535, the most a 16-bit count holds. With 65534 y's and a CRLF, keeping
    // 65535 would end on the CR, so the cut falls one earlier and the line break is dropped whole.
    for (const auto& c : cases) {
        Deck saved;
        saved.strategies = c.memo;
        saved.misc = "after";
        writeDeckFile(path, saved);
        read();
        // EXPECT_TRUE on == is used so a failure does not print two strings of up to 65535
        // characters.
        EXPECT_TRUE(c.kept == deck.strategies);
        EXPECT_EQ("after", deck.misc); // what follows the cut text is still in step
    }
}

TEST_F(DeckFileTest, ReplacementLeavesNoTemporaryFile)
{
    // A longer file is written first, so a second write that only overwrote in place would leave
    // its tail behind.
    Deck big;
    big.entries = {"1 - Atlas", "2 - Zeus"};
    big.strategies = std::string(500, 'z');
    writeDeckFile(path, big);
    writeDeckFile(path, Deck{});
    EXPECT_EQ(224u, dir.readBytes(path).size()); // the empty layout, nothing of the longer file left
    // The deck file is the only file in the folder, so the write left no temporary file behind.
    EXPECT_EQ(std::vector<std::string>{"deck.dkf"}, dir.programFileNames());

    // A target that cannot be replaced (a folder) fails and takes the temporary file away with it.
    const Path blocked = dir.programFile("blocked.dkf");
    std::filesystem::create_directory(blocked.native());
    // The failure must come out as FileError, not as an exception of another type.
    EXPECT_THROW(writeDeckFile(blocked, Deck{}), FileError);
    EXPECT_EQ((std::vector<std::string>{"blocked.dkf", "deck.dkf"}), dir.programFileNames());
}

// ---- Older layouts -------------------------------------------------------------------------

// A record-layout deck as a given version saved it; counters hold "1".."19" in the current order,
// the vehicle speeds left out when the version had none.
Bytes recordLayoutDeck(const std::string& version, bool extraStrings, bool speeds)
{
    // The affiliation is in mixed case, and extraStrings adds four strings after the author, one
    // of them empty.
    Records r;
    r.str(version).str("clan WOLF").str("Old Deck").str("Ann");
    if (extraStrings)
        r.str("extra one").str("extra two").str("").str("extra four");
    // Hover Tank comes before Ghost Tank here, out of name order.
    r.list({"Support: Assembly"}).list({"Timber Wolf"}).list({}).list({"Demolisher", "Hover Tank", "Ghost Tank"}).list({"Elemental"});
    // With speeds false the three speed counters are skipped but every other counter keeps its own
    // i + 1 text, so the file holds 16 counter strings and the reader must place each in its own
    // counter.
    for (int i = 0; i < kCounterCount; ++i)
        if (speeds || (i != VFastQty && i != VMediumQty && i != VSlowQty))
            r.str(std::to_string(i + 1));
    // Five entries, readable with kNoCards since no entry needs to be known.
    r.list({"2 - Support: Assembly", "1 - Timber Wolf", "2 - Demolisher", "3 - Hover Tank", "1 - Elemental"});
    // Strategies "Plan", then an empty misc.
    r.str("Plan").str("");
    return r.bytes;
}

TEST_F(DeckFileTest, RecordLayoutsWithVehicleSpeedsAreReadWhole)
{
    // v2.00e is the current version and needs no conversion; the older versions read whole but
    // report needsConversion, and v1.95a also carries the four extra strings.
    const struct {
        const char* version;
        bool extraStrings;
        bool needsConversion;
    } cases[] = {
        {"v2.00e", false, false},
        {"v2.00a", false, true},
        {"v1.95a", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // The same file and the same fixture deck are reused in each pass, so each read must
        // replace what the previous one set.
        dir.writeBytes(path, recordLayoutDeck(c.version, c.extraStrings, true));
        const DeckFileRead result = read();
        EXPECT_EQ(c.version, result.version);
        EXPECT_EQ(c.needsConversion, result.needsConversion);
        EXPECT_EQ(7, deck.affiliation); // matched ignoring case
        EXPECT_EQ("Old Deck", deck.name);
        EXPECT_EQ("Ann", deck.author);
        // The file's lists come in sorted, whatever order they were saved in.
        EXPECT_EQ((std::vector<std::string>{"Demolisher", "Ghost Tank", "Hover Tank"}), deck.typeLists[VehicleCards]);
        EXPECT_EQ(std::vector<std::string>{"Elemental"}, deck.typeLists[BattleArmorCards]);
        EXPECT_EQ(numberedCounters(), deck.counters);
        EXPECT_EQ(5u, deck.entries.size());
        EXPECT_EQ("Plan", deck.strategies);
    }
}

TEST_F(DeckFileTest, RecordLayoutWithoutVehicleSpeedsRecountsThemFromTheEntries)
{
    // An older layout with the extra strings and without speed counters, read with a lookup that
    // gives each vehicle a speed.
    dir.writeBytes(path, recordLayoutDeck("v1.90a", true, false));
    // "Ghost Tank" is listed but no entry holds it: it adds nothing.
    const DeckFileRead result = read('M', lookupOf({withSpeed(card("Demolisher", "Vehicle"), 'S'),
                                                    withSpeed(card("Hover Tank", "Vehicle"), 'F'),
                                                    withSpeed(card("Ghost Tank", "Vehicle"), 'M')}));
    EXPECT_TRUE(result.needsConversion);
    EXPECT_EQ("Old Deck", deck.name); // the four extra strings were skipped
    // Speeds are recounted as copies per speed: 3 Hover Tank at F give fast 3, 2 Demolisher at S
    // give slow 2, and no entry holds an M card, so medium is 0.
    auto expected = numberedCounters();
    expected[VFastQty] = "3";
    expected[VMediumQty] = "0";
    expected[VSlowQty] = "2"; // BAQty ("17") followed VehicleQty directly in the file
    EXPECT_EQ(expected, deck.counters);
}

// A character-layout deck: the entries in file order are not in name order.
std::vector<std::string> characterLayoutDeck(const std::string& version)
{
    // Version, affiliation name, deck name, author, three fields no assertion checks, then
    // count-prefixed lists of two names, one name and none, which the test below expects as the
    // Command, Mech and Mission lists.
    std::vector<std::string> f = {version, "House Davion", "Old Guard", "Bob", "a", "b", "c",
                                  "2", "Support: Assembly", "Command Post", "1", "Atlas", "0"};
    // Fourteen counter fields holding "1" to "14", in the counter order listed in the test below.
    for (int i = 1; i <= 14; ++i)
        f.push_back(std::to_string(i));
    // Entry count 3, then the entries; any memo fields are appended by the caller.
    for (const char* e : {"3", "3 - Support: Assembly", "1 - Command Post", "4 - Atlas"})
        f.push_back(e);
    return f;
}

TEST_F(DeckFileTest, CharacterLayoutIsReadWithItsMemosOrResourceRecount)
{
    // Only Support: Assembly has a resource card info, so a recount gives its 3 copies.
    const auto lookup = lookupOf({card("Support: Assembly", "Command", "Command - Resource"),
                                  card("Command Post", "Command", "Command"), card("Atlas", "ISMech", "BattleMech")});
    // v1.0b has no memo fields and its resource counter is rebuilt from the entries. v1.5 stores
    // strategies as a count of 2 and two fields joined without a separator, misc as a count of 0,
    // and keeps its stored resource counter "2".
    const struct {
        const char* version;
        std::vector<std::string> memoBlocks;
        const char* strategies;
        const char* resources;
    } cases[] = {
        {"v1.0b", {}, "", "3"}, // no memo blocks; resources recounted from the entries
        {"v1.5", {"2", "Line one\r\n", "Line two", "0"}, "Line one\r\nLine two", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto f = characterLayoutDeck(c.version);
        f.insert(f.end(), c.memoBlocks.begin(), c.memoBlocks.end());
        dir.writeBytes(path, fields(f));
        // A leftover value, so the v1.0b case shows that a read clears strategies when the file
        // has none.
        deck.strategies = "stale";

        // Order 'A' would sort the entries by name, yet the assertions below expect file order.
        const DeckFileRead result = read('A', lookup);
        EXPECT_EQ(c.version, result.version);
        EXPECT_TRUE(result.needsConversion);
        // The affiliation name "House Davion" reads as 8.
        EXPECT_EQ(8, deck.affiliation);
        EXPECT_EQ("Old Guard", deck.name);
        EXPECT_EQ("Bob", deck.author);
        EXPECT_EQ((std::vector<std::string>{"Command Post", "Support: Assembly"}), deck.typeLists[CommandCards]);
        EXPECT_EQ(std::vector<std::string>{"Atlas"}, deck.typeLists[MechCards]);
        EXPECT_TRUE(deck.typeLists[MissionCards].empty());
        // The file order stays, whatever the deck order.
        EXPECT_EQ((std::vector<std::string>{"3 - Support: Assembly", "1 - Command Post", "4 - Atlas"}), deck.entries);

        std::array<std::string, kCounterCount> expected;
        expected.fill("0"); // vehicles and Battle Armor have no counters here
        // Where each of the 14 stored counter values goes, in file order: the first to CommandQty,
        // the last to UniqueQty.
        const Counter stored[] = {CommandQty, ResourceQty, AssemblyQty, LogisticsQty, MunitionsQty, PoliticsQty, TacticsQty,
                                  MechQty,    FastQty,     MediumQty,   SlowQty,      MissionQty,   TotalQty,    UniqueQty};
        for (int i = 0; i < 14; ++i)
            expected[stored[i]] = std::to_string(i + 1);
        // ResourceQty is the only counter that differs between the cases.
        expected[ResourceQty] = c.resources;
        EXPECT_EQ(expected, deck.counters);
        EXPECT_EQ(c.strategies, deck.strategies);
        EXPECT_EQ("", deck.misc);
    }
}

TEST_F(DeckFileTest, NewerVersionIsRefusedAndNothingElseRead)
{
    // After the version the bytes stop early, one list and nothing after it. Reading on would
    // throw, so a refusal with no throw shows the read stops at the version.
    Records r;
    r.str("v2.01").str("Clan Wolf").str("From The Future").str("Ann").list({"Command Post"});
    dir.writeBytes(path, r.bytes);
    // Earlier contents that the refused read is expected to clear.
    deck.name = "Previous";
    deck.entries = {"1 - Atlas"};

    const DeckFileRead result = read();
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ("     You are trying to open a Deck file saved with version v2.01.  In order to open it, you need to "
              "update the Deck Builder",
              *result.refusal);
    EXPECT_EQ("v2.01", result.version);
    EXPECT_FALSE(result.needsConversion);
    EXPECT_EQ("", deck.name);
    EXPECT_TRUE(deck.entries.empty());
    EXPECT_TRUE(deck.typeLists[CommandCards].empty());
    // The refused file is left as it was on disk.
    EXPECT_EQ(r.bytes, dir.readBytes(path));
}

TEST_F(DeckFileTest, EntriesArePlacedByTheDeckOrder)
{
    // An empty-deck layout except for nine entries; Mystery is not in the lookup and "atlas" is in
    // lower case, found by the case-ignoring lookup.
    Records r;
    r.str("v2.00e").str("").str("").str("");
    for (int i = 0; i < 5; ++i)
        r.record(0, ' ');
    for (int i = 0; i < 19; ++i)
        r.str("0");
    r.list({"1 - Raid", "1 - Timber Wolf", "1 - atlas", "1 - Zeus", "2 - Support: Assembly", "1 - Elemental",
            "2 - Demolisher", "1 - Command Post", "1 - Mystery"});
    r.str("").str("");
    dir.writeBytes(path, r.bytes);
    const auto lookup = lookupOf({card("Raid", "Mission"), card("Timber Wolf", "ClanMech"), card("Atlas", "ISMech"),
                                  card("Zeus", "ISMech"), card("Support: Assembly", "Command"),
                                  card("Elemental", "Battle Armor"), card("Demolisher", "Vehicle"),
                                  card("Command Post", "Command")});

    read('A', lookup); // byte order: upper case before lower case
    // Sorted by the name after the count, so "2 - Demolisher" sits between Command Post and
    // Elemental.
    EXPECT_EQ((std::vector<std::string>{"1 - Command Post", "2 - Demolisher", "1 - Elemental", "1 - Mystery", "1 - Raid",
                                        "2 - Support: Assembly", "1 - Timber Wolf", "1 - Zeus", "1 - atlas"}),
              deck.entries);

    read('T', lookup); // groups in type order, file order inside each; a card not in the index after them
    EXPECT_EQ((std::vector<std::string>{"2 - Support: Assembly", "1 - Command Post", "1 - atlas", "1 - Zeus",
                                        "1 - Timber Wolf", "2 - Demolisher", "1 - Elemental", "1 - Raid",
                                        "1 - Mystery"}),
              deck.entries);
    // Command ends at 2, and the other groups at 4, 5, 6, 7 and 8; Mystery at index 8 lies past
    // the last end.
    EXPECT_EQ((std::array<std::int32_t, kTypeGroupCount>{2, 4, 5, 6, 7, 8}), deck.groupEnds);

    // Manual order puts the entries back in file order, whatever the previous read left.
    read('M', lookup);
    EXPECT_EQ(9u, deck.entries.size());
    EXPECT_EQ("1 - Raid", deck.entries.front());
    EXPECT_EQ("1 - Mystery", deck.entries.back());
}

TEST_F(DeckFileTest, OddButReadableContentsAreKept)
{
    Records r;
    r.str("v2.00e").str("Clan Nova Cat").str("Odd").str("");
    for (int i = 0; i < 5; ++i)
        r.record(0, ' ');
    // A counter that is not a number is kept as written.
    r.str("12a");
    for (int i = 1; i < 19; ++i)
        r.str("0");
    // An entry whose name is a number is read without a lookup.
    r.list({"5 - 42", "1 - Atlas"}).str("").str("");
    dir.writeBytes(path, r.bytes);

    read('A');
    // An affiliation name that is not recognised reads as -1 and does not fail the read.
    EXPECT_EQ(-1, deck.affiliation);
    EXPECT_EQ("12a", deck.counters[CommandQty]);
    EXPECT_EQ((std::vector<std::string>{"5 - 42", "1 - Atlas"}), deck.entries);
}

// ---- Damaged files -------------------------------------------------------------------------

TEST_F(DeckFileTest, DamagedFilesAreRefusedAndLeftAsTheyWere)
{
    using Kind = FileError::Kind;
    // The empty layout up to the counters, shared by the next two buffers.
    Records emptyDeck;
    emptyDeck.str("v2.00e").str("").str("").str("");
    for (int i = 0; i < 5; ++i)
        emptyDeck.record(0, ' ');
    for (int i = 0; i < 19; ++i)
        emptyDeck.str("0");
    // withoutMemos stops after the empty entries list, with no strategies or misc string.
    Records withoutMemos = emptyDeck;
    withoutMemos.record(0, ' ');
    emptyDeck.record(0, ' ').str("").str("");

    // Version (7 records) plus "Clan Wolf" (10 records) is 68 bytes; cut to 40, ten records, the
    // file ends after the string's header and two of its characters.
    Bytes cutInAString = Records{}.str("v2.00e").str("Clan Wolf").bytes;
    cutInAString.resize(10 * 4);
    // Dropping two bytes leaves the last record half there.
    Bytes halfARecord = emptyDeck.bytes;
    halfARecord.resize(halfARecord.size() - 2);
    // The first type list claims 60000 items, but only one string follows.
    const Bytes hugeList = Records{}.str("v2.00e").str("").str("").str("").record(60000, ' ').str("x").bytes;
    // The affiliation string claims 60000 characters but holds one.
    const Bytes hugeString = Records{}.str("v2.00e").record(60000, ' ').record(0, 'C').bytes;

    // The tail begins where the first count-prefixed list would.
    auto characterDeck = [](std::vector<std::string> tail) {
        std::vector<std::string> f = {"v1.5", "ComStar", "Name", "Author", "a", "b", "c"};
        f.insert(f.end(), tail.begin(), tail.end());
        return fields(f);
    };
    // A full character deck with memos; dropping the last byte removes the final '*', so the field
    // "last" never ends.
    auto f = characterLayoutDeck("v1.5");
    f.insert(f.end(), {"1", "memo", "1", "last"});
    Bytes unterminated = fields(f);
    unterminated.pop_back();

    // Each case names the FileError kind the read must throw. A count that is not a number gives
    // Io, while a count larger than the file's fields, even one beyond 64 bits, gives
    // ReadBeyondEnd. A file over kMaxDeckFileBytes gives Io.
    const struct {
        const char* what;
        Bytes bytes;
        Kind kind;
    } cases[] = {
        {"empty file", {}, Kind::ReadBeyondEnd},
        {"one byte", {0x06}, Kind::ReadBeyondEnd},
        {"cut inside a string", cutInAString, Kind::ReadBeyondEnd},
        {"half a record at the end", halfARecord, Kind::ReadBeyondEnd},
        {"no memos", withoutMemos.bytes, Kind::ReadBeyondEnd},
        {"list count beyond the file", hugeList, Kind::ReadBeyondEnd},
        {"string length beyond the file", hugeString, Kind::ReadBeyondEnd},
        {"count not a number", characterDeck({"abc", "X"}), Kind::Io},
        {"count beyond the file", characterDeck({"99999999999", "X"}), Kind::ReadBeyondEnd},
        {"count beyond 64 bits", characterDeck({"123456789012345678901234567890", "X"}), Kind::ReadBeyondEnd},
        {"fewer fields than the count", characterDeck({"3", "A", "B"}), Kind::ReadBeyondEnd},
        {"last field without terminator", unterminated, Kind::ReadBeyondEnd},
        {"far too large", Bytes(std::size_t(kMaxDeckFileBytes) + 4, 0x20), Kind::Io},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.writeBytes(path, c.bytes);
        // ADD_FAILURE marks a read that returns; an exception of another type escapes the catch
        // and fails the test.
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(c.kind, e.kind());
        }
        // A failed read must neither rewrite nor shorten the file.
        EXPECT_EQ(c.bytes, dir.readBytes(path));
    }
}

} // namespace
} // namespace strakon
