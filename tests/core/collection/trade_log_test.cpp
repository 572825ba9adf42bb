/*
 * Checks the trade log, trades.lst, which stores each trade as a run of 4-byte cells. An entry is
 * a mark cell holding 5000 plus its number, a size cell, eight length-prefixed text fields one
 * character per cell, and an answer cell. The helpers build those cells by hand so whole files can
 * be compared byte for byte after appending, reading, listing, replacing and removing entries.
 * Entry numbers stay consecutive, being rewritten on removal. Damaged logs make the page's
 * operations throw a read-beyond-end FileError without touching the file, while
 * readTradeLogWithinBounds still returns the entries before the damage.
 */
#include "core/collection/trade_log.h"

#include "core/io/file_error.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace strakon {
namespace {

using test::ProgramFolder;
using Bytes = std::vector<std::uint8_t>;

// One cell: a 16-bit little-endian value, a character, a byte of no meaning.
void cell(Bytes& out, unsigned value, char ch, std::uint8_t spare = 0)
{
    // The value is written as 16 bits, low byte first, so 5001 becomes 0x89 then 0x13; the fourth
    // byte defaults to zero but can be set to show that readers and copies ignore it.
    out.insert(out.end(), {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8), std::uint8_t(ch), spare});
}

// A field: its length cell, then a cell per character.
void text(Bytes& out, const std::string& s)
{
    // The length cell carries the count as its value with a space as its character, while each
    // character cell carries 0 as its value.
    cell(out, unsigned(s.size()), ' ');
    for (char c : s)
        cell(out, 0, c);
}

TradeFields fields(const std::string& user, const std::string& last, const std::string& first,
                   const std::string& date = "3/5/98")
{
    // Only user, last name, first name and date are set; the other four text fields stay empty, so
    // each adds just its length cell.
    return {user, last, first, date, "", "", "", ""};
}

class TradeLogTest : public ::testing::Test {
protected:
    Path log() const { return tradeLogPath(dir.folders()); }
    // No temporary file is left beside the log.
    bool onlyTheLog() const
    {
        // The comparison covers the whole folder, so any temporary file left by a rewrite makes
        // this false.
        return dir.programFileNames() == std::vector<std::string>{"trades.lst"};
    }
    Bytes logBytes() const { return dir.readBytes(log()); }
    int append(const TradeFields& f, TradeAnswer a = TradeAnswer::None)
    {
        // value() throws when appendTrade returns no number, so an unexpected refusal fails the
        // test; otherwise it is the new entry's number.
        return appendTrade(dir.folders(), f, a).value();
    }
    std::vector<std::string> listOf(const std::string& user) const { return readTrades(dir.folders(), user); }

    ProgramFolder dir;
};

