// deck new, show, add, remove, move, set, validate, draw, import, export, odds

#include "cli/command_line.h"

#include "qt/appearance.h"

#include "core/catalogue/card_index.h"
#include "core/deck/affiliations.h"
#include "core/deck/deck_commands.h"
#include "core/deck/deck_list.h"
#include "core/deck/deck_order.h"
#include "core/deck/deck_rules.h"
#include "core/deck/draw_odds.h"
#include "core/deck/sample_draw.h"
#include "core/deck/validation.h"
#include "core/io/text.h"
#include "core/reports/deck_export.h"
#include "qt/cp1252.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <chrono>
#include <climits>
#include <optional>
#include <random>

namespace strakon::cli {
namespace {

// The command line acts only on explicit commands, so every question of the program is answered
// yes, and the save dialog picks the deck file named on the command line.
DeckDialogs dialogsFor(Messages& messages, const Path& file)
{
    // messages is captured by reference, so the dialogs must not outlive it. Every caller keeps
    // both in one scope.
    return {
        [](const std::string&, bool) { return true; },
        [&messages](const std::string& message) { messages.tell(message); },
        [file](const Path&) { return std::optional<Path>(file); },
    };
}

// Opens FILE as Open does: re-sorted, an old layout converted. False when the file was refused
// (a newer version or a damaged one): nothing may then be saved over the file.
bool openAsOpenDoes(AppState& state, const Path& file, const DeckDialogs& dialogs)
{
    // When this is false, every caller ends at once with the messages' status and saves nothing.
    return openDeck(state, file, true, dialogs);
}

int affiliationIndex(const std::string& text)
{
    // Returns the first match, ignoring letter case; an unknown text is a usage error.
    for (std::size_t i = 0; i < std::size(kDeckAffiliations); ++i)
        if (equalsIgnoreCase(text, kDeckAffiliations[i]))
            return int(i);
    throw UsageError("no deck affiliation '" + text + "'");
}

std::string affiliationText(int affiliation)
{
    // An index outside the table, such as -1, shows as an empty text.
    return affiliation >= 0 && affiliation < int(std::size(kDeckAffiliations)) ? kDeckAffiliations[affiliation] : "";
}

// An empty optional leaves its header field as it is.
struct HeaderEdits {
    std::optional<std::string> name, author, strategies, misc;
    std::optional<int> affiliation;
};

HeaderEdits takeHeaderEdits(Arguments& args)
{
    HeaderEdits edits;
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--name") {
            edits.name = args.takeStored("the deck name after --name", "deck name");
            // The length is counted after conversion, one byte per character.
            if (edits.name->size() > kDeckNameMax)
                throw UsageError("a deck name has at most 30 characters");
        } else if (option == "--author") {
            edits.author = args.takeStored("the author after --author", "author");
        } else if (option == "--affiliation") {
            // The affiliation goes through take, so an unconvertible word is a usage error rather
            // than a RefusedText.
            edits.affiliation = affiliationIndex(args.take("the affiliation after --affiliation"));
        } else if (option == "--strategies") {
            edits.strategies = memoText(args.takeStored("the text after --strategies", "strategies text"));
        } else if (option == "--misc") {
            edits.misc = memoText(args.takeStored("the text after --misc", "miscellaneous text"));
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    return edits;
}

// Only a text that differs is an edit, as the fields' change events go.
bool applyHeaderEdits(Deck& deck, const HeaderEdits& edits)
{
    bool changed = false;
    // The same lambda serves every field type, the affiliation's int included.
    auto edit = [&changed](auto& field, const auto& value) {
        // Giving --name with the deck's current name is no edit: the deck is not marked modified,
        // and deck set does not save.
        if (value && field != *value) {
            field = *value;
            changed = true;
        }
    };
    edit(deck.name, edits.name);
    edit(deck.author, edits.author);
    edit(deck.affiliation, edits.affiliation);
    edit(deck.strategies, edits.strategies);
    edit(deck.misc, edits.misc);
    // This only ever sets modified; a deck that is already modified stays so.
    deck.modified = deck.modified || changed;
    return changed;
}

struct IndexCard {
    std::string name; // as the index spells it
    CardRecord record;
};

IndexCard indexCard(const AppState& state, const std::string& name)
{
    const FoundEntry found = findEntry(state.folders, name);
    if (!found.found)
        throw UsageError("no card named '" + name + "' in the card index");
    // The index's spelling of the name is returned, and the drop uses that spelling.
    return {found.entry.Name, readCard(state.folders, found.entry, 0)};
}

int deckNew(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const HeaderEdits edits = takeHeaderEdits(args);
    Messages messages;
    const DeckDialogs dialogs = dialogsFor(messages, file);
    // The new deck replaces state.deck and the header edits go onto it. It is then saved whether
    // or not an edit was given.
    newDeck(state, dialogs);
    applyHeaderEdits(state.deck, edits);
    saveDeck(state, dialogs);
    return messages.status();
}

int deckShow(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    args.expectEnd();
    Messages messages;
    // A refused open prints nothing and returns the status of the messages told while opening.
    if (!openAsOpenDoes(state, file, dialogsFor(messages, file)))
        return messages.status();

    const Deck& deck = state.deck;
    printLine("Version: " + deck.fileVersion);
    printLine("Affiliation: " + affiliationText(deck.affiliation));
    printLine("Name: " + deck.name);
    printLine("Author: " + deck.author);
    for (const std::string& entry : deck.entries)
        printLine("Entry: " + entry);
    // The labels stand in the order of typeLists.
    static const char* const kListLabels[kTypeListCount] = {"Command", "Mech", "Mission", "Vehicle", "BattleArmor"};
    for (int list = 0; list < kTypeListCount; ++list)
        for (const std::string& name : deck.typeLists[std::size_t(list)])
            printLine(std::string(kListLabels[list]) + ": " + name);
    std::string counters = "Counters:";
    for (int c = 0; c < kCounterCount; ++c)
        counters += std::string(" ") + kCounterNames[c] + "=" + deck.counters[std::size_t(c)];
    printLine(counters);
    printLine("Strategies: " + escapedLineBreaks(deck.strategies));
    printLine("Misc: " + escapedLineBreaks(deck.misc));
    return messages.status();
}

int deckAdd(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const std::string cardName = args.take("CARD");
    std::int64_t copies = 1;
    bool doubleClick = false;
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--copies")
            copies = wholeNumber(args.take("N after --copies"), "--copies", 0, INT_MAX);
        else if (option == "--double-click")
            doubleClick = true;
        else
            throw UsageError("unknown option '" + option + "'");
    }
    // The card is looked up before the deck is opened, so an unknown card fails without reading
    // FILE.
    const IndexCard card = indexCard(state, cardName);

