#include "core/deck/deck_file.h"

#include "core/deck/affiliations.h"
#include "core/deck/deck_order.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

namespace strakon {
namespace {

constexpr std::size_t kRecordSize = 4;
constexpr std::size_t kMaxCount = 0xFFFF; // the widest 16-bit count
constexpr char kBlank = ' ';
constexpr std::uint8_t kTerminator = '*';
constexpr const char* kOldestRecordLayoutWithSpeeds = "v1.95a"; // older files lack the vehicle speeds
constexpr const char* kFirstLayoutWithoutExtras = "v2.00a";     // older files carry four more strings
constexpr const char* kFirstCharacterLayout = "v1.0b";          // no memos, no resource count
// The runtime's code for a number field holding something else ("Invalid numeric format").
constexpr int kInvalidNumericFormat = 106;
// No card can have more copies than this; keeps the recounted sums far from overflowing.
constexpr std::uint64_t kMaxRecountedCopies = 0x7FFFFFFF;

// What the readers throw; readDeckFile turns them into file errors naming the file.
struct DamagedDeck {};
struct BadNumber {};

[[noreturn]] void throwBeyondEnd() { throw DamagedDeck(); }

// ---- Writing -------------------------------------------------------------------------------

void putRecord(std::vector<std::uint8_t>& out, std::size_t count, char ch)
{
    out.push_back(std::uint8_t(count & 0xFF));
    out.push_back(std::uint8_t(count >> 8));
    out.push_back(std::uint8_t(ch));
    out.push_back(0);
}

// A 16-bit count cannot describe a longer text. Saving its first 65535 characters keeps the file
// readable and the rest of the deck saved, where refusing would lose the whole save; only a memo
// can realistically be that long. A CR LF pair is never split at the cut.
std::string_view storable(std::string_view s)
{
    if (s.size() <= kMaxCount)
        return s;
    std::size_t len = kMaxCount;
    if (s[len - 1] == '\r' && s[len] == '\n')
        --len;
    return s.substr(0, len);
}

void putString(std::vector<std::uint8_t>& out, std::string_view s)
{
    s = storable(s);
    putRecord(out, s.size(), kBlank);
    for (char c : s)
        putRecord(out, 0, c);
}

// Lists hold distinct card names, far below the 16-bit limit; items past it are left out rather
// than letting the count wrap around and garble everything after it.
void putList(std::vector<std::uint8_t>& out, const std::vector<std::string>& items)
{
    const std::size_t n = std::min(items.size(), kMaxCount);
    putRecord(out, n, kBlank);
    for (std::size_t i = 0; i < n; ++i)
        putString(out, items[i]);
}

std::string affiliationText(int affiliation)
{
    constexpr int count = int(std::size(kDeckAffiliations));
    return affiliation >= 0 && affiliation < count ? kDeckAffiliations[affiliation] : "";
}

// ---- Reading -------------------------------------------------------------------------------

// A decimal whole number, blanks around it allowed; nothing when the text is not one. A number
// beyond 64 bits reads as the largest value, which is still "more than the file holds".
std::optional<std::uint64_t> wholeNumber(std::string_view text)
{
    while (!text.empty() && text.front() == kBlank)
        text.remove_prefix(1);
    while (!text.empty() && text.back() == kBlank)
        text.remove_suffix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc::result_out_of_range ? UINT64_MAX : value;
}

int affiliationIndex(const std::string& text)
{
    for (std::size_t i = 0; i < std::size(kDeckAffiliations); ++i)
        if (equalsIgnoreCase(text, kDeckAffiliations[i]))
            return int(i);
    return -1;
}

// The record layouts: every count is checked against the records left before anything is
// allocated or looped over, so a damaged count costs no more than the file itself.
class RecordReader {
public:
    explicit RecordReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes), total_(bytes.size() / kRecordSize) {}

    std::string string()
    {
        const std::size_t length = take().count;
        need(length);
        std::string s;
        s.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            s.push_back(take().ch);
        return s;
    }

    std::vector<std::string> list()
    {
        const std::size_t n = take().count;
        need(n); // every item takes at least its header record
        std::vector<std::string> items;
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            items.push_back(string());
        return items;
    }

    bool atEnd() const { return next_ == total_; }

private:
    struct Record {
        std::size_t count;
        char ch;
    };

    void need(std::size_t records) const
    {
        if (records > total_ - next_)
            throwBeyondEnd();
    }

    Record take()
    {
        need(1);
        const std::uint8_t* r = bytes_.data() + next_++ * kRecordSize;
        return {std::size_t(r[0]) | std::size_t(r[1]) << 8, char(r[2])};
    }

