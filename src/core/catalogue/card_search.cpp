#include "core/catalogue/card_search.h"

#include "core/io/cp1252.h"

namespace strakon {
namespace {

std::string folded(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(foldCp1252(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

void CardSearch::clear(std::size_t catalogueCards)
{
    texts_.clear();
    catalogueCards_ = catalogueCards;
}

void CardSearch::add(const std::string& name, const CardRecord& card)
{
    // A line break between the fields: typed text never runs from one into the next.
    std::string text = name + '\n' + card.CardInfo;
    for (const std::string& line : card.Flavor)
        text += '\n' + line;
    texts_[name] = folded(text);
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
