// startup, sets, install, rebuild, cards

#include "cli/command_line.h"

#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/set_install.h"
#include "core/io/file_system.h"

#include <algorithm>
#include <span>

namespace strakon::cli {
namespace {

int sets(Arguments& args, AppState& state)
{
    args.expectEnd();
    // Prints one caption a line, in menu order.
    for (const InstallSetItem& item : state.installSetMenu)
        printLine(item.caption);
    return kDone;
}

int install(Arguments& args, AppState& state)
{
    const std::string set = args.take("SET");
    args.expectEnd();
    const auto& menu = state.installSetMenu;
    // The set must equal a menu item's setName exactly, letter case included.
    if (std::none_of(menu.begin(), menu.end(), [&](const InstallSetItem& i) { return i.setName == set; }))
        throw UsageError("no set file named '" + set + ".set' in the Art folder");
    reinstallSet(state, set);
    return kDone;
}

int rebuild(Arguments& args, AppState& state)
{
    args.expectEnd();
    state.StartupDone = false; // the card list is not refilled per set
    rebuildIndex(state);
    return kDone;
}

// One choice among fixed words; the index of the word taken.
std::size_t choice(const std::string& text, std::span<const char* const> words, const std::string& option)
{
    // Matching is exact, letter case included. The returned index picks the entry of the caller's
    // array that stands in the same order as `words`.
    for (std::size_t i = 0; i < words.size(); ++i)
        if (text == words[i])
            return i;
    // The refusal lists every word joined by '|'. For --untick-asset and the text "X" it reads
    // "--untick-asset takes A|L|M|P|T, not 'X'".
    std::string list;
    for (const char* word : words)
        list += std::string(list.empty() ? "" : "|") + word;
    throw UsageError(option + " takes " + list + ", not '" + text + "'");
}

// --cost KIND:MIN:MAX
void setCost(CardFilter& filter, const std::string& text)
{
    static constexpr const char* kKinds[] = {"Base", "Assembly", "Logistics", "Munitions", "Politics", "Tactics"};
    // For "Base:2:5", first is 4 and second is 6, giving the kind "Base", MIN "2" and MAX "5". A
    // text with fewer than two colons is refused. With more than two, the extra colon stays in MAX
    // and wholeNumber refuses it.
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos)
        throw UsageError("--cost takes KIND:MIN:MAX, not '" + text + "'");
    // costs is indexed in kKinds order, from Base at 0 to Tactics at 5.
    CostRange& range = filter.costs[choice(text.substr(0, first), kKinds, "--cost")];
    // The range is ticked whatever its bounds; a MIN above MAX is not refused here.
    range.ticked = true;
    range.min = int(wholeNumber(text.substr(first + 1, second - first - 1), "--cost MIN", 0, 100));
    range.max = int(wholeNumber(text.substr(second + 1), "--cost MAX", 0, 100));
}

// Sets the filter's controls as the "Card Filter" dialog would, in the order given.
void applyFilterOption(const std::string& option, Arguments& args, AppState& state)
{
    // Each option changes state.filter or state.setFilter at once, so a later option overrides an
    // earlier one on the same control.
    CardFilter& f = state.filter;
    if (option == "--untick-set") {
        const std::string set = args.take("NAME after --untick-set");
        // Only a set already in the filter's set list can be unticked.
        if (!state.setFilter.items().contains(set))
            throw UsageError("no set '" + set + "' in the filter's set list");
        state.setFilter.setChecked(set, false);
    } else if (option == "--trade-only") {
        f.tradeOnly = true;
    } else if (option == "--untick-type") {
        static constexpr const char* kTypes[] = {"Command", "BattleMech", "Mission", "Vehicle", "Battle Armor"};
        // The boxes stand in the same order as kTypes, so the word's index picks the box. These
        // options only untick and never tick.
        bool* boxes[] = {&f.command, &f.battleMech, &f.mission, &f.vehicle, &f.battleArmor};
        *boxes[choice(args.take("TYPE after --untick-type"), kTypes, option)] = false;
    } else if (option == "--asset-mode") {
        f.assetMode = true;
    } else if (option == "--untick-asset") {
        static constexpr const char* kCodes[] = {"A", "L", "M", "P", "T"};
        // assets is indexed in kCodes order.
        f.assets[choice(args.take("CODE after --untick-asset"), kCodes, option)] = false;
    } else if (option == "--untick-affiliation") {
        const std::string item = args.take("ITEM after --untick-affiliation");
        if (!f.affiliations.items().contains(item))
            throw UsageError("no item '" + item + "' in the filter's affiliation list");
        f.affiliations.setChecked(item, false);
    } else if (option == "--untick-rarity") {
        static constexpr const char* kRarities[] = {"Rare", "Uncommon", "Common", "Vital"};
        bool* boxes[] = {&f.rare, &f.uncommon, &f.common, &f.vital};
        *boxes[choice(args.take("RARITY after --untick-rarity"), kRarities, option)] = false;
    } else if (option == "--keywords") {
        // The keyword mode depends on order: "--and --keywords x" ends with Neither, while
        // "--keywords x --and" ends with And.
        f.keywords = args.take("TEXT after --keywords");
        f.keywordMode = KeywordMode::Neither; // as typing in the box clears And and Or
    } else if (option == "--and") {
        f.keywordMode = KeywordMode::And;
    } else if (option == "--or") {
        f.keywordMode = KeywordMode::Or;
    } else if (option == "--cost") {
        setCost(f, args.take("KIND:MIN:MAX after --cost"));
    } else {
        throw UsageError("unknown card filter option '" + option + "'");
    }
}

int cards(Arguments& args, AppState& state)
{
    // The order starts as the settings prefer. --alpha or --by-type replace it, and the last one
    // given counts.
    CardListOrder order = preferredCardListOrder(state.settings);
    bool refill = false;
    while (!args.empty()) {
        const std::string option = args.take("option");
        if (option == "--alpha") {
            order = CardListOrder::Alphabetical;
        } else if (option == "--by-type") {
            order = CardListOrder::ByType;
        } else {
            // Every other word is a filter option, which takes its own value from args.
            applyFilterOption(option, args, state);
            refill = true;
        }
    }
    // The list is refilled only after a filter option or an order other than the preferred one.
    // Otherwise state.cardList is printed as it stands.
    if (refill || order != preferredCardListOrder(state.settings))
        fillCardList(state, order);
    for (const std::string& name : state.cardList.names())
        printLine(name);
    return kDone;
}

// "startup" only refuses extra words and returns kDone, so nothing runs beyond the start-up
// sequence.
const Command kCommands[] = {
    {"startup", [](Arguments& args, AppState&) { args.expectEnd(); return int(kDone); }},
    {"sets", sets},
    {"install", install},
    {"rebuild", rebuild},
    {"cards", cards},
};

} // namespace

const CommandGroup kCatalogueCommands{
    kCommands,
    "  startup                      the start-up sequence only\n"
    "  sets                         the captions of the Install Set menu\n"
    "  install SET                  install a set of the Art folder (an installed one only refreshes)\n"
    "  rebuild                      build the card index anew from every set file\n"
    "  cards [--alpha|--by-type] [FILTER...]\n"
    "                               the card list; FILTER options set the Card Filter dialog's controls\n"
    "                               in the order given (each may repeat): --untick-set NAME,\n"
    "                               --trade-only (the user is the first of the user list),\n"
    "                               --untick-type Command|BattleMech|Mission|Vehicle|Battle Armor,\n"
    "                               --asset-mode, --untick-asset A|L|M|P|T, --untick-affiliation ITEM\n"
    "                               (an item of the filter's affiliation list, e.g. 'Wolf', 'Clan Generic'),\n"
    "                               --untick-rarity Rare|Uncommon|Common|Vital, --keywords TEXT (clears\n"
    "                               an --and or --or given before it, as typing does), --and, --or,\n"
    "                               --cost Base|Assembly|Logistics|Munitions|Politics|Tactics:MIN:MAX\n"
    "                               (0 to 100, inclusive)\n",
};

} // namespace strakon::cli