    const std::vector<std::uint8_t>& bytes_;
    std::size_t total_;
    std::size_t next_ = 0;
};

// The character layout: fields each ended by '*'.
class FieldReader {
public:
    explicit FieldReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::string field()
    {
        const auto from = bytes_.begin() + std::ptrdiff_t(next_);
        const auto end = std::find(from, bytes_.end(), kTerminator);
        if (end == bytes_.end())
            throwBeyondEnd(); // the last field has no terminator
        next_ = std::size_t(end - bytes_.begin()) + 1;
        return std::string(from, end);
    }

    // A count followed by that many fields.
    std::vector<std::string> list()
    {
        const std::size_t n = count();
        std::vector<std::string> items;
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            items.push_back(field());
        return items;
    }

    // A memo block: a count and that many fields, joined without separator.
    std::string joined()
    {
        std::string text;
        for (const std::string& part : list())
            text += part;
        return text;
    }

private:
    std::size_t count()
    {
        const auto n = wholeNumber(field());
        if (!n)
            throw BadNumber();
        if (*n > bytes_.size() - next_) // every field takes at least its terminator
            throwBeyondEnd();
        return std::size_t(*n);
    }

    const std::vector<std::uint8_t>& bytes_;
    std::size_t next_ = 0;
};

// Files from before the vehicle speed counters: each vehicle's copies are read back out of its
// entry ("N - name": the name and the three characters before it are taken away). A vehicle that
// no entry names, or whose entry leaves no number, adds nothing: there are no copies to count.
void recountVehicleSpeeds(Deck& deck, const CardLookup& lookup)
{
    for (const std::string& name : deck.typeLists[VehicleCards]) {
        const auto entry = std::find_if(deck.entries.begin(), deck.entries.end(),
                                        [&](const std::string& e) { return e.find(name) != std::string::npos; });
        if (entry == deck.entries.end())
            continue;
        std::string rest = *entry;
        const std::size_t at = rest.find(name);
        const std::size_t from = at >= 3 ? at - 3 : 0;
        rest.erase(from, at + name.size() - from);
        const auto copies = wholeNumber(rest);
        if (!copies || *copies > kMaxRecountedCopies)
            continue;
        const auto card = lookup(name);
        if (!card)
            continue;
        switch (card->Speed) {
        case 'F': deck.addToCounter(VFastQty, std::int64_t(*copies)); break;
        case 'M': deck.addToCounter(VMediumQty, std::int64_t(*copies)); break;
        case 'S': deck.addToCounter(VSlowQty, std::int64_t(*copies)); break;
        default: break;
        }
    }
}

void recountResources(Deck& deck, const CardLookup& lookup)
{
    std::int64_t resources = 0;
    for (const std::string& entry : deck.entries) {
        const auto card = lookup(entryName(entry));
        if (card && card->CardInfo.find("Resource") != std::string::npos)
            resources += entryCountShort(entry);
    }
    deck.counters[ResourceQty] = std::to_string(resources);
}

void readRecordLayout(const std::vector<std::uint8_t>& bytes, Deck& deck, char order, const CardLookup& lookup,
                      DeckFileRead& result)
{
    RecordReader in(bytes);
    const std::string version = in.string();
    result.version = deck.fileVersion = version;
    if (version > kCurrentDeckVersion) {
        result.refusal = "     You are trying to open a Deck file saved with version " + version
            + ".  In order to open it, you need to update the Deck Builder";
        return;
    }
    deck.affiliation = affiliationIndex(in.string());
    deck.name = in.string();
    deck.author = in.string();
    if (version < kFirstLayoutWithoutExtras)
        for (int i = 0; i < 4; ++i)
            in.string();
    for (auto& list : deck.typeLists)
        list = in.list();
    const bool hasVehicleSpeeds = version >= kOldestRecordLayoutWithSpeeds;
    for (int c = 0; c < kCounterCount; ++c) {
        if (!hasVehicleSpeeds && (c == VFastQty || c == VMediumQty || c == VSlowQty))
            continue;
        deck.counters[std::size_t(c)] = in.string();
    }
    deck.entries.clear();
    deck.groupEnds.fill(0);
    for (const std::string& entry : in.list())
        placeLoadedEntry(deck, order, entry, lookup);
    deck.strategies = in.string();
    deck.misc = in.string();
    if (!hasVehicleSpeeds)
        recountVehicleSpeeds(deck, lookup);
    result.needsConversion = version != kCurrentDeckVersion;
    result.readToEnd = in.atEnd();
}

void readCharacterLayout(const std::vector<std::uint8_t>& bytes, Deck& deck, const CardLookup& lookup,
                         DeckFileRead& result)
{
    static constexpr Counter kStoredCounters[] = {
        CommandQty, ResourceQty, AssemblyQty, LogisticsQty, MunitionsQty, PoliticsQty, TacticsQty,
        MechQty, FastQty, MediumQty, SlowQty, MissionQty, TotalQty, UniqueQty,
    };
    FieldReader in(bytes);
    const std::string version = in.field();
    result.version = deck.fileVersion = version;
    deck.affiliation = affiliationIndex(in.field());
    deck.name = in.field();
    deck.author = in.field();
    for (int i = 0; i < 3; ++i)
        in.field();
    deck.typeLists[CommandCards] = in.list();
    deck.typeLists[MechCards] = in.list();
    deck.typeLists[MissionCards] = in.list();
    for (Counter c : kStoredCounters)
        deck.counters[c] = in.field();
    // These decks keep the order they were saved in; opening re-sorts them.
    for (const std::string& entry : in.list())
        placeLoadedEntry(deck, 'M', entry, lookup);
    if (version == kFirstCharacterLayout) {
        recountResources(deck, lookup);
    } else {
        deck.strategies = in.joined();
        deck.misc = in.joined();
    }
    result.needsConversion = version != kCurrentDeckVersion;
    result.readToEnd = true; // its fields end with their terminators, not with the file
}

// The tag of one of the program's older releases: "v", a digit, ".", one or two digits and a
// small letter or none ("v1.0b", "v1.5", "v1.95a"), below the current version.
bool isOlderVersionTag(const std::string& tag)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    if (tag.size() < 4 || tag[at++] != 'v' || !digit(tag[at++]) || tag[at++] != '.' || !digit(tag[at++]))
        return false;
    if (at < tag.size() && digit(tag[at]))
        ++at;
    if (at < tag.size() && tag[at] >= 'a' && tag[at] <= 'z')
        ++at;
    return at == tag.size() && tag < kCurrentDeckVersion;
}