TEST_F(TradeLogTest, WritesEntriesCellByCell)
{
    // The address holds a CR LF pair, stored as two ordinary character cells.
    const TradeFields smith{"alice", "Smith", "Ann", "3/5/98", "1 Road\r\nTown", "ann@x.org", "Atlas", ""};
    EXPECT_EQ(1, append(smith, TradeAnswer::Yes));
    EXPECT_EQ(2, append(fields("bob", "", "Al", ""), TradeAnswer::None));
    EXPECT_EQ(3, append(fields("bob", "Li", "", "1/1/01"), TradeAnswer::No));

    Bytes expected;
    cell(expected, 5001, ' ');
    // The size counts every field character plus the eight length cells: 45 characters plus 8
    // gives 53; the mark, size and answer cells are outside it.
    cell(expected, 5 + 5 + 3 + 6 + 12 + 9 + 5 + 0 + 8, ' ');
    for (const char* s : {"alice", "Smith", "Ann", "3/5/98", "1 Road\r\nTown", "ann@x.org", "Atlas", ""})
        text(expected, s);
    // An answered entry has 1 in its answer cell, with Y or N as the character.
    cell(expected, 1, 'Y');

    cell(expected, 5002, ' ');
    cell(expected, 3 + 2 + 8, ' ');
    for (const char* s : {"bob", "", "Al", "", "", "", "", ""})
        text(expected, s);
    cell(expected, 0, 'N'); // never answered

    cell(expected, 5003, ' ');
    cell(expected, 3 + 2 + 6 + 8, ' ');
    for (const char* s : {"bob", "Li", "", "1/1/01", "", "", "", ""})
        text(expected, s);
    // A No answer differs from the unanswered entry only by the 1 in the value.
    cell(expected, 1, 'N');

    EXPECT_EQ(expected, logBytes());
    EXPECT_TRUE(onlyTheLog());

    const auto back = readTrade(dir.folders(), 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(smith, back->fields);
    EXPECT_EQ(TradeAnswer::Yes, back->answer);
    EXPECT_EQ(TradeAnswer::None, readTrade(dir.folders(), 2)->answer);
    EXPECT_EQ(TradeAnswer::No, readTrade(dir.folders(), 3)->answer);
    // There is no fourth entry, so readTrade returns nothing rather than throwing.
    EXPECT_FALSE(readTrade(dir.folders(), 4));
}

TEST_F(TradeLogTest, ListsTheUsersTradesInFileOrder)
{
    EXPECT_TRUE(listOf("alice").empty()); // no log yet
    append(fields("alice", "Smith", "Ann"));
    // Users are matched exactly, so Alice's entry is kept apart from alice's.
    append(fields("Alice", "Jones", "Bo"));
    append(fields("alice", "", "Ann"));
    append(fields("alice", "Brown", "", "12/31/99"));
    // The bracketed number is the entry's number in the whole log, so alice's list skips 2; an
    // empty first name keeps the comma and both spaces, while an empty last name drops the comma.
    EXPECT_EQ((std::vector<std::string>{"Smith, Ann - 3/5/98   [1]", "Ann - 3/5/98   [3]", "Brown,  - 12/31/99   [4]"}),
              listOf("alice"));
    EXPECT_EQ(std::vector<std::string>{"Jones, Bo - 3/5/98   [2]"}, listOf("Alice"));
}

TEST(TradeListItem, NumberIsTheTextAfterTheLastBracket)
{
    const struct {
        std::string item;
        std::optional<int> number;
    } cases[] = {
        {"Smith, Ann - 3/5/98   [1]", 1},
        {"[Team] Ann - 3/5/98   [60535]", 60535},
        {"Ann - 3/5/98   []", std::nullopt},
        {"Ann - 3/5/98   [x]", std::nullopt},
        {"Ann - 3/5/98", std::nullopt},
    };
    // The number comes from the last bracket only, as the [Team] case shows; an empty or
    // non-numeric bracket, or none at all, gives no number.
    for (const auto& c : cases)
        EXPECT_EQ(c.number, tradeNumberOfItem(c.item)) << c.item;
}

TEST_F(TradeLogTest, RemovalRenumbersAndTheNextAddFollowsOn)
{
    append(fields("alice", "One", "A"));
    append(fields("alice", "Two", "B"));
    append(fields("alice", "Three", "C"), TradeAnswer::Yes);
    const Bytes before = logBytes();

    // Removing a number that does not exist reports failure and leaves the bytes as they were.
    EXPECT_FALSE(removeTrade(dir.folders(), 7));
    EXPECT_EQ(before, logBytes());

    // After entry 2 goes, the former third entry is renumbered 2.
    ASSERT_TRUE(removeTrade(dir.folders(), 2));
    EXPECT_EQ(3, append(fields("alice", "Four", "D"))); // the numbers stay consecutive
    EXPECT_EQ((std::vector<std::string>{"One, A - 3/5/98   [1]", "Three, C - 3/5/98   [2]", "Four, D - 3/5/98   [3]"}),
              listOf("alice"));
    EXPECT_EQ(TradeAnswer::Yes, readTrade(dir.folders(), 2)->answer);
    // The former third entry moved whole, only its mark changed.
    Bytes third;
    cell(third, 5002, ' ');
    cell(third, 5 + 5 + 1 + 6 + 8, ' ');
    for (const char* s : {"alice", "Three", "C", "3/5/98", "", "", "", ""})
        text(third, s);
    cell(third, 1, 'Y');
    const Bytes after = logBytes();
    // The first entry spans 15 field characters, 8 length cells and its mark, size and answer
    // cells: 26 cells, where the moved entry begins.
    const std::size_t firstSize = (5 + 3 + 1 + 6 + 8 + 3) * kTradeCellSize;
    EXPECT_EQ(third, Bytes(after.begin() + std::ptrdiff_t(firstSize), after.begin() + std::ptrdiff_t(firstSize + third.size())));
    EXPECT_TRUE(onlyTheLog());
}

TEST_F(TradeLogTest, ModifyRewritesOneEntryAndKeepsTheOthersByteForByte)
{
    // Written by hand, with spare bytes that are not zero: the other entries are copied untouched.
    Bytes first, second, third;
    cell(first, 5001, ' ', 0x77);
    cell(first, 5 + 1 + 1 + 8, ' ', 0x01);
    for (const char* s : {"alice", "A", "a", "", "", "", "", ""})
        text(first, s);
    cell(first, 0, 'N', 0x55);
    cell(second, 5002, ' ');
    cell(second, 5 + 1 + 8, ' ');
    for (const char* s : {"alice", "B", "", "", "", "", "", ""})
        text(second, s);
    cell(second, 0, 'N');
    cell(third, 5003, ' ', 0x99);
    cell(third, 3 + 1 + 8, ' ');
    for (const char* s : {"bob", "C", "", "", "", "", "", ""})
        text(third, s);
    cell(third, 1, 'Y', 0x42);
    Bytes file = first;
    file.insert(file.end(), second.begin(), second.end());
    file.insert(file.end(), third.begin(), third.end());
    dir.writeBytes(log(), file);

    const TradeFields longer{"alice", "Bravo", "Bea", "4/4/04", "Street\r\nCity", "b@c.d", "Zeus", "Atlas"};
    // The replacement is longer than the entry it replaces, so the third entry must move later in
    // the file intact, with its non-zero spare bytes.
    ASSERT_TRUE(replaceTrade(dir.folders(), 2, longer, TradeAnswer::No));

    Bytes expected = first;
    cell(expected, 5002, ' ');
    // 45 characters plus the 8 length cells give a size of 53.
    cell(expected, 5 + 5 + 3 + 6 + 12 + 5 + 4 + 5 + 8, ' ');
    for (const std::string* s : {&longer.user, &longer.last, &longer.first, &longer.date, &longer.address,
                                 &longer.email, &longer.received, &longer.sent})
        text(expected, *s);
    // The rewritten entry's cells are laid out fresh with zero spare bytes, while its mark keeps
    // the number 2.
    cell(expected, 1, 'N');
    expected.insert(expected.end(), third.begin(), third.end());
    EXPECT_EQ(expected, logBytes());

    const Bytes now = logBytes();
    // Replacing a number beyond the last entry fails without changing the file.
    EXPECT_FALSE(replaceTrade(dir.folders(), 4, longer, TradeAnswer::No));
    EXPECT_EQ(now, logBytes());
}

TEST_F(TradeLogTest, RefusalsComeInTheButtonsOrder)
{
    const TradeFields named = fields("alice", "Smith", "");
    const TradeFields nameless = fields("alice", "", "");
    const TradeFields userless = fields("", "", "Ann");
    // The cases fix the checks' order: a missing name is reported before a missing user, and both
    // before the already-saved check; modify checks that the trade is saved before checking the
    // name and, unlike add, accepts an empty user.
    const struct {
        std::optional<std::string> refusal, expected;
    } cases[] = {
        {addTradeRefusal(fields("", "", ""), true), kTradeNeedsNameMessage},
        {addTradeRefusal(userless, true), kTradeNeedsUserMessage},
        {addTradeRefusal(named, true), kTradeExistsMessage},
        {addTradeRefusal(named, false), std::nullopt},
        {modifyTradeRefusal(nameless, false), kTradeNotSavedMessage},
        {modifyTradeRefusal(nameless, true), kTradeModifyNeedsNameMessage},
        {modifyTradeRefusal(userless, true), std::nullopt},
        {removeTradeRefusal(false), kTradeRemoveUnselectedMessage},
        {removeTradeRefusal(true), std::nullopt},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].expected, cases[i].refusal) << i;
}