    Messages messages;
    const DeckDialogs dialogs = dialogsFor(messages, file);
    if (!openAsOpenDoes(state, file, dialogs))
        return messages.status();
    Deck& deck = state.deck;
    // Any other number than one is a Shift-drag, whose quantity prompt is answered with it.
    const int dragQuantity = copies == 1 ? 1 : kShiftDragQuantity;
    // The drop index equals the entry count, one past the last entry.
    const DropPlace place{int(deck.entries.size()), doubleClick}; // below the last entry
    // The second answer replies to the quantity prompt. For --copies 3 it returns 3, while the
    // drop quantity passed is kShiftDragQuantity.
    const DropAnswers answers{[&messages](const std::string& m) { messages.tell(m); },
                              [copies] { return int(copies); }};
    dropCardOnDeck(deck, DeckRules{state.settings, state.bannedCards}, card.record, card.name, dragQuantity, place,
                   answers);
    // The deck is saved only when the drop changed it.
    if (deck.modified)
        saveDeck(state, dialogs);
    return messages.status();
}

int deckRemove(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const std::string cardName = args.take("CARD");
    // Only the words after CARD are searched, so --shift may stand anywhere among them.
    const bool shift = args.takeFlag("--shift");
    args.expectEnd();

    Messages messages;
    const DeckDialogs dialogs = dialogsFor(messages, file);
    if (!openAsOpenDoes(state, file, dialogs))
        return messages.status();
    // The name must match an entry as the deck holds it. The check comes after opening but before
    // anything is saved.
    const int entry = state.deck.indexOfName(cardName);
    if (entry < 0)
        throw UsageError("the deck has no entry of '" + cardName + "'");
    removeCopies(state.deck, state.settings.DeckOrder, entry, shift ? kShiftDragQuantity : 1, indexLookup(state));
    if (state.deck.modified)
        saveDeck(state, dialogs);
    return messages.status();
}

int deckMove(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const std::int64_t from = wholeNumber(args.take("FROM"), "FROM", 0, INT_MAX);
    const std::int64_t to = wholeNumber(args.take("TO"), "TO", 0, INT_MAX);
    args.expectEnd();

    Messages messages;
    const DeckDialogs dialogs = dialogsFor(messages, file);
    if (!openAsOpenDoes(state, file, dialogs))
        return messages.status();
    // FROM is checked against the entry count after opening; TO is not bounded here.
    if (from >= std::int64_t(state.deck.entries.size()))
        throw UsageError("the deck has no entry " + std::to_string(from));
    // TO past the last entry is a drop below it.
    if (moveEntry(state.deck, state.settings.DeckOrder, int(from), int(to)))
        saveDeck(state, dialogs);
    return messages.status();
}

int deckSet(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const HeaderEdits edits = takeHeaderEdits(args);
    Messages messages;
    const DeckDialogs dialogs = dialogsFor(messages, file);
    if (!openAsOpenDoes(state, file, dialogs))
        return messages.status();
    // The deck is saved only when the header really changed.
    if (applyHeaderEdits(state.deck, edits))
        saveDeck(state, dialogs);
    return messages.status();
}

int deckValidate(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    args.expectEnd();
    Messages messages;
    if (!openAsOpenDoes(state, file, dialogsFor(messages, file)))
        return messages.status();
    // problem is empty when the deck passes, and then this adds no message.
    const auto problem = validateDeck(state.deck, state.settings, state.bannedCards, indexLookup(state));
    // Converting an old layout already ran the same check and showed its message.
    if (problem && !messages.shown(*problem))
        messages.tell(*problem);
    return messages.status();
}

int deckDraw(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    // --seed accepts 0 to UINT32_MAX, and --reshuffle accepts 0 up to INT_MAX.
    std::optional<std::uint32_t> seed;
    std::int64_t reshuffles = 0;
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--seed")
            seed = std::uint32_t(wholeNumber(args.take("N after --seed"), "--seed", 0, UINT32_MAX));
        else if (option == "--reshuffle")
            reshuffles = wholeNumber(args.take("K after --reshuffle"), "--reshuffle", 0, INT_MAX);
        else
            throw UsageError("unknown option '" + option + "'");
    }
    Messages messages;
    if (!openAsOpenDoes(state, file, dialogsFor(messages, file)))
        return messages.status();

