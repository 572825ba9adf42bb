/*
 * Edits the custom card file and converts between the card editor's text fields and records. The
 * file is kept sorted by compareIndexOrder. add, modify and remove read every record, change the
 * vector and write a whole new file through FileReplacement; the exception is a modify that leaves
 * the order intact, which rewrites one record in place. The stepping helpers wrap around the ends
 * and leave a negative position unchanged. Numeric fields go through byteOfWholeNumber, which
 * throws ConversionError on bad text.
 */
#include "core/catalogue/custom_cards.h"

#include "core/catalogue/card_index.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <cstdlib>
#include <vector>

namespace strakon {
namespace {

std::vector<CardRecord> readAll(const Path& path)
{
    RecordFile file(path, CardRecord::kSize, RecordFile::Mode::Read);
    // Scans from record 0, so every record becomes a card.
    RecordScanner scan(file, 0);
    std::vector<CardRecord> cards;
    CardRecord::Bytes bytes;
    while (scan.next(bytes))
        cards.push_back(CardRecord::decode(bytes));
    return cards;
}

void writeAll(const Path& path, const std::vector<CardRecord>& cards)
{
    FileReplacement replacement(path, CardRecord::kSize);
    RecordAppender out(replacement.file());
    for (const CardRecord& c : cards)
        out.add(c.encode());
    // Flushed before commit, so the buffered records are in the replacement when it is committed.
    out.flush();
    replacement.commit();
}

// Where a card goes among `cards`: before the first whose name sorts after it.
std::size_t sortedPlace(const std::vector<CardRecord>& cards, const std::string& name)
{
    std::size_t at = 0;
    // `<= 0` places a card after equal names. Example: for A, B, B, C, adding B gives position 3.
    while (at < cards.size() && compareIndexOrder(cards[at].Name, name) <= 0)
        ++at;
    return at;
}

// Keeps at most `limit` characters, so a value fits its field in the record; shorter text is
// unchanged.
std::string cut(const std::string& text, std::size_t limit) { return text.substr(0, limit); }

void checkRecord(const Path& file, int recordNo, std::size_t count)
{
    // Checked before any indexing or erase: a negative number or one at or past the end throws.
    if (recordNo < 0 || std::size_t(recordNo) >= count)
        throw FileError(FileError::Kind::ReadBeyondEnd, file);
}

} // namespace

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value")
{
}

std::uint8_t byteOfWholeNumber(const std::string& text)
{
    // Blanks before the number are allowed, as the platform's conversion allows them.
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        throw ConversionError(text);
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    if (at >= text.size())
        throw ConversionError(text);
    std::int64_t value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            throw ConversionError(text);
        value = value * 10 + (text[at] - '0');
        // Checked after each digit, so the value never overflows. 2147483648 is let through for
        // -2147483648.
        if (value > 2147483648LL) // beyond a 32-bit integer
            throw ConversionError(text);
    }
    // Only a negative number may reach 2147483648.
    if (!negative && value > 2147483647LL)
        throw ConversionError(text);
    // Only the low eight bits are kept: "300" gives 44 and "-1" gives 255.
    return std::uint8_t(negative ? -value : value);
}

CustomCardFields clearedFields()
{
    CustomCardFields f;
    f.attack.clear();
    return f;
}

// `c` is taken by value. SetName and Rarity are never written here, so they stay as in the card
// passed. The eight numbers are converted first, so bad number text throws before any other field
// is set.
CardRecord cardFromFields(const CustomCardFields& f, CardRecord c)
{
    c.Cost = byteOfWholeNumber(f.cost);
    c.Assembly = byteOfWholeNumber(f.assembly);
    c.Logistics = byteOfWholeNumber(f.logistics);
    c.Munitions = byteOfWholeNumber(f.munitions);
    c.Politics = byteOfWholeNumber(f.politics);
    c.Tactics = byteOfWholeNumber(f.tactics);
    c.Armor = byteOfWholeNumber(f.armor);
    c.Structure = byteOfWholeNumber(f.structure);
    c.Name = cut(f.name, 100);
    c.ImageFile = cut(f.image, 100);
    c.CardInfo = cut(f.info, 100);
    for (std::size_t i = 0; i < c.Flavor.size(); ++i)
        c.Flavor[i] = cut(f.flavor[i], 255);
    c.Attack = cut(f.attack, 3);
    c.Mass = cut(f.mass, 3);
    c.ResourceType = f.resource1;
    c.ResourceType2 = f.resource2;
    c.Speed = f.speed;
    c.ISClan = f.clanIs;
    c.CardType = cut(f.type, 50);
    for (std::size_t i = 0; i < c.Affiliation.size(); ++i)
        c.Affiliation[i] = cut(f.affiliation[i], 50);
    c.Author = cut(f.author, 50);
    c.Unique = f.unique;
    return c;
}