TEST_F(TradeLogTest, TextTooLongForTheCellsIsRefusedNotWritten)
{
    // Eight fields of 4992 characters make a size of 5000, the largest that is no mark.
    TradeFields fits = fields("alice", "Smith", "Ann");
    // The address takes kMaxTradeText minus the other three filled fields, so all eight fields
    // together reach exactly the limit.
    fits.address = std::string(kMaxTradeText - 5 - 5 - 3 - 6, 'x');
    EXPECT_FALSE(addTradeRefusal(fits, false));
    EXPECT_EQ(1, append(fits));
    EXPECT_EQ(fits, readTrade(dir.folders(), 1)->fields);
    const Bytes bytes = logBytes();
    // The size cell is the second cell, at byte 4, read low byte first.
    EXPECT_EQ(5000, bytes[4] | bytes[5] << 8);
    EXPECT_EQ(std::vector<std::string>{"Smith, Ann - 3/5/98   [1]"}, listOf("alice"));

    TradeFields tooLong = fits;
    // One more character crosses the limit, which both refusal checks report.
    tooLong.received = "Z";
    EXPECT_EQ(kTradeTooLongMessage, addTradeRefusal(tooLong, false));
    EXPECT_EQ(kTradeTooLongMessage, modifyTradeRefusal(tooLong, true));
    tooLong.received = std::string(70000, 'Z'); // not even a length cell could hold it
    EXPECT_EQ(kTradeTooLongMessage, addTradeRefusal(tooLong, false));
    // Skipping the refusal check makes the writes throw std::length_error, and the file keeps its
    // earlier bytes.
    EXPECT_THROW(appendTrade(dir.folders(), tooLong, TradeAnswer::None), std::length_error);
    EXPECT_THROW(replaceTrade(dir.folders(), 1, tooLong, TradeAnswer::None), std::length_error);
    EXPECT_EQ(bytes, logBytes());
}

