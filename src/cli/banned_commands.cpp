// banned [list], banned add, banned remove

#include "cli/command_line.h"

#include "core/deck/banned_list.h"
#include "core/io/text.h"

namespace strakon::cli {
namespace {

// The first item equal to `name` ignoring letter case, -1 when none.
int itemIgnoringCase(const NameList& list, const std::string& name)
{
    // Scans in list order and returns at the first match, so when two items differ only in letter
    // case the lower index wins.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (equalsIgnoreCase(list[i], name))
            return int(i);
    return -1;
}

int banned(Arguments& args, AppState& state)
{
    // "banned" with no further words lists the bans, as "banned list" does.
    const std::string action = args.empty() ? "list" : args.take("banned command");
    if (action == "list") {
        args.expectEnd();
        for (const std::string& name : state.bannedCards.names())
            printLine(name);
        return kDone;
    }
    // This check comes before NAME is taken, so an unknown action is reported even when NAME is
    // missing.
    if (action != "add" && action != "remove")
        throw UsageError("unknown banned command '" + action + "'");
    const std::string name = args.take("NAME");
    args.expectEnd();

    Messages messages;
    std::optional<std::string> message;
    if (action == "add") {
        // The card is chosen from the dialog's list of every card.
        const int choice = itemIgnoringCase(state.bannedChoose, name);
        // A name can be added only when it matches a card of bannedChoose. The chosen item's own
        // spelling is passed on, not the typed one.
        if (choice < 0)
            throw UsageError("no card named '" + name + "' in the card index");
        message = includeBannedCard(state.folders, state.bannedCards, state.bannedChoose[std::size_t(choice)],
                                    state.collation);
    } else {
        // selected becomes -1 when no banned item matches, and removeBannedCard receives that
        // value.
        state.bannedCards.selected = itemIgnoringCase(state.bannedCards, name);
        message = removeBannedCard(state.folders, state.bannedCards, state.bannedCards.selected);
    }
    // A returned message is told, which makes the status 1; without one the command ends with
    // kDone.
    if (message)
        messages.tell(*message);
    return messages.status();
}

const Command kCommands[] = {{"banned", banned}};

} // namespace

const CommandGroup kBannedCommands{
    kCommands,
    "  banned [list]                the banned cards, in list order\n"
    "  banned add NAME              ban a card of the card index (letter case ignored)\n"
    "  banned remove NAME           lift a ban: the item equal to NAME ignoring case is selected\n",
};

} // namespace strakon::cli
