/*
 * Stores trades in one log of cells, each a 16-bit little-endian value, a character and a zero
 * byte. An entry is a mark cell (kTradeMarkBase plus the trade number), a size cell (text length +
 * 8), a length cell and one cell per character for each of eight fields, and an answer cell. Every
 * change copies the whole log through TradeLog's checked walk into LogWriter's replacement file,
 * which is committed only at the end, so a damaged log throws before anything replaces it. Trade
 * numbers follow entry order: appends continue after the last entry's number, and removal
 * renumbers the rest from 1.
 */
#include "core/collection/trade_log.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace strakon {
namespace {

constexpr char kBlank = ' ';
constexpr std::int64_t kHeadCells = 2; // mark and size

using Cells = std::vector<std::uint8_t>;

std::uint16_t valueAt(const Cells& cells, std::int64_t cell)
{
    const std::size_t at = std::size_t(cell) * kTradeCellSize;
    // The value lives in the cell's first two bytes, low byte first.
    return std::uint16_t(cells[at] | cells[at + 1] << 8);
}

char chAt(const Cells& cells, std::int64_t cell) { return char(cells[std::size_t(cell) * kTradeCellSize + 2]); }

void putCell(Cells& out, std::uint16_t value, char ch)
{
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(ch));
    // The fourth byte of every written cell is zero.
    out.push_back(0);
}

void putValue(Cells& cells, std::int64_t cell, std::uint16_t value)
{
    const std::size_t at = std::size_t(cell) * kTradeCellSize;
    cells[at] = std::uint8_t(value & 0xFF);
    cells[at + 1] = std::uint8_t(value >> 8);
}

[[noreturn]] void damaged(const Path& log) { throw FileError(FileError::Kind::ReadBeyondEnd, log); }

std::array<const std::string*, 8> fieldsOf(const TradeFields& f)
{
    return {&f.user, &f.last, &f.first, &f.date, &f.address, &f.email, &f.received, &f.sent};
}

std::array<std::string*, 8> fieldsOf(TradeFields& f)
{
    return {&f.user, &f.last, &f.first, &f.date, &f.address, &f.email, &f.received, &f.sent};
}

// Size, fields and answer: everything of an entry after its mark.
Cells encodeBody(const TradeFields& fields, TradeAnswer answer)
{
    // Refused before any size is narrowed to 16 bits below, so the lengths cast there come from
    // text bounded by kMaxTradeText.
    if (tradeTooLong(fields))
        throw std::length_error("a trade too long for the trade log");
    std::size_t text = 0;
    for (const std::string* f : fieldsOf(fields))
        text += f->size();
    Cells out;
    out.reserve((text + 10) * kTradeCellSize);
    // The size counts the text cells plus the eight length cells; the entry's full length is size
    // + 3 (mark, size and answer). Example: 5 characters in all give size 13 and an entry of 16
    // cells.
    putCell(out, std::uint16_t(text + 8), kBlank);
    for (const std::string* f : fieldsOf(fields)) {
        putCell(out, std::uint16_t(f->size()), kBlank);
        for (char c : *f)
            putCell(out, 0, c);
    }
    // None is value 0; Yes and No are value 1 with 'Y' or 'N'.
    putCell(out, answer == TradeAnswer::None ? 0 : 1, answer == TradeAnswer::Yes ? 'Y' : 'N');
    return out;
}

// An entry's number and its length in cells (size + 3).
struct EntryPlace {
    int number;
    std::int64_t cells;
};

// Whether the eight fields, read by their lengths, end just before the entry's last cell (the
// answer); a field running past it is damage.
bool fieldsFit(const Cells& entry, std::int64_t entryCells)
{
    // Each field takes its length cell plus that many characters; no field may reach the last
    // cell, which holds the answer.
    std::int64_t at = kHeadCells;
    for (int field = 0; field < 8; ++field) {
        if (at >= entryCells - 1)
            return false;
        at += 1 + valueAt(entry, at);
        if (at > entryCells - 1)
            return false;
    }
    return true;
}

Trade decode(const EntryPlace& e, const Cells& cells)
{
    Trade trade{e.number, {}, TradeAnswer::None};
    std::int64_t at = kHeadCells;
    for (std::string* field : fieldsOf(trade.fields)) {
        const std::int64_t length = valueAt(cells, at++);
        field->reserve(std::size_t(length));
        for (std::int64_t i = 0; i < length; ++i)
            field->push_back(chAt(cells, at++));
    }
    // A nonzero value whose character is neither 'Y' nor 'N' reads as None.
    if (valueAt(cells, at) != 0)
        trade.answer = chAt(cells, at) == 'Y' ? TradeAnswer::Yes
                     : chAt(cells, at) == 'N' ? TradeAnswer::No
                                              : TradeAnswer::None;
    return trade;
}

