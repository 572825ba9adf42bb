/*
 * Applies the deck construction rules when cards are added and removed. A drop goes through
 * dropCardOnDeck, which checks the affiliation once, gets a copy count and hands it to addCopies.
 * That loop re-checks the per-copy limits before each copy, so every copy sees the counts raised
 * by the copies before it, then either increments the existing entry or inserts a new one where
 * the deck order puts it. Each copy added or removed is passed to the deck statistics, so counters
 * and type lists stay in step with the entries.
 */
#include "core/deck/banned_list.h"
#include "core/deck/deck_rules.h"

#include "core/deck/affiliations.h"
#include "core/deck/deck_stats.h"

#include <algorithm>

namespace strakon {
namespace {

// The deck affiliation's own words in the refusal (Rasalhague is named in full there).
const char* const kRefusalEndings[] = {
    "",
    " is not permitted in a Clan (Generic) Deck!",
    " is not permitted in an Inner Sphere (Generic) Deck!",
    " is not permitted in a Clan Ghost Bear Deck!",
    " is not permitted in a Clan Jade Falcon Deck!",
    " is not permitted in a Clan Smoke Jaguar Deck!",
    " is not permitted in a Clan Steel Viper Deck!",
    " is not permitted in a Clan Wolf Deck!",
    " is not permitted in a House Davion Deck!",
    " is not permitted in a House Kurita Deck!",
    " is not permitted in a House Liao Deck!",
    " is not permitted in a House Marik Deck!",
    " is not permitted in a House Steiner Deck!",
    " is not permitted in a Free Rasalhague Republic Deck!",
    " is not permitted in a St. Ives Compact Deck!",
    " is not permitted in a ComStar Deck!",
};

// Affiliation 1 refuses Inner Sphere cards and 2 refuses Clan cards. From 3 to 7 the deck refuses
// Inner Sphere cards and from 8 to 15 Clan cards; past that side check, a card naming any
// affiliation is refused unless one of them is the deck's, while a card naming none passes. Values
// outside 1 to 15 refuse nothing, which also keeps the index into kRefusalEndings in range.
bool refusedByAffiliation(int a, const CardRecord& card)
{
    if (a == 1)
        return card.ISClan == 'I';
    if (a == 2)
        return card.ISClan == 'C';
    if (a < 3 || a > 15)
        return false;
    const char otherSide = a <= 7 ? 'I' : 'C';
    if (card.ISClan == otherSide)
        return true;
    const auto& affs = card.Affiliation;
    const bool any = std::any_of(affs.begin(), affs.end(), [](const std::string& s) { return !s.empty(); });
    const bool ours = std::any_of(affs.begin(), affs.end(), [&](const std::string& s) { return s == kDeckAffiliations[a]; });
    return any && !ours;
}

// The checks run in a fixed order and the first one that fails gives the message: duplicates
// (support cards exempt), deck size, vehicles and battle armor together, uniques, banned cards.
// Example: with DupMax 4 and an entry already at 4, a fifth copy gets the duplicates message
// before the size check runs.
std::optional<std::string> refusalOfOneCopy(const Deck& deck, const DeckRules& rules, const CardRecord& card,
                                            const std::string& name)
{
    const SettingsRecord& s = rules.settings;
    const int entry = deck.indexOfName(name);
    if (entry >= 0) {
        const std::int64_t count = entryCountShort(deck.entries[std::size_t(entry)]);
        if (count >= s.DupMax && !isSupportCard(name))
            return "     Your Deck already consists of " + std::to_string(count) + " " + name
                + "'s.  If you want to have more, change the Max Duplicates setting under Options|Preferences!";
    }
    if (deck.counter(TotalQty) >= s.MaxDeck)
        return "     Your Deck has already reached a maximum of " + std::to_string(s.MaxDeck)
            + " cards.  To up this limit, change the Max Deck Size setting under Options|Preferences!";
    // Vehicles and Battle Armor share one limit: with VehicleMax 6, and 4 vehicles plus 2 battle
    // armor in the deck, a card of either kind is refused.
    if ((card.CardType == "Vehicle" || card.CardType == "Battle Armor")
        && deck.counter(VehicleQty) + deck.counter(BAQty) >= s.VehicleMax)
        return "     Your Deck already conists of " + std::to_string(s.VehicleMax)
            + " Vehicle and/or Battle Armor cards.  To up this limit, change the setting under Options|Preferences!";
    // This test needs an existing entry, so it never refuses the first copy of a unique card.
    if (!s.AllowUnique && card.Unique && entry >= 0)
        return "     " + name
            + " is already in this deck.  You are only allowed one of each Unique.  You can change this setting under Options|Preferences!";
    if (!s.AllowBanned && isBannedCard(rules.banned, name))
        return "     " + name
            + " is a banned card.  If you wish to allow banned cards in your Deck, change the settings under Options|Preferences!";
    return std::nullopt;
}

} // namespace

std::optional<std::string> affiliationRefusal(int affiliation, const CardRecord& card, const std::string& name)
{
    if (!refusedByAffiliation(affiliation, card))
        return std::nullopt;
    return "     " + name + kRefusalEndings[affiliation];
}

AddOutcome addCopies(Deck& deck, const DeckRules& rules, const CardRecord& card, const std::string& name, int copies,
                     DropPlace place)
{
    AddOutcome outcome;
    const char order = rules.settings.DeckOrder;
    // Each pass re-runs the checks. Asking for 3 copies with DupMax 4 and 2 already in the deck
    // adds 2, then the third pass is refused and the outcome carries added 2 with the message.
    for (int pass = 0; pass < copies; ++pass) {
        if ((outcome.refusal = refusalOfOneCopy(deck, rules, card, name)))
            break;
        deck.modified = true;
        if (const int entry = deck.indexOfName(name); entry >= 0) {
            deck.entries[std::size_t(entry)] = incrementEntry(deck.entries[std::size_t(entry)]);
        } else {
            // Only a new entry asks for a position, so in the by-type order the group ends advance
            // once per distinct card, not once per copy.
            const int at = insertPosition(deck, order, name, typeGroupOf(card.CardType), place);
            deck.entries.insert(deck.entries.begin() + at, makeEntry(1, name));
        }
        recordAddedCopy(deck, card, name);
        ++outcome.added;
    }
    return outcome;
}

int dropCardOnDeck(Deck& deck, const DeckRules& rules, const CardRecord& card, const std::string& name,
                   int dragQuantity, DropPlace place, const DropAnswers& answers)
{
    const auto refusal = affiliationRefusal(deck.affiliation, card, name);
    if (refusal)
        answers.tell(*refusal);
    // The quantity is asked whenever more than one copy was dragged, even after an affiliation
    // refusal; a refused card, or an answer of zero or less, adds nothing.
    const int copies = dragQuantity > 1 ? answers.askQuantity() : 1;
    if (refusal || copies <= 0)
        return 0;
    const AddOutcome outcome = addCopies(deck, rules, card, name, copies, place);
    if (outcome.refusal)
        answers.tell(*outcome.refusal);
    return outcome.added;
}

int removeCopies(Deck& deck, char order, int selected, int dragQuantity, const CardLookup& lookup)
{
    if (selected < 0 || selected >= int(deck.entries.size()))
        return 0;
    deck.modified = true;
    const std::int64_t n = entryCountShort(deck.entries[std::size_t(selected)]);
    // A Shift-drag takes five copies, or every copy when the entry holds fewer: an entry of 3
    // loses 3, an entry of 7 loses 5.
    const std::int64_t copies = (dragQuantity == kShiftDragQuantity && n < kShiftDragQuantity) ? n : dragQuantity;
    int removed = 0;
    for (std::int64_t pass = 0; pass < copies && selected < int(deck.entries.size()); ++pass) {
        std::string& entry = deck.entries[std::size_t(selected)];
        const std::int64_t count = entryCountShort(entry);
        // The name is copied before a possible erase, after which `entry` no longer refers to this
        // card.
        const std::string name = entryName(entry);
        const bool last = count < 2;
        if (last)
            deck.entries.erase(deck.entries.begin() + selected);
        else
            entry = decrementEntry(entry);
        ++removed;
        // A card the lookup does not find is still taken out of the entries, but its counters,
        // type list and group end stay as they were.
        const auto card = lookup(name);
        if (card) {
            recordRemovedCopy(deck, *card, name, last);
            if (last)
                entryRemovedFromGroup(deck, order, typeGroupOf(card->CardType));
        }
        // After the erase, `selected` indexes the following entry, so the loop stops here rather
        // than remove that card's copies.
        if (last)
            break;
    }
    return removed;
}

} // namespace strakon