// Several trades appended at once are the bytes of appending them one by one.
TEST_F(TradeLogTest, TradesAppendedTogetherAreNumberedOnAsOneByOne)
{
    append(fields("alice", "Smith", "Ann"));
    const std::vector<NewTrade> more{{fields("bob", "", "Al"), TradeAnswer::Yes}, {fields("alice", "Li", ""), TradeAnswer::No}};
    // A second folder appends the same three entries one by one, giving the bytes the batch must
    // match.
    ProgramFolder oneByOne;
    appendTrade(oneByOne.folders(), fields("alice", "Smith", "Ann"), TradeAnswer::None);
    for (const NewTrade& t : more)
        appendTrade(oneByOne.folders(), t.fields, t.answer);

    // appendTrades writes both entries in one call and returns the number of the last, 3.
    EXPECT_EQ(std::optional<int>(3), appendTrades(dir.folders(), more));
    EXPECT_EQ(oneByOne.readBytes(tradeLogPath(oneByOne.folders())), logBytes());
    EXPECT_TRUE(onlyTheLog());
}

TEST_F(TradeLogTest, TheLastNumberAMarkCanHoldEndsTheAdds)
{
    Bytes last;
    // 65535 is the largest value a 16-bit cell holds, so this entry carries the last possible
    // number.
    cell(last, 65535, ' ');
    cell(last, 5 + 8, ' ');
    for (const char* s : {"alice", "", "", "", "", "", "", ""})
        text(last, s);
    cell(last, 0, 'N');
    dir.writeBytes(log(), last);
    // Another add would need a larger mark, so appendTrade returns no number and writes nothing.
    EXPECT_EQ(std::optional<int>(), appendTrade(dir.folders(), fields("alice", "Smith", ""), TradeAnswer::None));
    EXPECT_EQ(last, logBytes());
    // readTrade finds the entry by the number in its mark, not by its place as the file's only
    // entry.
    EXPECT_EQ(kMaxTradeNumber, readTrade(dir.folders(), kMaxTradeNumber)->number);
}