CardRecord newCustomCard(const CustomCardFields& fields)
{
    CardRecord card;
    // Set here because cardFromFields never writes SetName.
    card.SetName = kCustomSet;
    return cardFromFields(fields, card);
}

CustomCardFields fieldsOfCard(const CardRecord& c)
{
    CustomCardFields f;
    f.name = c.Name;
    f.image = c.ImageFile;
    f.info = c.CardInfo;
    f.author = c.Author;
    // uint8_t is promoted to int, so the number's digits are written, not a character.
    f.cost = std::to_string(c.Cost);
    f.assembly = std::to_string(c.Assembly);
    f.logistics = std::to_string(c.Logistics);
    f.munitions = std::to_string(c.Munitions);
    f.politics = std::to_string(c.Politics);
    f.tactics = std::to_string(c.Tactics);
    f.armor = std::to_string(c.Armor);
    f.structure = std::to_string(c.Structure);
    f.attack = c.Attack;
    f.mass = c.Mass;
    f.flavor = c.Flavor;
    f.resource1 = c.ResourceType;
    f.resource2 = c.ResourceType2;
    f.speed = c.Speed;
    f.clanIs = c.ISClan;
    f.type = c.CardType;
    f.affiliation = c.Affiliation;
    f.unique = c.Unique;
    return f;
}

int nextRecord(int current, int count)
{
    // A negative position means no record and is returned as it is.
    if (current < 0)
        return current;
    // Wraps to the first record. Example: count 5, current 4 gives 0.
    return current + 1 < count ? current + 1 : 0;
}

int previousRecord(int current, int count)
{
    if (current < 0)
        return current;
    return current > 0 ? current - 1 : count - 1;
}

int tenForward(int current, int count)
{
    if (current < 0)
        return current;
    // A jump past the end goes to the first record, not the last. Example: current 7, count 12
    // gives 0.
    return current + 10 < count ? current + 10 : 0;
}

int tenBack(int current, int count)
{
    if (current < 0)
        return current;
    // A jump before the start goes to the last record. Example: current 3, count 12 gives 11.
    return current - 10 >= 0 ? current - 10 : count - 1;
}

void CustomCardFile::ensureExists() const
{
    // Creates a file with no records when none exists.
    if (!fileExists(path_))
        FileCreation(path_, CardRecord::kSize).commit();
}

int CustomCardFile::count() const
{
    return int(RecordFile(path_, CardRecord::kSize, RecordFile::Mode::Read).count());
}

CardRecord CustomCardFile::read(int recordNo) const
{
    RecordFile file(path_, CardRecord::kSize, RecordFile::Mode::Read);
    // A negative number is refused here; one past the end is left to file.read.
    if (recordNo < 0)
        throw FileError(FileError::Kind::ReadBeyondEnd, path_);
    return CardRecord::decode(file.read(recordNo));
}

int CustomCardFile::add(const CardRecord& card) const
{
    std::vector<CardRecord> cards = readAll(path_);
    const std::size_t at = sortedPlace(cards, card.Name);
    cards.insert(cards.begin() + std::ptrdiff_t(at), card);
    writeAll(path_, cards);
    // Returns the card's new record number, which can differ from where it was typed in.
    return int(at);
}

int CustomCardFile::modify(int recordNo, const CardRecord& card) const
{
    std::vector<CardRecord> cards = readAll(path_);
    checkRecord(path_, recordNo, cards.size());
    const std::size_t n = std::size_t(recordNo);
    // In order when the previous name sorts at or before the new one and the new one at or before
    // the next. Example: between B and D, renaming to C stays in place; renaming to E does not.
    const bool inOrder = (n == 0 || compareIndexOrder(cards[n - 1].Name, card.Name) <= 0)
        && (n + 1 == cards.size() || compareIndexOrder(card.Name, cards[n + 1].Name) <= 0);
    if (inOrder) {
        // Still in order where it stands: one record rewritten in place.
        RecordFile file(path_, CardRecord::kSize, RecordFile::Mode::ReadWrite);
        file.write(recordNo, card.encode());
        file.close();
        return recordNo;
    }
    // Erased before the search, so the card is never compared with its old self.
    cards.erase(cards.begin() + recordNo);
    const std::size_t at = sortedPlace(cards, card.Name);
    cards.insert(cards.begin() + std::ptrdiff_t(at), card);
    writeAll(path_, cards);
    return int(at);
}

void CustomCardFile::remove(int recordNo) const
{
    std::vector<CardRecord> cards = readAll(path_);
    checkRecord(path_, recordNo, cards.size());
    cards.erase(cards.begin() + recordNo);
    writeAll(path_, cards);
}

} // namespace strakon
