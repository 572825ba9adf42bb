/*
 * Keeps a folded copy of each listed card's name and text and matches typed text against them.
 * fillCardList calls clear once and then add for every card it lists. find folds the typed text
 * with the same table, so a match is a plain substring search.
 */
#include "core/catalogue/card_search.h"

#include "core/io/cp1252.h"

#include <array>

namespace strakon {
namespace {

void appendFolded(std::string& out, std::string_view text)
{
    // A fill folds every character of every card's text: a table, not a call per character.
    static const std::array<char, 256> fold = [] {
        std::array<char, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[std::size_t(c)] = char(foldCp1252(static_cast<unsigned char>(c)));
        return table;
    }();
    const std::size_t start = out.size();
    // Folding maps byte to byte, so the output grows by exactly the input's length.
    out.resize(start + text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        out[start + i] = fold[static_cast<unsigned char>(text[i])];
}

std::string folded(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    appendFolded(out, text);
    return out;
}

} // namespace

void CardSearch::clear(std::size_t catalogueCards)
{
    texts_.clear();
    texts_.reserve(catalogueCards);
    catalogueCards_ = catalogueCards;
}

void CardSearch::add(const std::string& name, const CardRecord& card)
{
    // The exact size of the result: the name, then a newline and a field for the keyword line and
    // for each of the five flavor lines. Example: name 4, info 10, empty flavors gives 4 + 11 + 5
    // = 20.
    std::size_t size = name.size() + 1 + card.CardInfo.size();
    for (const std::string& line : card.Flavor)
        size += 1 + line.size();
    std::string text;
    text.reserve(size);
    // A line break between the fields: typed text never runs from one into the next.
    appendFolded(text, name);
    text += '\n';
    appendFolded(text, card.CardInfo);
    for (const std::string& line : card.Flavor) {
        text += '\n';
        appendFolded(text, line);
    }
    // A repeated name replaces the earlier text, so only the last card added under it is searched.
    texts_.insert_or_assign(name, std::move(text));
}

std::vector<std::size_t> CardSearch::find(const std::vector<std::string>& names, std::string_view typed) const
{
    const std::string wanted = folded(typed);
    std::vector<std::size_t> found;
    if (wanted.empty()) {
        for (std::size_t i = 0; i < names.size(); ++i)
            found.push_back(i);
        return found;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto kept = texts_.find(names[i]);
        const bool holds = kept != texts_.end() ? kept->second.find(wanted) != std::string::npos
                                                : folded(names[i]).find(wanted) != std::string::npos;
        if (holds)
            found.push_back(i);
    }
    return found;
}

} // namespace strakon