// The page's passes stop at the damage and rewrite nothing; the reports read the trades before it.
TEST_F(TradeLogTest, DamagedLogsAreReadBeyondEndAndNeverRewritten)
{
    Bytes good;
    cell(good, 5001, ' ');
    cell(good, 5 + 1 + 8, ' ');
    for (const char* s : {"alice", "A", "", "", "", "", "", ""})
        text(good, s);
    cell(good, 0, 'N');

    // Puts a damaged tail after one good entry for alice.
    auto withTail = [&good](const Bytes& tail) {
        Bytes b = good;
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    Bytes sizePastEnd, lengthPastEntry, noMark, hugeLength;
    cell(sizePastEnd, 5002, ' ');
    // The size claims 65535 cells, far more than follow.
    cell(sizePastEnd, 65535, ' ');
    text(sizePastEnd, "bob");
    cell(lengthPastEntry, 5002, ' ');
    cell(lengthPastEntry, 3 + 8, ' ');
    cell(lengthPastEntry, 60, ' '); // the user's length runs past the entry's own cells
    for (int i = 0; i < 3 + 8; ++i)
        cell(lengthPastEntry, 0, 'b');
    // A value of 12 lies below the marks, so the reader finds no entry start here.
    cell(noMark, 12, ' ');
    cell(noMark, 0, ' ');
    cell(hugeLength, 5002, ' ');
    cell(hugeLength, 1, ' ');
    // The size says one cell follows, yet that cell claims 65535 characters.
    cell(hugeLength, 65535, ' ');
    cell(hugeLength, 0, 'N');
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t tradesBefore;
    } cases[] = {
        {"a size running past the end", withTail(sizePastEnd), 1},
        {"a length running past its entry", withTail(lengthPastEntry), 1},
        {"a huge length in a short entry", withTail(hugeLength), 1},
        {"no mark where an entry starts", withTail(noMark), 1},
        {"only a mark", Bytes{0x89, 0x13, ' ', 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.writeBytes(log(), c.bytes);
        // Returns true only when the action throws a FileError of kind ReadBeyondEnd; a normal
        // return or another kind gives false, and other exception types are not caught.
        auto beyondEnd = [](const auto& action) {
            try {
                action();
            } catch (const FileError& e) {
                return e.kind() == FileError::Kind::ReadBeyondEnd;
            }
            return false;
        };
        // Listing, reading, appending, replacing and removing all throw at the damage, even where
        // alice's good entry alone could answer.
        EXPECT_TRUE(beyondEnd([&] { listOf("bob"); }));
        EXPECT_TRUE(beyondEnd([&] { readTrade(dir.folders(), 2); }));
        EXPECT_TRUE(beyondEnd([&] { appendTrade(dir.folders(), fields("bob", "B", ""), TradeAnswer::None); }));
        EXPECT_TRUE(beyondEnd([&] { replaceTrade(dir.folders(), 2, fields("bob", "B", ""), TradeAnswer::None); }));
        EXPECT_TRUE(beyondEnd([&] { removeTrade(dir.folders(), 1); }));
        // The report reader returns the entries before the damage instead: one when the tail
        // follows alice's entry, none when the file holds only a mark.
        const auto reported = readTradeLogWithinBounds(dir.folders());
        ASSERT_TRUE(reported);
        ASSERT_EQ(c.tradesBefore, reported->size());
        if (c.tradesBefore == 1) {
            EXPECT_EQ(fields("alice", "A", "", ""), reported->front().fields);
        }
        EXPECT_EQ(c.bytes, logBytes());
        EXPECT_TRUE(onlyTheLog());
    }
}

TEST_F(TradeLogTest, BytesAfterTheLastWholeCellAreNoPartOfTheLog)
{
    append(fields("alice", "Smith", "Ann"));
    Bytes stray = logBytes();
    // Two bytes are less than one 4-byte cell, so they form no cell.
    stray.insert(stray.end(), {0x01, 0x02});
    dir.writeBytes(log(), stray);
    EXPECT_EQ(std::vector<std::string>{"Smith, Ann - 3/5/98   [1]"}, listOf("alice"));
    EXPECT_EQ(stray, logBytes()); // a reader leaves them where they are
}

} // namespace
} // namespace strakon
