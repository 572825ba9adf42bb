// card: the card display of one selected name.

#include "cli/command_line.h"

#include "core/display/card_selection.h"
#include "core/display/price_file.h"
#include "qt/appearance.h"
#include "qt/card_painter.h"
#include "qt/cp1252.h"
#include "qt/paths.h"

#include <array>

namespace strakon::cli {
namespace {

int card(Arguments& args, AppState& state)
{
    const std::string name = args.take("NAME");
    bool deckEntry = false;
    std::optional<std::string> user, setBox;
    std::optional<Path> png;
    // Options follow NAME in any order. A repeated --user, --set-box or --png keeps the last value
    // given.
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--deck-entry")
            deckEntry = true;
        else if (option == "--user")
            user = args.take("the user after --user");
        else if (option == "--set-box")
            setBox = args.take("the set after --set-box");
        else if (option == "--png")
            png = args.takePath("the file after --png");
        else
            throw UsageError("unknown option '" + option + "'");
    }
    // Both names are checked before any lookup or painting, so a wrong name stops the command
    // before a --png file is written.
    if (user && !state.users.contains(*user))
        throw UsageError("no user named '" + *user + "'");
    if (setBox && !state.setBox.contains(*setBox))
        throw UsageError("no installed set named '" + *setBox + "'");

    const std::string cardName = selectedCardName(name, deckEntry);
    const CardSelection selection = selectCard(state.folders, cardName);
    if (!selection.found)
        throw UsageError("no card named '" + cardName + "' in the card index");

    // The status bar starts with its first texts.
    std::array<std::string, 4> panels{"Commander's Edition", "Uncommon", "Scrye Median Price", "Qty for trade"};
    // Panels 0 and 1 always take the selection's texts. Panels 2 and 3 keep their starting texts
    // unless they are replaced below.
    panels[0] = selection.setsText;
    panels[1] = selection.raritiesText;
    Messages messages;
    std::optional<UserCardState> userState;
    // Without a card record nothing is painted, and further down no price is looked up.
    if (selection.card) {
        const PaintedCard painted = paintCardImage(state.folders, *selection.card, newStars());
        if (png && !painted.image.save(shownPath(*png), "PNG"))
            throw UsageError("cannot write the --png file");
        // A missing picture is told, which makes the status 1 and skips the user and price panels
        // below.
        if (painted.missingPicture)
            messages.tellSystem(cannotOpenFileMessage(*painted.missingPicture));
    }
    if (messages.status() == kDone) {
        if (!state.users.empty()) {
            // Without --user the first user of the list is shown. Without --set-box the first
            // installed set is used, or an empty set name when none is installed.
            const std::string who = user ? *user : state.users[0];
            const std::string shownSet = setBox ? *setBox : (state.setBox.empty() ? "" : state.setBox[0]);
            userState = userCardState(state.folders, who, selection.entry, shownSet);
            panels[3] = userState->tradeText;
        }
        // The price panel changes only when priceText yields a text.
        if (selection.card)
            if (auto price = priceText(findPrice(state.folders, selection.card->Name), currencyText))
                panels[2] = *price;
    }
    for (const std::string& panel : panels)
        printLine(panel);
    if (userState) {
        // An unknown collection state prints 0, and so does an unknown trade quantity.
        printLine(std::string("InCollection: ") + (userState->inCollection.value_or(false) ? "1" : "0"));
        printLine("QtyTrade: " + std::to_string(userState->qtyTrade.value_or(0)));
        printLine(std::string("Light: ") + (userState->lightGreen ? "green" : "red"));
    }
    return messages.status();
}

const Command kCommands[] = {{"card", card, true}};

} // namespace

const CommandGroup kCardCommands{
    kCommands,
    "  card NAME [--deck-entry] [--user USER] [--set-box SET] [--png FILE]\n"
    "                               the status bar panels 0 to 3 of the card as a click shows it; with users,\n"
    "                               InCollection, QtyTrade and Light; --png writes the simulated card\n",
};

} // namespace strakon::cli
