#include "core/deck/deck_list.h"

#include "core/catalogue/card_index.h"
#include "core/deck/deck_rules.h"
#include "core/io/cp1252.h"
#include "core/io/file_system.h"

#include <algorithm>
#include <charconv>

namespace strakon {
namespace {

// Blanks around and between the words; a no-break space comes with text copied from web pages.
constexpr std::string_view kBlanks = " \t\r\v\f\xA0";

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) // the mark some editors put before UTF-8 text
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// The rule's message inside a summary line: without the blanks it opens with.
std::string_view withoutIndent(std::string_view message)
{
    return message.substr(std::min(message.find_first_not_of(' '), message.size()));
}

} // namespace

std::optional<DeckListLine> parseDeckListLine(std::string_view line)
{
    line = trimmed(line);
    if (line.empty())
        return std::nullopt;
    // "4 NAME" or "4x NAME": a count, perhaps an x, then blanks. Anything else is all name
    // ("3rd Battalion Muster").
    int copies = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), copies);
    std::string_view rest = line.substr(std::size_t(end - line.data()));
    if (!rest.empty() && (rest.front() == 'x' || rest.front() == 'X'))
        rest.remove_prefix(1);
    if (error != std::errc() || copies < 0 || rest.empty() || !isBlank(rest.front()))
        return DeckListLine{1, std::string(line)};
    return DeckListLine{copies, std::string(trimmed(rest))};
}

DeckListImport importDeckList(AppState& state, std::string_view utf8Text)
{
    DeckListImport result;
    const DeckRules rules{state.settings, state.bannedCards};
    int lineNumber = 0;
    for (const std::string_view raw : linesOf(utf8Text)) {
        ++lineNumber;
        // A character the program's text cannot hold is in no card name.
        const auto text = cp1252FromUtf8(raw);
        if (!text) {
            result.refused.push_back({lineNumber, std::nullopt, 0, 0, std::nullopt});
            continue;
        }
        const auto line = parseDeckListLine(*text);
        if (!line)
            continue;
        RefusedListLine refused{lineNumber, std::string(trimmed(*text)), line->copies, 0, std::nullopt};
        const FoundEntry found = findEntry(state.folders, line->name);
        if (!found.found) {
            result.refused.push_back(refused);
            continue;
        }
        const CardRecord card = readCard(state.folders, found.entry);
        // Below the last entry, as a drop there: in manual order the deck keeps the list's order.
        const DropPlace place{int(state.deck.entries.size()), false};
        const DropAnswers answers{[&](const std::string& message) { refused.refusal = message; },
                                  [&] { return line->copies; }};
        const int dragQuantity = line->copies == 1 ? 1 : kShiftDragQuantity;
        refused.added = dropCardOnDeck(state.deck, rules, card, found.entry.Name, dragQuantity, place, answers);
        result.added += refused.added;
        if (refused.refusal)
            result.refused.push_back(refused);
    }
    return result;
}

std::vector<std::string> importSummary(const DeckListImport& import)
{
    std::vector<std::string> lines;
    for (const RefusedListLine& r : import.refused) {
        std::string line = "     Line " + std::to_string(r.lineNumber);
        if (!r.text)
            line += ": not recognised as a card; it holds characters no card name has.";
        else if (!r.refusal)
            line += ", \"" + *r.text + "\": not recognised as a card.";
        else
            line += ", \"" + *r.text + "\": "
                + (r.added > 0 ? std::to_string(r.added) + " of " + std::to_string(r.asked) + " added." : "not added.")
                + "  " + std::string(withoutIndent(*r.refusal));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string deckListText(const Deck& deck)
{
    std::string text;
    // Lines end in a line feed alone: the list is for pasting into forums and chats, which take
    // it as it comes, not a report of the program's own.
    for (const std::string& entry : deck.entries)
        text += std::to_string(entryCount(entry)) + " " + entryName(entry) + "\n";
    return utf8FromCp1252(text);
}

std::string readDeckListFile(const Path& path)
{
    const std::vector<std::uint8_t> bytes = readWholeFile(path, kMaxDeckListBytes);
    return std::string(bytes.begin(), bytes.end());
}

void writeDeckListFile(const Path& path, const Deck& deck)
{
    const std::string text = deckListText(deck);
    FileReplacement replacement(path, 1);
    replacement.file().writeMany(0, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    replacement.commit();
}

} // namespace strakon
