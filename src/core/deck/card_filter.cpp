/*
 * Decides which cards the card list shows under the card filter. Free functions test a card record
 * alone: type or asset boxes, affiliation, asset codes, keywords and costs. FilterPass adds the
 * index-entry tests, which check the sets and each printing's rarity, and the trade-only test.
 * That test opens the selected user's collection file at the first card that needs it, keeps its
 * block list, and caches per set whether the set file starts with a version header. filterNarrows
 * tells whether any of these tests could hide a card at all.
 */
#include "core/deck/card_filter.h"

#include "core/app/app_state.h"
#include "core/catalogue/card_index.h"
#include "core/collection/user_set_file.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {
namespace {

// A set or an affiliation the list does not hold cannot be unticked by the player, so it passes.
bool tickedOrAbsent(const CheckList& list, const std::string& name)
{
    return !list.items().contains(name) || list.isChecked(name);
}

// Printings in these sets have no set box of their own ("Unlimited" shares the Limited file).
bool consideredSlot(const std::string& set) { return !set.empty() && set != kCustomSet && set != "Unlimited"; }

int assetIndex(char code)
{
    // Only the five letters are compared, so 'M' gives 2 while the string's closing null or any
    // other code gives -1.
    for (int i = 0; i < 5; ++i)
        if (kAssetCodes[i] == code)
            return i;
    return -1;
}

bool assetTicked(const CardFilter& f, char code)
{
    const int i = assetIndex(code);
    return i >= 0 && f.assets[std::size_t(i)];
}

bool rarityTicked(const CardFilter& f, const std::string& rarity)
{
    if (rarity == "Rare")
        return f.rare;
    if (rarity == "Uncommon")
        return f.uncommon;
    if (rarity == "Common")
        return f.common;
    if (rarity == "Vital")
        return f.vital;
    // A rarity other than these four passes.
    return true;
}

bool passesType(const CardFilter& f, const CardRecord& card)
{
    // In asset mode the type boxes are ignored: a card passes when either resource code has a
    // ticked box, and a card with no known code fails.
    if (f.assetMode)
        return assetTicked(f, card.ResourceType) || assetTicked(f, card.ResourceType2);
    const std::string& t = card.CardType;
    if (t == "Command")
        return f.command;
    if (t == "Mission")
        return f.mission;
    if (t == "ISMech" || t == "ClanMech")
        return f.battleMech;
    if (t == "Vehicle")
        return f.vehicle;
    if (t == "Battle Armor")
        return f.battleArmor;
    // A card type other than these passes.
    return true;
}

bool passesAffiliation(const CardFilter& f, const CardRecord& card)
{
    std::array<std::string, 3> a;
    std::size_t n = 0;
    // "Wolf's Dragoons" is dropped and the rest are packed to the front, so a card listing it
    // first is tested by its next affiliation.
    for (const std::string& text : card.Affiliation)
        if (text != "Wolf's Dragoons")
            a[n++] = text;

    // A card with no other affiliation is tested by the generic item of its side.
    if (a[0].empty()) {
        const char* generic = card.ISClan == 'C' ? "Clan Generic" : card.ISClan == 'I' ? "Inner Sphere Generic" : "Generic";
        return tickedOrAbsent(f.affiliations, generic);
    }
    if (card.ISClan == 'C') {
        for (std::string& text : a)
            text.erase(0, 5); // "Clan "
    } else if (card.ISClan == 'I') {
        // Only texts containing "House" lose six characters: "House Davion" becomes "Davion" while
        // "ComStar" and "Rasalhague" are kept as they are.
        for (std::string& text : a)
            if (text.find("House") != std::string::npos)
                text.erase(0, 6); // "House "
    } else {
        // A card with affiliations but neither side code passes.
        return true;
    }
    return tickedOrAbsent(f.affiliations, a[0]) || (!a[1].empty() && tickedOrAbsent(f.affiliations, a[1]))
        || (!a[2].empty() && tickedOrAbsent(f.affiliations, a[2]));
}

bool passesAssetCodes(const CardFilter& f, const CardRecord& card)
{
    // The first code decides when it is ticked; otherwise a known second code decides, else the
    // card passes only with no known first code. For example, an unticked 'A' with no second code
    // fails, while two unknown codes pass.
    const int first = assetIndex(card.ResourceType);
    if (first >= 0 && f.assets[std::size_t(first)])
        return true;
    const int second = assetIndex(card.ResourceType2);
    if (second >= 0)
        return f.assets[std::size_t(second)];
    return first < 0;
}

bool passesKeywords(const CardFilter& f, const CardRecord& card)
{
    // Empty text gives no keywords: And and Neither then pass every card, and Or passes none.
    const std::vector<std::string> keywords = splitKeywords(f.keywords);
    if (keywords.empty())
        return f.keywordMode != KeywordMode::Or;

    // Lower-case copies of the name, author, card text and flavour lines are searched for each
    // keyword as a substring.
    std::vector<std::string> fields{lowerAscii(card.Name), lowerAscii(card.Author), lowerAscii(card.CardInfo)};
    for (const std::string& flavor : card.Flavor)
        fields.push_back(lowerAscii(flavor));
    auto found = [&](const std::string& keyword) {
        // An empty keyword, as in "a,,b", is never found, so And mode then fails every card.
        if (keyword.empty())
            return false;
        const std::string k = lowerAscii(keyword);
        return std::any_of(fields.begin(), fields.end(),
                           [&](const std::string& field) { return field.find(k) != std::string::npos; });
    };

    switch (f.keywordMode) {
    case KeywordMode::And:
        return std::all_of(keywords.begin(), keywords.end(), found);
    case KeywordMode::Or:
        return std::any_of(keywords.begin(), keywords.end(), found);
    case KeywordMode::Neither:
        break;
    }
    // For example, "laser,missile" tests only "missile".
    return found(keywords.back()); // each keyword overrides the one before
}

bool passesCosts(const CardFilter& f, const CardRecord& card)
{
    // The values follow CostKind order. Each ticked range is inclusive, so min 2 and max 4 pass a
    // cost of 4 and fail a 5.
    const int values[] = {card.Cost, card.Assembly, card.Logistics, card.Munitions, card.Politics, card.Tactics};
    for (std::size_t i = 0; i < f.costs.size(); ++i) {
        const CostRange& range = f.costs[i];
        if (range.ticked && (values[i] < range.min || values[i] > range.max))
            return false;
    }
    return true;
}

} // namespace