// An entry as the program writes it: the count, " - ", the card name.
bool isEntryText(const std::string& entry)
{
    const std::size_t dash = entry.find(" - ");
    return dash != std::string::npos && dash > 0 && dash + 3 < entry.size()
        && wholeNumber(entry.substr(0, dash)).has_value();
}

// Whether a deck read from an older layout is plainly one, so that converting it rewrites the
// deck it holds. One changed byte in a newer file's tag would otherwise have its fields read at
// the wrong places, and the conversion would replace the deck with what they gave.
bool isConvertible(const DeckFileRead& read, const Deck& deck)
{
    return read.readToEnd && isOlderVersionTag(read.version)
        && std::all_of(deck.counters.begin(), deck.counters.end(),
                       [](const std::string& c) { return wholeNumber(c).has_value(); })
        && std::all_of(deck.entries.begin(), deck.entries.end(), isEntryText);
}

} // namespace

void writeDeckFile(const Path& path, const Deck& deck)
{
    std::vector<std::uint8_t> out;
    putString(out, kCurrentDeckVersion);
    putString(out, affiliationText(deck.affiliation));
    putString(out, deck.name);
    putString(out, deck.author);
    for (const auto& list : deck.typeLists)
        putList(out, list);
    for (const std::string& counter : deck.counters)
        putString(out, counter);
    putList(out, deck.entries);
    putString(out, deck.strategies);
    putString(out, deck.misc);

    FileReplacement replacement(path, kRecordSize);
    replacement.file().writeMany(0, out);
    replacement.commit();
}

DeckFileRead readDeckFile(const Path& path, Deck& deck, char order, const CardLookup& lookup)
{
    deck.clearContents();
    deck.fileVersion.clear();
    DeckFileRead result;
    try {
        // Nothing larger is a deck: refused before any of it is held in memory.
        const std::vector<std::uint8_t> bytes = readWholeFile(path, kMaxDeckFileBytes);
        if (bytes.size() < kRecordSize)
            throwBeyondEnd(); // not even the first record
        // The first record of a record layout is the version's header, whose character is a blank.
        if (char(bytes[2]) == kBlank)
            readRecordLayout(bytes, deck, order, lookup, result);
        else
            readCharacterLayout(bytes, deck, lookup, result);
    } catch (const DamagedDeck&) {
        throw FileError(FileError::Kind::ReadBeyondEnd, path);
    } catch (const BadNumber&) {
        throw FileError(FileError::Kind::Io, path, kInvalidNumericFormat);
    }
    if (result.needsConversion && !result.refusal && !isConvertible(result, deck)) {
        result.needsConversion = false;
        result.refusal = kDamagedDeckMessage;
    }
    // The per-type lists are kept sorted, whatever order the file gives.
    for (auto& list : deck.typeLists)
        std::stable_sort(list.begin(), list.end(), typeListBefore);
    return result;
}

} // namespace strakon
