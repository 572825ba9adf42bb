#pragma once

#include "core/deck/deck.h"

#include <functional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr std::size_t kDrawPileMax = 120; // the largest deck the settings allow
inline constexpr std::size_t kDrawNameMax = 100;

// One name per copy, in entry order, each cut to 100 characters. At most 120 copies: a deck read
// from a file with more copies draws from its first 120.
std::vector<std::string> drawPile(const Deck& deck);

// The random source, passed in so that draws can be replayed: returns r with 0 <= r < n.
using RandomIndex = std::function<int(int n)>;

// Deals the pile into a new list: the first name is appended, each further one is inserted at a
// random index below the current number of lines. The shown draw is this followed by reshuffle().
std::vector<std::string> dealPile(const std::vector<std::string>& pile, const RandomIndex& random);

// Five passes; in each, line i (for i from 0 to count-1) is moved to a random index below count.
void reshuffle(std::vector<std::string>& lines, const RandomIndex& random);

} // namespace strakon