CheckList defaultFilterAffiliations()
{
    CheckList list;
    for (const char* item : kFilterAffiliations)
        list.add(item, true);
    return list;
}

std::vector<std::string> splitKeywords(const std::string& text)
{
    std::vector<std::string> keywords;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so "a,,b," gives "a", "" and "b" with no empty
    // keyword after the final comma, while ",a" gives "" and "a".
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            keywords.push_back(text.substr(start));
            break;
        }
        keywords.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return keywords;
}

bool filterNarrows(const CardFilter& f, const CheckList& setFilter)
{
    // Each box is compared with its starting state, in which every box is ticked.
    const bool everyBox = f.command && f.battleMech && f.mission && f.vehicle && f.battleArmor && f.rare
        && f.uncommon && f.common && f.vital && std::all_of(f.assets.begin(), f.assets.end(), [](bool a) { return a; });
    const bool noCost = std::none_of(f.costs.begin(), f.costs.end(), [](const CostRange& c) { return c.ticked; });
    // "Or" without keywords finds nothing, so it hides every card.
    const bool noKeywords = f.keywords.empty() && f.keywordMode != KeywordMode::Or;
    // Trade-only or asset mode narrows even when every box is as it starts.
    return f.tradeOnly || f.assetMode || !everyBox || !noCost || !noKeywords || !f.affiliations.allChecked()
        || !setFilter.allChecked();
}

bool passesRecordTests(const CardFilter& filter, const CardRecord& card)
{
    // The tests stop at the first that fails, so keywords are only searched for cards that passed
    // type, affiliation and asset codes.
    return passesType(filter, card) && passesAffiliation(filter, card) && passesAssetCodes(filter, card)
        && passesKeywords(filter, card) && passesCosts(filter, card);
}

