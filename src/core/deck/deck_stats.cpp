/*
 * Keeps the deck's counters and per-type name lists in step with single copies added or removed.
 * countersOf maps a card to every counter one copy raises; adding and removing move each of them
 * by one and then recompute TotalQty from the five type counters. A name enters its type list, in
 * typeListBefore order, when its first copy is recorded, and leaves only when its last copy is
 * removed.
 */
#include "core/deck/deck_stats.h"

#include <algorithm>

namespace strakon {
namespace {

// The counters one copy of the card raises; TotalQty is kept as the sum of the type counters.
std::vector<Counter> countersOf(const CardRecord& card)
{
    std::vector<Counter> raised;
    const std::string& t = card.CardType;
    if (t == "Command") {
        raised.push_back(CommandQty);
        // Both resource codes are read, so a card with two codes raises two resource counters; any
        // other character raises none.
        for (char code : {card.ResourceType, card.ResourceType2}) {
            switch (code) {
            case 'A': raised.push_back(AssemblyQty); break;
            case 'L': raised.push_back(LogisticsQty); break;
            case 'M': raised.push_back(MunitionsQty); break;
            case 'P': raised.push_back(PoliticsQty); break;
            case 'T': raised.push_back(TacticsQty); break;
            default: break;
            }
        }
        // Any CardInfo text containing "Resource" counts the card under ResourceQty, whatever its
        // resource codes.
        if (card.CardInfo.find("Resource") != std::string::npos)
            raised.push_back(ResourceQty);
    } else if (t == "ISMech" || t == "ClanMech") {
        raised.push_back(MechQty);
        if (card.Speed == 'F') raised.push_back(FastQty);
        if (card.Speed == 'M') raised.push_back(MediumQty);
        if (card.Speed == 'S') raised.push_back(SlowQty);
    } else if (t == "Vehicle") {
        raised.push_back(VehicleQty);
        if (card.Speed == 'F') raised.push_back(VFastQty);
        if (card.Speed == 'M') raised.push_back(VMediumQty);
        if (card.Speed == 'S') raised.push_back(VSlowQty);
    } else if (t == "Battle Armor") {
        raised.push_back(BAQty);
    } else if (t == "Mission") {
        raised.push_back(MissionQty);
    }
    // Uniqueness is counted for every card type, including types that raise no other counter.
    if (card.Unique)
        raised.push_back(UniqueQty);
    return raised;
}

// Card types other than these five have no name list, and recording skips the list step for them.
int typeListOf(const std::string& cardType)
{
    if (cardType == "Command") return CommandCards;
    if (cardType == "ISMech" || cardType == "ClanMech") return MechCards;
    if (cardType == "Mission") return MissionCards;
    if (cardType == "Vehicle") return VehicleCards;
    if (cardType == "Battle Armor") return BattleArmorCards;
    return -1;
}

void updateTotal(Deck& deck)
{
    const std::int64_t total = deck.counter(CommandQty) + deck.counter(MechQty) + deck.counter(MissionQty)
        + deck.counter(VehicleQty) + deck.counter(BAQty);
    // The total is stored as text, like the other counters, and is rebuilt from scratch on each
    // change rather than adjusted.
    deck.counters[TotalQty] = std::to_string(total);
}

} // namespace

void recordAddedCopy(Deck& deck, const CardRecord& card, const std::string& name)
{
    if (const int list = typeListOf(card.CardType); list >= 0) {
        auto& names = deck.typeLists[std::size_t(list)];
        // A name already listed is not added again; upper_bound keeps the list sorted, placing the
        // new name after any that compare equal.
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.insert(std::upper_bound(names.begin(), names.end(), name, typeListBefore), name);
        }
    }
    for (Counter c : countersOf(card))
        deck.addToCounter(c, 1);
    updateTotal(deck);
}

void recordRemovedCopy(Deck& deck, const CardRecord& card, const std::string& name, bool lastCopy)
{
    for (Counter c : countersOf(card))
        deck.addToCounter(c, -1);
    updateTotal(deck);
    // Earlier copies leave the name listed, since the deck still holds the card.
    if (!lastCopy)
        return;
    if (const int list = typeListOf(card.CardType); list >= 0) {
        auto& names = deck.typeLists[std::size_t(list)];
        const auto it = std::find(names.begin(), names.end(), name);
        if (it != names.end())
            names.erase(it);
    }
}

} // namespace strakon
