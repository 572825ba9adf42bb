/*
 * Checks a deck against the save rules and turns the first rule it breaks into the message the
 * player sees. limitsOf picks the tournament limits or those of the settings. validateDeck then
 * walks the entries in deck order, looks each card up and tests uniqueness, the banned list, the
 * copy count, the deck-wide totals and the affiliation, in that order. The first failing test ends
 * the walk. The message builders keep their texts as players know them, including the five leading
 * blanks.
 */
#include "core/deck/banned_list.h"
#include "core/deck/validation.h"

#include "core/deck/affiliations.h"

namespace strakon {
namespace {

constexpr const char* kSettingsHint = "To change this setting, go to Options|Preferences!";
constexpr const char* kLimitsHint = "If you wish to change these settings, go to Options|Preferences!";

std::string tooManyUniques(const std::string& name)
{
    return "     Unable to save this Deck because there is more than 1 " + name
        + " and only 1 is allowed with the current settings.  To change the Deck settings, go to Options|Preferences!";
}

// Unlike the other messages, only one blank follows "card."; kept as players know it.
std::string bannedCard(const std::string& name)
{
    return "     Unable to save this deck because " + name + " is a banned card. " + kSettingsHint;
}

std::string tooManyCopies(int limit, const std::string& name)
{
    return "     Unable to save this deck because there are more than " + std::to_string(limit) + " " + name
        + "'s in the Deck.  " + kSettingsHint;
}

std::string deckTooLarge(int limit)
{
    return "     Unable to save this Deck because you have exceeded the " + std::to_string(limit) + " card limit.  "
        + kLimitsHint;
}

std::string tooManyVehicles(int limit)
{
    return "     Unable to save this Deck because you have exceeded the " + std::to_string(limit)
        + " card limit for vehicles and Battle Armor.  " + kLimitsHint;
}

struct Limits {
    bool allowUnique;
    bool allowBanned;
    int dupMax;
    int maxDeck;
    int vehicleMax;
};

Limits limitsOf(const SettingsRecord& s)
{
    // Tournament rules override every setting: no unique card more than once, no banned cards, at
    // most 6 copies of a card, 60 cards, and 10 vehicles and Battle Armor together.
    if (s.DCIRules)
        return {false, false, 6, 60, 10};
    return {s.AllowUnique, s.AllowBanned, s.DupMax, s.MaxDeck, s.VehicleMax};
}

std::optional<std::string> affiliationFault(int affiliation, const CardRecord& card, const std::string& name)
{
    if (affiliation == 1 && card.ISClan == 'I')
        return "     Unable to save this Deck because " + name
            + " is an Inner Sphere card, and is not allowed in a Clan only Deck.";
    if (affiliation == 2 && card.ISClan == 'C')
        return "     Unable to save this Deck because " + name
            + " is a Clan card, and is not allowed in an Inner Sphere only Deck.";
    // Values 1 and 2 restrict only the side. Only 3 to 15 name a faction in kDeckAffiliations; any
    // other value checks nothing further.
    if (affiliation < 3 || affiliation > 15)
        return std::nullopt;

    const std::string faction = kDeckAffiliations[affiliation];
    // For affiliations 3 to 7 a card marked 'I' is refused, and for 8 to 15 a card marked 'C'.
    const char otherSide = affiliation <= 7 ? 'I' : 'C';
    bool named = false;
    bool belongs = false;
    for (const std::string& a : card.Affiliation) {
        // A card counts as named when any affiliation slot is filled, and it belongs when any slot
        // equals the faction text exactly.
        named = named || !a.empty();
        belongs = belongs || a == faction;
    }
    // A card of the deck's side that names no faction serves every faction of that side.
    if (card.ISClan == otherSide || (named && !belongs))
        return "     Unable to save this Deck because " + name + " is not a " + faction + " card!";
    return std::nullopt;
}

} // namespace

std::optional<std::string> validateDeck(const Deck& deck, const SettingsRecord& settings, const NameList& banned,
                                        const CardLookup& lookup)
{
    const Limits limits = limitsOf(settings);
    const std::int64_t total = deck.counter(TotalQty);
    // Vehicles and Battle Armor share one limit.
    const std::int64_t vehicles = deck.counter(VehicleQty) + deck.counter(BAQty);

    for (const std::string& entry : deck.entries) {
        const std::int64_t count = entryCount(entry);
        const std::string name = entryName(entry);
        const std::optional<CardRecord> card = lookup(name);
        // A card no longer in the index (an uninstalled custom card, say) cannot be checked; saving
        // it unchecked or checking another card in its place would both hide the problem.
        if (!card)
            return "     Unable to save this Deck because " + name + " is not in the card index.";

        if (card->Unique && count > 1 && !limits.allowUnique)
            return tooManyUniques(name);
        if (!limits.allowBanned && isBannedCard(banned, name))
            return bannedCard(name);
        // Support cards may exceed the copy limit. With dupMax 3, four copies of any other card
        // fail here.
        if (count > limits.dupMax && !isSupportCard(name))
            return tooManyCopies(limits.dupMax, name);
        // The totals are deck-wide, so an oversized deck is caught at its first entry.
        if (total > limits.maxDeck)
            return deckTooLarge(limits.maxDeck);
        if (vehicles > limits.vehicleMax)
            return tooManyVehicles(limits.vehicleMax);
        if (auto fault = affiliationFault(deck.affiliation, *card, name))
            return fault;
    }
    return std::nullopt;
}

} // namespace strakon