FilterPass::FilterPass(const CardFilter& filter, const CheckList& setFilter, const Folders& folders,
                       const std::string* selectedUser, CardReader& cards)
    : filter_(filter), folders_(folders), cards_(cards)
{
    // Without a user, user_ stays empty and availableForTrade refuses every card.
    if (selectedUser)
        user_ = *selectedUser;
    // Looked up once per fill rather than once per card and slot.
    unticked_ = setFilter.uncheckedNames();
}

FilterPass::FilterPass(const AppState& state, CardReader& cards)
    : FilterPass(state.filter, state.setFilter, state.folders, state.users.selectedName(), cards)
{
}

FilterPass::~FilterPass() = default;

bool FilterPass::passesEntry(const CardIndexEntry& entry) { return passesSets(entry) && passesRarity(entry); }

bool FilterPass::passesCard(const CardIndexEntry& entry, const CardRecord& card)
{
    // The collection file is only consulted when trade-only is set.
    return passesRecordTests(filter_, card) && (!filter_.tradeOnly || availableForTrade(entry, card));
}

bool FilterPass::passesSets(const CardIndexEntry& entry) const
{
    bool considered = false;
    // An entry passes at its first considered slot whose set is not unticked. For example, with
    // "Limited" unticked, slots "Unlimited" and "Limited" fail; slots that are all empty, custom
    // or "Unlimited" pass.
    for (const std::string& set : entry.Sets) {
        if (!consideredSlot(set))
            continue;
        if (std::find(unticked_.begin(), unticked_.end(), set) == unticked_.end())
            return true; // ticked, or a set the list does not hold
        considered = true;
    }
    return !considered;
}

bool FilterPass::passesRarity(const CardIndexEntry& entry)
{
    if (filter_.rare && filter_.uncommon && filter_.common && filter_.vital)
        return true; // every printing passes: nothing to read
    bool considered = false;
    for (int slot = 0; slot < CardIndexEntry::kSlots; ++slot) {
        if (!consideredSlot(entry.Sets[slot]))
            continue;
        // Each considered printing is read through the card reader until one has a ticked rarity.
        if (rarityTicked(filter_, cards_.read(entry, slot).Rarity))
            return true;
        considered = true;
    }
    return !considered;
}

bool FilterPass::availableForTrade(const CardIndexEntry& entry, const CardRecord& card)
{
    if (!user_)
        return false;
    // The first call opens the file and records each block start; a block whose count overruns is
    // still recorded before the walk stops.
    if (!userFile_) {
        userFile_ = std::make_unique<UserSetFile>(folders_, *user_, RecordFile::Mode::Read);
        const std::int64_t end = userFile_->count();
        for (std::int64_t p = 0; p < end;) {
            const UserSetRecord r = userFile_->read(p);
            blocks_.push_back({r.SetName, p, r.TradeQty});
            if (r.TradeQty < 0 || p + r.TradeQty + 1 > end)
                break; // a count past the end: no block follows
            p += std::int64_t(r.TradeQty) + 1;
        }
    }
    // The block is found by the card's set name, ignoring letter case.
    const auto block = std::find_if(blocks_.begin(), blocks_.end(),
                                    [&](const Block& b) { return equalsIgnoreCase(b.setName, card.SetName); });
    if (block == blocks_.end())
        return false;
    // The block follows the set file's cards one for one, the version header left out.
    const std::int64_t offset = std::int64_t(entry.SetRecord[0]) + (hasVersionHeader(entry.Sets[0]) ? 0 : 1);
    // An offset outside the block or the file refuses the card rather than reading another block's
    // record.
    if (offset < 1 || offset > block->count || block->start + offset >= userFile_->count())
        return false; // the set file has more cards than the user's block
    // A card is for trade when its record in the user's block holds a TradeQty of at least 1.
    return userFile_->read(block->start + offset).TradeQty >= 1;
}

bool FilterPass::hasVersionHeader(const std::string& slotSet)
{
    const auto known = headers_.find(slotSet);
    if (known != headers_.end())
        return known->second;
    // A set's first record is read once per pass; later cards of that set use the cached answer.
    const bool header = isSetVersionHeader(cards_.readFrom(slotSet, 0));
    headers_.emplace(slotSet, header);
    return header;
}

} // namespace strakon
