#pragma once

#include "core/app/folders.h"
#include "core/app/name_list.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

struct AppState;
class CardReader;
class UserSetFile;

// The asset boxes, in the order of their resource codes "ALMPT".
enum class Asset { Assembly, Logistics, Munitions, Politics, Tactics };
inline constexpr char kAssetCodes[] = "ALMPT";

// The cost ranges: the base cost, then the five resource requirements.
enum class CostKind { Base, Assembly, Logistics, Munitions, Politics, Tactics };

enum class KeywordMode { Neither, And, Or };

struct CostRange {
    bool ticked = false;
    int min = 0;
    int max = 20;
};

// The items of the filter's affiliation list, in their shown order.
inline constexpr const char* kFilterAffiliations[] = {
    "Generic", "Clan Generic", "Inner Sphere Generic", "Ghost Bear", "Jade Falcon", "Smoke Jaguar",
    "Steel Viper", "Wolf", "Davion", "Kurita", "Liao", "Marik", "Steiner", "Rasalhague", "St. Ives Compact",
    "ComStar",
};

// Every affiliation item, ticked.
CheckList defaultFilterAffiliations();

// What the card filter shows, as the "Card Filter" dialog leaves it. The ticks of the sets live in
// the state's set list beside it, since installing a set adds to that list. Everything passes as
// it starts. A set or an affiliation that its list does not hold cannot be unticked, so it passes.
struct CardFilter {
    bool tradeOnly = false;

    bool command = true;
    bool battleMech = true;
    bool mission = true;
    bool vehicle = true;
    bool battleArmor = true;
    bool assetMode = false;
    std::array<bool, 5> assets{true, true, true, true, true}; // by Asset

    CheckList affiliations = defaultFilterAffiliations();

    bool rare = true;
    bool uncommon = true;
    bool common = true;
    bool vital = true;
    std::string keywords;
    KeywordMode keywordMode = KeywordMode::Neither;

    std::array<CostRange, 6> costs; // by CostKind

    bool& asset(Asset a) { return assets[std::size_t(a)]; }
    CostRange& cost(CostKind k) { return costs[std::size_t(k)]; }
};

// The keywords of a keyword text: split at every comma, nothing trimmed; text after a final comma
// forms no keyword.
std::vector<std::string> splitKeywords(const std::string& text);

// Whether the filter may hide a card: a box is not as it starts, keywords are typed, or an
// affiliation or a set is unticked.
bool filterNarrows(const CardFilter& filter, const CheckList& setFilter);

// The tests that read the card record alone, in their order: type (or, in asset mode, the asset
// boxes instead), affiliation, asset codes, keywords, costs.
bool passesRecordTests(const CardFilter& filter, const CardRecord& card);

// The filter over one fill of the card list. The entry tests (sets, then the rarity of each
// printing) come first; the card record is read only for entries that pass them. Printings are
// read through the fill's card reader, and the selected user's collection file is opened once, at
// the first card that needs it; with no user selected no card is for trade. A set or collection
// file that cannot be read throws its FileError, which ends the fill as any other file error does.
class FilterPass {
public:
    FilterPass(const CardFilter& filter, const CheckList& setFilter, const Folders& folders,
               const std::string* selectedUser, CardReader& cards);
    // Over the state's filter, its set list, folders and selected user.
    FilterPass(const AppState& state, CardReader& cards);
    ~FilterPass();

    bool passesEntry(const CardIndexEntry& entry);
    bool passesCard(const CardIndexEntry& entry, const CardRecord& card);

private:
    bool passesSets(const CardIndexEntry& entry) const;
    bool passesRarity(const CardIndexEntry& entry);
    bool availableForTrade(const CardIndexEntry& entry, const CardRecord& card);
    bool hasVersionHeader(const std::string& slotSet);

    struct Block {
        std::string setName;
        std::int64_t start;
        std::int32_t count;
    };

    const CardFilter& filter_;
    std::vector<std::string> unticked_; // the sets whose box is not ticked
    Folders folders_;
    std::optional<std::string> user_;
    CardReader& cards_;
    std::unique_ptr<UserSetFile> userFile_;
    std::vector<Block> blocks_;
    std::map<std::string, bool> headers_;
};

} // namespace strakon
