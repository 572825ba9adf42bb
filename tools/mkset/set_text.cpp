/*
 * Parses the readable set list into a SetText and writes it out as a set file. Parser keeps the
 * set being built, the current line number for error messages, and counts of the current card's
 * Flavor and Affiliation lines. Each "Key: value" line goes to field: a "Name:" line starts a new
 * card, and later card keys fill in the most recent one. Once the input ends, the cards are sorted
 * in index order and names that compare equal are refused. setFileRecords places an optional
 * version header ahead of the cards, and writeSetFile writes them in that order to a newly created
 * record file.
 */
#include "set_text.h"

#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <algorithm>
#include <map>

namespace strakon {
namespace {

// Strips spaces, tabs and carriage returns from both ends; a line made only of these becomes empty
// and is skipped as blank.
std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

class Parser {
public:
    SetText parse(std::istream& in)
    {
        std::string raw;
        while (std::getline(in, raw)) {
            // The line is counted before any skip, so error messages give the line's position in
            // the file, with blank and comment lines included.
            ++line_;
            const std::string text = trim(raw);
            if (text.empty() || text[0] == '#')
                continue;
            // Only the first colon splits the line, so "Info: Range: long" gives the key "Info"
            // and the value "Range: long".
            const auto colon = text.find(':');
            if (colon == std::string::npos)
                fail("expected 'Key: value'");
            field(trim(text.substr(0, colon)), trim(text.substr(colon + 1)));
        }
        if (set_.setName.empty())
            fail("no 'Set:' line");
        // The sort is stable and puts names that compare equal next to each other, so a single
        // pass over neighbours finds every duplicate. That error carries no line number, because
        // the sorted cards no longer know their lines.
        std::stable_sort(set_.cards.begin(), set_.cards.end(),
                  [](const CardRecord& a, const CardRecord& b) { return compareIndexOrder(a.Name, b.Name) < 0; });
        for (std::size_t i = 1; i < set_.cards.size(); ++i)
            if (compareIndexOrder(set_.cards[i - 1].Name, set_.cards[i].Name) == 0)
                throw SetTextError("two cards named '" + set_.cards[i].Name + "'");
        // set_ is moved out, so a Parser serves one parse; parseSetText builds a fresh one for
        // each call.
        return std::move(set_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw SetTextError("line " + std::to_string(line_) + ": " + what);
    }

    // Length is counted in bytes, and any byte from 0x80 up is refused, so UTF-8 letters fail even
    // when they are short. An empty value passes.
    void checkLength(const std::string& value, std::size_t max) const
    {
        if (value.size() > max)
            fail("longer than " + std::to_string(max) + " characters");
        for (unsigned char c : value)
            if (c >= 0x80)
                fail("only ASCII text is allowed");
    }

    // Every path that does not return ends in fail: "12abc" leaves used at 2 of 5, "300" is out of
    // range, and "abc" makes stoi throw, which is caught here.
    std::uint8_t number(const std::string& value) const
    {
        try {
            std::size_t used = 0;
            const int n = std::stoi(value, &used);
            if (used == value.size() && n >= 0 && n <= 255)
                return std::uint8_t(n);
        } catch (const std::exception&) {
        }
        fail("expected a number from 0 to 255");
    }

    // The value must be exactly one character from allowed: "Speed: F" passes, while "Speed: Fast"
    // and an empty value fail.
    char code(const std::string& value, const std::string& allowed) const
    {
        if (value.size() != 1 || allowed.find(value[0]) == std::string::npos)
            fail("expected one of " + allowed);
        return value[0];
    }

    CardRecord& card()
    {
        if (set_.cards.empty())
            fail("a card field before the first 'Name:'");
        return set_.cards.back();
    }

    void field(const std::string& key, const std::string& value)
    {
        // The maps tie each key to a CardRecord member through member pointers, so one branch
        // handles all numeric keys and one handles all text keys. The number in texts is that
        // field's maximum length.
        static const std::map<std::string, std::uint8_t CardRecord::*> numbers = {
            {"Cost", &CardRecord::Cost},         {"Assembly", &CardRecord::Assembly},
            {"Logistics", &CardRecord::Logistics}, {"Munitions", &CardRecord::Munitions},
            {"Politics", &CardRecord::Politics}, {"Tactics", &CardRecord::Tactics},
            {"Armor", &CardRecord::Armor},       {"Structure", &CardRecord::Structure},
        };
        static const std::map<std::string, std::pair<std::string CardRecord::*, std::size_t>> texts = {
            {"Image", {&CardRecord::ImageFile, 100}}, {"Info", {&CardRecord::CardInfo, 100}},
            {"Attack", {&CardRecord::Attack, 3}},     {"Mass", {&CardRecord::Mass, 3}},
            {"Rarity", {&CardRecord::Rarity, 50}},    {"Author", {&CardRecord::Author, 50}},
        };
        if (key == "Set") {
            checkLength(value, 50);
            set_.setName = value;
        } else if (key == "Version") {
            checkLength(value, 100);
            set_.version = value;
        } else if (key == "Name") {
            checkLength(value, 100);
            if (value.empty())
                fail("a card needs a name");
            // r.SetName is copied when the card is created, so a later "Set:" line affects only
            // the cards that follow it.
            if (set_.setName.empty())
                fail("a card before the 'Set:' line");
            CardRecord r;
            r.Name = value;
            r.SetName = set_.setName;
            set_.cards.push_back(r);
            // Resets the counters so each card may have its own 5 Flavor and 3 Affiliation lines.
            flavors_ = affiliations_ = 0;
        } else if (auto n = numbers.find(key); n != numbers.end()) {
            card().*(n->second) = number(value);
        } else if (auto t = texts.find(key); t != texts.end()) {
            checkLength(value, t->second.second);
            card().*(t->second.first) = value;
        } else if (key == "Flavor") {
            checkLength(value, 255);
            if (flavors_ == 5)
                fail("at most 5 Flavor lines");
            // Flavor lines fill the slots in the order they appear, and a sixth one fails.
            card().Flavor[flavors_++] = value;
        } else if (key == "Affiliation") {
            checkLength(value, 50);
            if (affiliations_ == 3)
                fail("at most 3 Affiliation lines");
            card().Affiliation[affiliations_++] = value;
        } else if (key == "Type") {
            static const std::vector<std::string> types = {"Command", "ISMech", "ClanMech", "Mission", "Vehicle", "Battle Armor"};
            if (std::find(types.begin(), types.end(), value) == types.end())
                fail("unknown card type '" + value + "'");
            card().CardType = value;
        } else if (key == "Resource") {
            card().ResourceType = code(value, "ALMPT");
        } else if (key == "Resource2") {
            card().ResourceType2 = code(value, "ALMPT");
        } else if (key == "Speed") {
            card().Speed = code(value, "FMS");
        } else if (key == "Clan") {
            card().ISClan = code(value, "CI");
        } else if (key == "Unique") {
            if (value != "yes" && value != "no")
                fail("expected yes or no");
            // The comparison is case-sensitive, so "Yes" is refused.
            card().Unique = value == "yes";
        } else {
            fail("unknown key '" + key + "'");
        }
    }

    SetText set_;
    int line_ = 0;
    std::size_t flavors_ = 0;
    std::size_t affiliations_ = 0;
};

} // namespace

SetText parseSetText(std::istream& in) { return Parser().parse(in); }

// The header record carries the version text in Name and kSetVersionInfo in CardInfo, and it
// becomes the first record. With no version, the list holds only the cards, already in index
// order.
std::vector<CardRecord> setFileRecords(const SetText& set)
{
    std::vector<CardRecord> records;
    if (set.version) {
        CardRecord header;
        header.Name = *set.version;
        header.CardInfo = kSetVersionInfo;
        header.SetName = set.setName;
        records.push_back(header);
    }
    records.insert(records.end(), set.cards.begin(), set.cards.end());
    return records;
}

void writeSetFile(const Path& path, const std::vector<CardRecord>& records)
{
    // Creates the file with fixed-size records; flush must come before close so that buffered
    // records reach the file.
    RecordFile file(path, CardRecord::kSize, RecordFile::Mode::Create);
    RecordAppender out(file);
    for (const CardRecord& r : records)
        out.add(r.encode());
    out.flush();
    file.close();
}

} // namespace strakon
