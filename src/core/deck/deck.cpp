/*
 * Holds the deck's counter arithmetic and the helpers that take apart and rebuild "N - name" entry
 * texts. Counters stay decimal text and are read through parseNumber, so a malformed counter
 * counts as 0 and addToCounter overwrites it with a valid number. Entry texts are split by
 * entryName and entryCount and rebuilt by makeEntry, which incrementEntry and decrementEntry
 * combine.
 */
#include "core/deck/deck.h"

#include "core/io/text.h"

#include <algorithm>
#include <charconv>

namespace strakon {
namespace {

// Gives 0 unless the whole text is one number: "12" gives 12, while "12a", "", " 12" and a value
// past 64 bits all give 0.
std::int64_t parseNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

// The match is exact and case-sensitive, so "ismech" gives -1.
int typeGroupOf(const std::string& cardType)
{
    static const char* const groups[kTypeGroupCount] = {"Command", "ISMech", "ClanMech", "Vehicle", "Battle Armor", "Mission"};
    for (int g = 0; g < kTypeGroupCount; ++g)
        if (cardType == groups[g])
            return g;
    return -1;
}

std::int64_t Deck::counter(Counter c) const { return parseNumber(counters[c]); }

// A counter holding "x" reads as 0, so adding 3 stores "3".
void Deck::addToCounter(Counter c, std::int64_t delta) { counters[c] = std::to_string(counter(c) + delta); }

std::int64_t Deck::totalCopies() const
{
    std::int64_t total = 0;
    for (const std::string& e : entries)
        total += entryCount(e);
    return total;
}

void Deck::clearContents()
{
    groupEnds.fill(0);
    for (auto& list : typeLists)
        list.clear();
    affiliation = 0;
    name.clear();
    author.clear();
    counters.fill("0");
    entries.clear();
    strategies.clear();
    misc.clear();
}

// Names are compared exactly, letter case included, and the first matching entry wins.
int Deck::indexOfName(const std::string& cardName) const
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entryName(entries[i]) == cardName)
            return int(i);
    return -1;
}

bool typeListBefore(const std::string& a, const std::string& b) { return caselessCompare(a, b) < 0; }

std::string makeEntry(std::int64_t count, const std::string& cardName) { return std::to_string(count) + " - " + cardName; }

std::string entryName(const std::string& entry)
{
    // Names may begin with a digit or an apostrophe ("3rd Battalion Muster", "'Lucky' ..."): the
    // separator, not the first letter, tells where the name starts.
    const auto digits = entry.find_first_not_of("0123456789");
    // "3 - 3rd Battalion Muster": the digits end at 1, and " - " follows, so the name starts at 4.
    // "abc" has no leading digits and falls to the letter search.
    if (digits != std::string::npos && digits > 0 && entry.compare(digits, 3, " - ") == 0)
        return entry.substr(digits + 3);
    const auto letter = std::find_if(entry.begin(), entry.end(), isLetter);
    return std::string(letter, entry.end());
}

// "12 - Atlas" gives 12. A text without a blank is parsed whole.
std::int64_t entryCount(const std::string& entry) { return parseNumber(std::string_view(entry).substr(0, entry.find(' '))); }

std::int64_t entryCountShort(const std::string& entry)
{
    // "3 - X" reads "3 " and is trimmed to 3; "123 - X" reads only "12".
    std::string_view first = std::string_view(entry).substr(0, 2);
    while (!first.empty() && first.back() == ' ')
        first.remove_suffix(1);
    return parseNumber(first);
}

std::string incrementEntry(const std::string& entry) { return makeEntry(entryCount(entry) + 1, entryName(entry)); }
// Nothing stops the count at zero: "1 - X" becomes "0 - X", and "0 - X" becomes "-1 - X".
std::string decrementEntry(const std::string& entry) { return makeEntry(entryCount(entry) - 1, entryName(entry)); }

bool isSupportCard(const std::string& cardName)
{
    // Only these exact, case-sensitive names match.
    static const char* const support[] = {"Support: Assembly", "Support: Logistics", "Support: Munitions",
                                          "Support: Politics", "Support: Tactics"};
    return std::any_of(std::begin(support), std::end(support), [&](const char* s) { return cardName == s; });
}

} // namespace strakon
