#include "core/deck/deck_order.h"

#include <algorithm>

namespace strakon {
namespace {

// Entry names in byte order, upper case before lower case.
bool nameGreater(const std::string& a, const std::string& b) { return entryName(a) > entryName(b); }

void advanceGroupEnds(Deck& deck, int group)
{
    for (int h = group; h < kTypeGroupCount; ++h)
        ++deck.groupEnds[std::size_t(h)];
}

// A group end that no longer describes the list (the order was switched without a regroup) still
// gives a place inside it.
int clampedEnd(const Deck& deck, int group)
{
    return std::clamp(deck.groupEnds[std::size_t(group)], 0, int(deck.entries.size()));
}

int groupOfEntry(const std::string& entry, const CardLookup& lookup)
{
    const auto card = lookup(entryName(entry));
    return card ? typeGroupOf(card->CardType) : -1;
}

void sortByName(Deck& deck)
{
    auto& e = deck.entries;
    const int count = int(e.size());
    // The stable exchange sort: equal names keep their order.
    for (int i = 1; i < count; ++i)
        for (int c = count - 1; c >= i; --c)
            if (nameGreater(e[std::size_t(c - 1)], e[std::size_t(c)]))
                std::swap(e[std::size_t(c - 1)], e[std::size_t(c)]);
}

// Moves each entry, first to last, to the end of its type group.
void groupByType(Deck& deck, const CardLookup& lookup)
{
    deck.groupEnds.fill(0);
    auto& e = deck.entries;
    for (int q = 0; q < int(e.size()); ++q) {
        const int g = groupOfEntry(e[std::size_t(q)], lookup);
        if (g < 0)
            continue;
        const int to = clampedEnd(deck, g);
        std::string moving = e[std::size_t(q)];
        e.erase(e.begin() + q);
        e.insert(e.begin() + std::min(to, int(e.size())), std::move(moving));
        advanceGroupEnds(deck, g);
    }
}

} // namespace

int insertPosition(Deck& deck, char order, const std::string& cardName, int group, DropPlace place)
{
    const int count = int(deck.entries.size());
    if (count == 0) {
        if (group >= 0)
            advanceGroupEnds(deck, group);
        return 0;
    }
    switch (order) {
    case 'M':
        return place.doubleClick ? 0 : std::clamp(place.index, 0, count);
    case 'T':
        if (group >= 0) {
            const int at = clampedEnd(deck, group);
            advanceGroupEnds(deck, group);
            return at;
        }
        return count;
    default: {
        const auto it = std::find_if(deck.entries.begin(), deck.entries.end(),
                                     [&](const std::string& e) { return !(entryName(e) < cardName); });
        return int(it - deck.entries.begin());
    }
    }
}

void placeLoadedEntry(Deck& deck, char order, const std::string& entry, const CardLookup& lookup)
{
    auto& e = deck.entries;
    if (order == 'A') {
        const std::string name = entryName(entry);
        const auto it = std::find_if(e.begin(), e.end(), [&](const std::string& x) { return entryName(x) > name; });
        e.insert(it, entry);
    } else if (order == 'T') {
        const int g = groupOfEntry(entry, lookup);
        if (g < 0) {
            // A card not in the index or of no known type is kept after the last group, so that
            // validation still sees it and a save never drops it.
            e.push_back(entry);
            return;
        }
        e.insert(e.begin() + clampedEnd(deck, g), entry);
        advanceGroupEnds(deck, g);
    } else {
        e.push_back(entry);
    }
}

void sortDeck(Deck& deck, char order, const CardLookup& lookup)
{
    if (order != 'A' && order != 'T')
        return;
    deck.groupEnds.fill(0);
    sortByName(deck);
    if (order == 'T')
        groupByType(deck, lookup);
}

void regroupDeck(Deck& deck, char order, const CardLookup& lookup)
{
    if (order == 'A')
        sortDeck(deck, order, lookup);
    else if (order == 'T')
        groupByType(deck, lookup);
}

bool moveEntry(Deck& deck, char order, int from, int to)
{
    auto& e = deck.entries;
    const int count = int(e.size());
    if (order != 'M' || from < 0 || from >= count)
        return false;
    to = std::clamp(to, 0, count - 1);
    if (to == from)
        return false;
    std::string moving = e[std::size_t(from)];
    e.erase(e.begin() + from);
    e.insert(e.begin() + to, std::move(moving));
    return true;
}

void entryRemovedFromGroup(Deck& deck, char order, int group)
{
    if (order != 'T' || group < 0)
        return;
    for (int h = group; h < kTypeGroupCount; ++h)
        deck.groupEnds[std::size_t(h)] = std::max(0, deck.groupEnds[std::size_t(h)] - 1);
}

} // namespace strakon
