#pragma once

#include "core/catalogue/card_record.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace strakon {

// The search field of the card list. A card matches when its name or its text, the keyword line
// and the five lines of card text, holds the typed text, letter case ignored (the accented
// letters' too). The texts are kept from the last fill of the list, so that a keystroke reads no
// file.
class CardSearch {
public:
    // Forgets the texts of the last fill; the catalogue now holds `catalogueCards` cards.
    void clear(std::size_t catalogueCards);
    // A card the fill listed.
    void add(const std::string& name, const CardRecord& card);

    // The positions in `names` (the list, in its order) of the cards that match `typed`: every
    // position for an empty text. A name without a kept text matches on its name alone.
    std::vector<std::size_t> find(const std::vector<std::string>& names, std::string_view typed) const;

    // How many cards the catalogue held at the last fill, listed or not.
    std::size_t catalogueCards() const { return catalogueCards_; }

private:
    std::unordered_map<std::string, std::string> texts_; // by name: name and text, folded
    std::size_t catalogueCards_ = 0;
};

} // namespace strakon
