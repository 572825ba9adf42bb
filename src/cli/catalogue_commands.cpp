// startup, sets, install, rebuild, cards

#include "cli/command_line.h"

#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/set_install.h"
#include "core/io/file_system.h"

#include <algorithm>

namespace strakon::cli {
namespace {

int sets(Arguments& args, AppState& state)
{
    args.expectEnd();
    for (const InstallSetItem& item : state.installSetMenu)
        printLine(item.caption);
    return kDone;
}

int install(Arguments& args, AppState& state)
{
    const std::string set = args.take("SET");
    args.expectEnd();
    const auto& menu = state.installSetMenu;
    if (std::none_of(menu.begin(), menu.end(), [&](const InstallSetItem& i) { return i.setName == set; }))
        throw UsageError("no set file named '" + set + ".set' in the Art folder");
    reinstallSet(state, set);
    return kDone;
}

int rebuild(Arguments& args, AppState& state)
{
    args.expectEnd();
    deleteFile(indexPath(state.folders));
    state.StartupDone = false; // the card list is not refilled per set
    rebuildIndex(state);
    return kDone;
}

int cards(Arguments& args, AppState& state)
{
    CardListOrder order = preferredCardListOrder(state.settings);
    bool refill = false;
    if (args.takeFlag("--alpha")) {
        order = CardListOrder::Alphabetical;
        refill = true;
    }
    if (args.takeFlag("--by-type")) {
        order = CardListOrder::ByType;
        refill = true;
    }
    if (!args.empty()) {
        const std::string option = args.take("FILTER");
        throw UsageError("the card filter option '" + option + "' is not available yet");
    }
    if (refill && order != preferredCardListOrder(state.settings))
        fillCardList(state, order);
    for (const std::string& name : state.cardList.names())
        printLine(name);
    return kDone;
}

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
    "  cards [--alpha|--by-type]    the card list\n",
};

} // namespace strakon::cli
