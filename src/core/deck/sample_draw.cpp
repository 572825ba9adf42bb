/*
 * Builds and shuffles the sample draw. drawPile expands the entries into one name per copy.
 * dealPile scatters those names into a new list by random insertion, and reshuffle then moves
 * lines to random places over several passes. Every choice comes from the passed RandomIndex, so
 * the same returned indices replay the same draw.
 */
#include "core/deck/sample_draw.h"

#include <algorithm>

namespace strakon {
namespace {

constexpr int kShufflePasses = 5;

// Moves the line at `from` so that it ends up at index `to`, as a list control's move does.
void moveLine(std::vector<std::string>& lines, std::size_t from, std::size_t to)
{
    // Rotating [from, to] left by one shifts the lines between them up and puts the moved line at
    // `to`: from 1 to 3 turns a b c d into a c d b. Equal indices change nothing.
    if (from < to)
        std::rotate(lines.begin() + std::ptrdiff_t(from), lines.begin() + std::ptrdiff_t(from) + 1,
                    lines.begin() + std::ptrdiff_t(to) + 1);
    else if (to < from)
        std::rotate(lines.begin() + std::ptrdiff_t(to), lines.begin() + std::ptrdiff_t(from),
                    lines.begin() + std::ptrdiff_t(from) + 1);
}

} // namespace

std::vector<std::string> drawPile(const Deck& deck)
{
    std::vector<std::string> pile;
    for (const std::string& entry : deck.entries) {
        const std::string name = entryName(entry).substr(0, kDrawNameMax);
        for (std::int64_t i = entryCount(entry); i > 0 && pile.size() < kDrawPileMax; --i)
            pile.push_back(name);
        if (pile.size() == kDrawPileMax)
            break;
    }
    return pile;
}

std::vector<std::string> dealPile(const std::vector<std::string>& pile, const RandomIndex& random)
{
    std::vector<std::string> lines;
    lines.reserve(pile.size());
    for (const std::string& name : pile) {
        if (lines.empty())
            lines.push_back(name);
        else
            lines.insert(lines.begin() + random(int(lines.size())), name);
    }
    return lines;
}

void reshuffle(std::vector<std::string>& lines, const RandomIndex& random)
{
    const int count = int(lines.size());
    for (int pass = 0; pass < kShufflePasses; ++pass)
        for (int i = 0; i < count; ++i)
            moveLine(lines, std::size_t(i), std::size_t(random(count)));
}

} // namespace strakon