// Walks the entries of a log. Every entry is checked to lie wholly inside the file, and its
// fields inside the entry, before anyone uses it, so a walk never reads outside the file and
// always ends. Damage throws, so that a pass that rewrites the log never rewrites a damaged one;
// the reports instead stop reading where the damage begins.
class TradeLog {
public:
    enum class OnDamage { Throw, Stop };

    explicit TradeLog(const Path& path, OnDamage onDamage = OnDamage::Throw)
        : file_(path, kTradeCellSize, RecordFile::Mode::Read), onDamage_(onDamage)
    {
        // Counted in cells; every bound of the walk is checked against it.
        total_ = file_.count();
    }

    // Hands over each entry with its cells; stops early when `visit` returns false.
    void walk(const std::function<bool(const EntryPlace&, const Cells&)>& visit) const
    {
        std::int64_t at = 0;
        Cells cells;
        while (at < total_) {
            const std::optional<EntryPlace> e = entryAt(at, cells);
            if (!e) {
                if (onDamage_ == OnDamage::Stop)
                    return;
                damaged(file_.path());
            }
            if (!visit(*e, cells))
                return;
            // Moves on by the entry's full length, which entryAt has already checked against the
            // file's end.
            at += e->cells;
        }
    }

private:
    // The entry starting at cell `at`, read into `cells`; none when it is damaged.
    std::optional<EntryPlace> entryAt(std::int64_t at, Cells& cells) const
    {
        // Even the mark and size cells must fit before they are read.
        if (at + kHeadCells > total_)
            return std::nullopt;
        cells.resize(std::size_t(kHeadCells) * kTradeCellSize);
        if (file_.readMany(at, kHeadCells, cells) != kHeadCells)
            return std::nullopt;
        const int mark = valueAt(cells, 0);
        // A mark at or below the base would give a trade number below 1, so it counts as damage,
        // as does an entry running past the file's end.
        const EntryPlace e{mark - kTradeMarkBase, std::int64_t(valueAt(cells, 1)) + 3};
        if (mark <= kTradeMarkBase || at + e.cells > total_)
            return std::nullopt;
        cells.resize(std::size_t(e.cells) * kTradeCellSize);
        // The whole entry is read again from its mark, so `cells` hands over the mark and size
        // cells as well as the body.
        if (file_.readMany(at, e.cells, cells) != e.cells || !fieldsFit(cells, e.cells))
            return std::nullopt;
        return e;
    }

    RecordFile file_;
    OnDamage onDamage_;
    std::int64_t total_ = 0;
};

// Writes a complete new log into "new.lst" and renames it over the old one.
class LogWriter {
public:
    explicit LogWriter(const Folders& folders)
        : replacement_(tradeLogPath(folders), kTradeCellSize)
    {
    }

    void add(const Cells& cells)
    {
        replacement_.file().writeMany(written_, cells);
        // Counts cells, which gives the position of the next add.
        written_ += std::int64_t(cells.size() / kTradeCellSize);
    }

    void commit() { replacement_.commit(); }

private:
    FileReplacement replacement_;
    std::int64_t written_ = 0;
};

bool noName(const TradeFields& f) { return f.last.empty() && f.first.empty(); }

} // namespace

Path tradeLogPath(const Folders& folders) { return folders.program / kTradeLogName; }

std::string tradeListItem(const std::string& last, const std::string& first, const std::string& date, int number)
{
    // Example: "Smith", "Ann", a date and 3 give "Smith, Ann - date   [3]"; an empty last name
    // shows only the first name.
    const std::string name = last.empty() ? first : last + ", " + first;
    return name + " - " + date + "   [" + std::to_string(number) + "]";
}

std::optional<int> tradeNumberOfItem(const std::string& item)
{
    const auto open = item.rfind('[');
    // The item needs '[', at least one digit and a final closing character.
    if (open == std::string::npos || item.size() < open + 3)
        return std::nullopt;
    const char* first = item.data() + open + 1;
    const char* last = item.data() + item.size() - 1;
    int number = 0;
    // The final character is left out of the parse, and every character between it and '[' must be
    // a digit for the number to be accepted.
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return number;
}

bool tradeTooLong(const TradeFields& fields)
{
    std::size_t text = 0;
    for (const std::string* f : fieldsOf(fields))
        text += f->size();
    return text > kMaxTradeText;
}

std::optional<std::string> addTradeRefusal(const TradeFields& fields, bool tradeSelected)
{
    if (noName(fields))
        return kTradeNeedsNameMessage;
    if (fields.user.empty())
        return kTradeNeedsUserMessage;
    if (tradeSelected)
        return kTradeExistsMessage;
    if (tradeTooLong(fields))
        return kTradeTooLongMessage;
    return std::nullopt;
}