    // A given seed repeats the same draw. Otherwise the clock's tick count, cut to 32 bits, seeds
    // the generator.
    std::mt19937 generator(seed ? *seed
                                : std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    // Returns an index from 0 to n-1, each equally likely.
    const RandomIndex random = [&generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
    std::vector<std::string> lines = dealPile(drawPile(state.deck), random);
    for (std::int64_t pass = 0; pass <= reshuffles; ++pass)
        reshuffle(lines, random);
    for (const std::string& name : lines)
        printLine(name);
    return messages.status();
}

int deckImport(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const Path list = args.takePath("LIST");
    args.expectEnd();
    // Because LIST is read first, an unreadable list fails before the deck is opened or saved.
    const std::string text = readDeckListFile(list); // before the deck file is touched

    Messages messages;
    const DeckDialogs dialogs = dialogsFor(messages, file);
    if (!openAsOpenDoes(state, file, dialogs))
        return messages.status();
    const DeckListImport import = importDeckList(state, text);
    // Every summary line is told, so any refused or unrecognised line makes the status 1 even when
    // the deck is saved.
    for (const std::string& line : importSummary(import))
        messages.tell(line);
    if (state.deck.modified)
        saveDeck(state, dialogs);
    return messages.status();
}

int deckOdds(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    std::int64_t hand = kOpeningHand, draws = kOddsDraws;
    // --hand runs from 1 upward and --draws from 0 to kDrawPileMax. Without them the defaults are
    // kOpeningHand and kOddsDraws.
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--hand")
            hand = wholeNumber(args.take("N after --hand"), "--hand", 1, INT_MAX);
        else if (option == "--draws") // draws past the largest deck the settings allow add nothing
            draws = wholeNumber(args.take("K after --draws"), "--draws", 0, std::int64_t(kDrawPileMax));
        else
            throw UsageError("unknown option '" + option + "'");
    }
    Messages messages;
    if (!openAsOpenDoes(state, file, dialogsFor(messages, file)))
        return messages.status();
    for (const OddsRow& row : drawOdds(state.deck, int(hand), int(draws)).cards) {
        std::string line = row.label;
        // Adds one tab-separated column for each value of row.percent.
        for (const double percent : row.percent)
            line += "\t" + percentText(percent);
        printLine(line);
    }
    return messages.status();
}

int deckExport(Arguments& args, AppState& state)
{
    const Path file = args.takePath("FILE");
    const std::string option = args.take("--text OUT, --html OUT, --print OUT.pdf or --list OUT");
    // The option word is checked before OUT is taken, so a wrong option is reported even when OUT
    // is missing.
    if (option != "--text" && option != "--html" && option != "--print" && option != "--list")
        throw UsageError("deck export takes --text OUT, --html OUT, --print OUT.pdf or --list OUT");
    // OUT is taken as a path, with no conversion.
    const Path out = args.takePath("OUT after the option");
    args.expectEnd();
    Messages messages;
    if (!openAsOpenDoes(state, file, dialogsFor(messages, file)))
        return messages.status();
    // printDeckToPdf's status is not used; its file errors throw.
    if (option == "--print")
        printDeckToPdf(state, out);
    else if (option == "--text")
        exportDeckText(out, state.deck, state.settings, reportStampNow());
    else if (option == "--html")
        exportDeckHtml(out, state.deck, state.htmlStyle, state.folders);
    else
        writeDeckListFile(out, state.deck);
    return messages.status();
}

int deck(Arguments& args, AppState& state)
{
    // Subcommands are found by exact name in this table, and none of them is marked as drawing
    // pictures.
    static const Command kSubcommands[] = {
        {"new", deckNew},   {"show", deckShow}, {"add", deckAdd},           {"remove", deckRemove},
        {"move", deckMove}, {"set", deckSet},   {"validate", deckValidate}, {"draw", deckDraw},
        {"import", deckImport}, {"export", deckExport}, {"odds", deckOdds},
    };
    const std::string sub = args.take("deck command");
    for (const Command& c : kSubcommands)
        if (sub == c.name)
            return c.run(args, state);
    throw UsageError("unknown deck command '" + sub + "'");
}

// The single top-level command, "deck", dispatches on its second word.
const Command kCommands[] = {{"deck", deck}};

} // namespace

