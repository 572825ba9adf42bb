// user list, add, delete, show, collect, trade, all

#include "cli/command_line.h"

#include "core/collection/collection.h"
#include "core/io/text.h"

namespace strakon::cli {
namespace {

void chooseUser(AppState& state, const std::string& name)
{
    // The selection is stored before the check, so an unknown name leaves it negative when the
    // error is thrown.
    state.users.selected = state.users.indexOf(name);
    if (state.users.selected < 0)
        throw UsageError("no user named '" + name + "'");
}

void chooseSet(AppState& state, const std::string& name)
{
    // As in chooseUser, an unknown set leaves the set box's selection negative as the error is
    // thrown.
    state.setBox.selected = state.setBox.indexOf(name);
    if (state.setBox.selected < 0)
        throw UsageError("no installed set named '" + name + "'");
}

// The item of the set list that a click would select: the name as given, else the one equal to
// it ignoring letter case.
std::string chooseCard(const AppState& state, const std::string& name)
{
    // The cards come from shownSet(state), so chooseSet must run first. An exact match anywhere
    // beats an earlier caseless one: given "ab", with cards "AB" then "ab", the result is "ab".
    const std::vector<CardRecord> cards = readSetCards(state.folders, shownSet(state));
    for (const CardRecord& card : cards)
        if (card.Name == name)
            return card.Name;
    for (const CardRecord& card : cards)
        if (equalsIgnoreCase(card.Name, name))
            return card.Name;
    throw UsageError("no card named '" + name + "' in the set " + shownSet(state));
}

std::int32_t arrowChange(const std::string& text)
{
    // Only the four exact texts are accepted, and positive changes need the plus sign, so "1" and
    // "+2" are both refused.
    for (const std::int32_t change : {1, -1, 5, -5})
        if (text == (change > 0 ? "+" : "") + std::to_string(change))
            return change;
    throw UsageError("the change takes +1, -1, +5 or -5, not '" + text + "'");
}

int user(Arguments& args, AppState& state)
{
    // With no arguments the action is "list".
    const std::string action = args.empty() ? "list" : args.take("user command");
    if (action == "list") {
        args.expectEnd();
        for (const std::string& name : state.users.names())
            printLine(name);
        return kDone;
    }

    Messages messages;
    // Returns true when there was no message, so callers can read the result as "carried on
    // without a complaint".
    auto tell = [&messages](const std::optional<std::string>& message) {
        if (message)
            messages.tell(*message);
        return !message;
    };

    if (action == "add") {
        const std::string name = args.takeStored("NAME", "user name");
        // Each --set selects its set and the last one wins; without one, the set box keeps its
        // current selection.
        while (!args.empty()) {
            const std::string option = args.take("OPTION");
            if (option != "--set")
                throw UsageError("unknown option '" + option + "'");
            chooseSet(state, args.take("the set after --set"));
        }
        tell(addUser(state, name));
        return messages.status();
    }
    if (action == "delete") {
        const std::string name = args.take("NAME");
        args.expectEnd();
        chooseUser(state, name);
        tell(deleteUser(state)); // the confirmation is answered "Yes"
        return messages.status();
    }
    // The four remaining actions share their parsing: NAME, SET, then CARD for collect and trade,
    // then a value for all but show.
    if (action != "show" && action != "collect" && action != "trade" && action != "all")
        throw UsageError("unknown user command '" + action + "'");

    // The set is shown on the page and then the user chosen, which gives him the set's block.
    const std::string name = args.take("NAME");
    const std::string set = args.take("SET");
    chooseSet(state, set);
    chooseUser(state, name);
    std::string card;
    if (action == "collect" || action == "trade")
        card = chooseCard(state, args.take("CARD"));
    const std::string value = action == "show" ? std::string() : args.take(action == "trade" ? "CHANGE" : "yes|no");
    args.expectEnd();
    // yesNo runs only for collect and all, and arrowChange only for trade, so each value is
    // checked before showUserBlock or any write.
    const bool yes = action == "collect" || action == "all" ? yesNo(value, action) : false;
    const std::int32_t change = action == "trade" ? arrowChange(value) : 0;

    // A message from showing the block ends the command before anything is read or changed.
    if (!tell(showUserBlock(state)))
        return messages.status();
    if (action == "show") {
        if (const auto block = readBlock(state.folders, name, set))
            for (std::size_t i = 1; i < block->size(); ++i) {
                const UserSetRecord& r = (*block)[i];
                printLine(r.Name + '\t' + (r.Collected ? "1" : "0") + '\t' + std::to_string(r.TradeQty));
            }
    } else if (action == "collect") {
        tell(setCollected(state.folders, name, set, card, yes).message);
    } else if (action == "trade") {
        const CardChange result = addTradeQty(state.folders, name, set, card, change);
        // The new quantity is printed from the returned record only when no message came back.
        if (tell(result.message))
            printLine("QtyTrade: " + std::to_string(result.record->TradeQty));
    } else {
        // The command itself is the player's answer to the question.
        tell(setAllCollected(state.folders, name, set, yes, [](const std::string&) { return true; }));
    }
    return messages.status();
}

const Command kCommands[] = {{"user", user}};

} // namespace

// The help text for the user commands, including the line format that "user show" prints.
const CommandGroup kUserCommands{
    kCommands,
    "  user [list]                  the users, in the order of the user choice\n"
    "  user add NAME [--set SET]    a new user with the block of SET (default: the first set)\n"
    "  user delete NAME             delete a user (the confirmation is answered yes)\n"
    "  user show NAME SET           the user's block of SET: name, tab, 0|1, tab, quantity for trade\n"
    "  user collect NAME SET CARD yes|no\n"
    "                               tick or untick \"Card is in Collection\" for CARD\n"
    "  user trade NAME SET CARD +1|-1|+5|-5\n"
    "                               an arrow button; prints the new QtyTrade\n"
    "  user all NAME SET yes|no     \"Check All\" or \"Uncheck All\"\n",
};

} // namespace strakon::cli