std::optional<std::string> modifyTradeRefusal(const TradeFields& fields, bool tradeSelected)
{
    if (!tradeSelected)
        return kTradeNotSavedMessage;
    if (noName(fields))
        return kTradeModifyNeedsNameMessage;
    if (tradeTooLong(fields))
        return kTradeTooLongMessage;
    return std::nullopt;
}

std::optional<std::string> removeTradeRefusal(bool tradeSelected)
{
    if (!tradeSelected)
        return kTradeRemoveUnselectedMessage;
    return std::nullopt;
}

std::vector<std::string> readTrades(const Folders& folders, const std::string& user)
{
    std::vector<std::string> items;
    const Path path = tradeLogPath(folders);
    // No log yet is an empty list, not an error.
    if (!fileExists(path))
        return items;
    const TradeLog log(path);
    log.walk([&](const EntryPlace& e, const Cells& cells) {
        const Trade t = decode(e, cells);
        if (t.fields.user == user)
            items.push_back(tradeListItem(t.fields.last, t.fields.first, t.fields.date, t.number));
        return true;
    });
    return items;
}

std::optional<std::vector<Trade>> readTradeLogWithinBounds(const Folders& folders)
{
    const Path path = tradeLogPath(folders);
    if (!fileExists(path))
        return std::nullopt;
    std::vector<Trade> trades;
    // Stop mode lists the entries that come before any damage instead of throwing.
    const TradeLog log(path, TradeLog::OnDamage::Stop);
    log.walk([&](const EntryPlace& e, const Cells& cells) {
        trades.push_back(decode(e, cells));
        return true;
    });
    return trades;
}

std::optional<Trade> readTrade(const Folders& folders, int number)
{
    const Path path = tradeLogPath(folders);
    if (!fileExists(path))
        return std::nullopt;
    const TradeLog log(path);
    std::optional<Trade> found;
    log.walk([&](const EntryPlace& e, const Cells& cells) {
        if (e.number == number)
            found = decode(e, cells);
        // Returning false ends the walk at the first matching entry.
        return !found;
    });
    return found;
}

std::optional<int> appendTrade(const Folders& folders, const TradeFields& fields, TradeAnswer answer)
{
    return appendTrades(folders, {{fields, answer}});
}

std::optional<int> appendTrades(const Folders& folders, const std::vector<NewTrade>& trades)
{
    const Path path = tradeLogPath(folders);
    std::vector<Cells> bodies;
    for (const NewTrade& t : trades)
        bodies.push_back(encodeBody(t.fields, t.answer));
    LogWriter writer(folders);
    int last = 0;
    if (fileExists(path)) {
        const TradeLog log(path);
        log.walk([&](const EntryPlace& e, const Cells& cells) {
            // Existing entries are copied unchanged, and `last` ends as the number of the log's
            // last entry.
            writer.add(cells);
            last = e.number;
            return true;
        });
    }
    // Refused before anything is committed when the new numbers would pass kMaxTradeNumber.
    if (last + std::int64_t(bodies.size()) > kMaxTradeNumber)
        return std::nullopt;
    for (const Cells& body : bodies) {
        Cells mark;
        // Numbering continues after the last entry: last 7 and two new trades give 8 and 9, and 9
        // is returned.
        putCell(mark, std::uint16_t(kTradeMarkBase + ++last), kBlank);
        writer.add(mark);
        writer.add(body);
    }
    writer.commit();
    return last;
}

bool replaceTrade(const Folders& folders, int number, const TradeFields& fields, TradeAnswer answer)
{
    const Path path = tradeLogPath(folders);
    if (!fileExists(path))
        return false;
    const Cells body = encodeBody(fields, answer);
    const TradeLog log(path);
    LogWriter writer(folders);
    bool found = false;
    log.walk([&](const EntryPlace& e, const Cells& cells) {
        // Only the first entry with this number is replaced.
        if (!found && e.number == number) {
            found = true;
            Cells entry(cells.begin(), cells.begin() + kTradeCellSize); // the mark stays as it was
            entry.insert(entry.end(), body.begin(), body.end());
            writer.add(entry);
        } else {
            writer.add(cells);
        }
        return true;
    });
    // Without a match nothing is committed, so the log stays as it was.
    if (found)
        writer.commit();
    return found;
}

bool removeTrade(const Folders& folders, int number)
{
    const Path path = tradeLogPath(folders);
    if (!fileExists(path))
        return false;
    const TradeLog log(path);
    LogWriter writer(folders);
    bool found = false;
    // Entries after the removed one move down: removing 2 from 1, 2, 3 leaves 1 and 2.
    int next = 1;
    log.walk([&](const EntryPlace& e, const Cells& cells) {
        if (e.number == number) {
            found = true;
            return true;
        }
        Cells moved = cells;
        putValue(moved, 0, std::uint16_t(kTradeMarkBase + next++));
        writer.add(moved);
        return true;
    });
    if (found)
        writer.commit();
    return found;
}

} // namespace strakon