const CommandGroup kDeckCommands{
    kCommands,
    "  deck new FILE [HEADER...]    a new deck saved to FILE (an existing FILE is replaced)\n"
    "  deck show FILE               the deck: Version:, Affiliation:, Name:, Author:, Entry: lines,\n"
    "                               Command:/Mech:/Mission:/Vehicle:/BattleArmor: lines, Counters:,\n"
    "                               Strategies:, Misc: (CR and LF written as \\r and \\n)\n"
    "  deck add FILE CARD [--copies N] [--double-click]\n"
    "                               a drop of CARD from the card list below the last entry; N other\n"
    "                               than 1 is a Shift-drag whose prompt is answered N (0 adds nothing)\n"
    "  deck remove FILE CARD [--shift]\n"
    "                               a drop of CARD's entry (named exactly) on the card list\n"
    "  deck move FILE FROM TO       drag entry FROM onto entry TO (from 0; TO past the last entry:\n"
    "                               below it); only the manual deck order moves anything\n"
    "  deck set FILE [HEADER...]    edit the deck's header\n"
    "  deck validate FILE           the save checks: nothing printed when the deck passes\n"
    "  deck draw FILE [--seed N] [--reshuffle K]\n"
    "                               the sample draw, one card a line; K more Reshuffles\n"
    "  deck export FILE --text OUT | --html OUT | --print OUT.pdf | --list OUT\n"
    "                               the deck as text, as a web page (its pictures copied beside it,\n"
    "                               never replacing a file), the deck printout as a PDF file, or as\n"
    "                               a plain deck list (UTF-8, COUNT NAME a line, in deck order)\n"
    "  deck import FILE LIST        add the cards of the deck list LIST (UTF-8, one card a line:\n"
    "                               4 NAME, 4x NAME or NAME) as drops do, with the rules; each line\n"
    "                               refused or not recognised is told with its reason\n"
    "  deck odds FILE [--hand N] [--draws K]\n"
    "                               per card in deck order: name, tab, then the chance in percent of\n"
    "                               a copy in the opening hand of N cards (7) and after each of K\n"
    "                               more draws (3), tab-separated\n"
    "    HEADER: --name T (at most 30 characters), --author T, --affiliation TEXT (an item of the\n"
    "      affiliation choice, letter case ignored), --strategies T, --misc T (\\n: a line break)\n"
    "    FILE is opened as Open does (an old layout is converted at once); a command that changes\n"
    "    the deck then saves it as Save does, with its checks; every question is answered yes\n",
};

} // namespace strakon::cli
