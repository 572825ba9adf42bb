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

struct Command {
    const char* name;
    int (*run)(Arguments&, AppState&);
};

const Command kCommands[] = {
    {"startup", [](Arguments& args, AppState&) { args.expectEnd(); return int(kDone); }},
    {"sets", sets},
    {"install", install},
    {"rebuild", rebuild},
    {"cards", cards},
};

} // namespace

bool isCatalogueCommand(const std::string& command)
{
    return std::any_of(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return command == c.name; });
}

int runCatalogueCommand(const std::string& command, Arguments& args, AppState& state)
{
    for (const Command& c : kCommands)
        if (command == c.name)
            return c.run(args, state);
    throw UsageError("unknown command '" + command + "'");
}

} // namespace strakon::cli
