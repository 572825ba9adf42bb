// trade list, show, add, modify, remove

#include "cli/command_line.h"

#include "core/collection/trade_log.h"
#include "qt/cp1252.h"

#include <QDate>
#include <QLocale>

namespace strakon::cli {
namespace {

// Checked by editText for the last name, first name and e-mail. Address, received and sent go
// through memoText and get no length check here.
constexpr std::size_t kNameMax = 70; // the page's edits take no more

// Formats a date in the system locale's short format, then converts it to the cp1252 text that is
// stored.
std::string shortDate(const QDate& date) { return toCp1252(QLocale::system().toString(date, QLocale::ShortFormat)); }

// Parses cp1252 text back with the same short format, so it accepts what shortDate writes and
// finds stored dates the page could not show.
bool readableDate(const std::string& text)
{
    return QLocale::system().toDate(fromCp1252(text), QLocale::ShortFormat).isValid();
}

std::string unreadableDateMessage(const std::string& text) { return "'" + text + "' is not a valid date"; }

// What the date box stores for a typed date: the date in the system's short format.
std::string dateText(const std::string& typed)
{
    // Parsing and then formatting again means the stored text is the locale's own rendering of the
    // date, not the characters as typed. The error message shows today's date as an example of the
    // format.
    const QDate date = QLocale::system().toDate(fromCp1252(typed), QLocale::ShortFormat);
    if (!date.isValid())
        throw UsageError("--date takes a date in the system's short date format, such as '"
                         + shortDate(QDate::currentDate()) + "', not '" + typed + "'");
    return shortDate(date);
}

const char* answerText(TradeAnswer answer)
{
    // Yes and No have their own words; any other answer prints as "none".
    return answer == TradeAnswer::Yes ? "yes" : answer == TradeAnswer::No ? "no" : "none";
}

// The page's controls as the options set them; an option not given leaves its control as it is.
struct PageEdits {
    // Each optional stays empty until its option is read, and a repeated option overwrites the
    // earlier value.
    std::optional<std::string> last, first, date, address, email, received, sent;
    std::optional<TradeAnswer> answer;

    // Walks a table of (edit, field) pointer pairs and copies only the edits that were given. The
    // answer goes to `chosen`, not into fields. The user field has no edit, so it is never changed
    // here.
    void applyTo(TradeFields& fields, TradeAnswer& chosen) const
    {
        const std::pair<const std::optional<std::string>*, std::string*> edits[] = {
            {&last, &fields.last},   {&first, &fields.first},       {&date, &fields.date}, {&address, &fields.address},
            {&email, &fields.email}, {&received, &fields.received}, {&sent, &fields.sent},
        };
        for (const auto& [edit, field] : edits)
            if (*edit)
                *field = **edit;
        if (answer)
            chosen = *answer;
    }
};

std::string editText(Arguments& args, const std::string& option, const char* what)
{
    std::string text = args.takeStored(("the " + std::string(what) + " after " + option).c_str(), what);
    // The limit is on the size of the text as takeStored returns it; a longer value ends the
    // command before any trade is read.
    if (text.size() > kNameMax)
        throw UsageError(std::string("a ") + what + " has at most 70 characters");
    return text;
}

PageEdits takeEdits(Arguments& args)
{
    PageEdits edits;
    // Options are read until the arguments run out. Each value is checked as it is read, so the
    // first bad one stops the command before the trade log is touched.
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--last") {
            edits.last = editText(args, option, "last name");
        } else if (option == "--first") {
            edits.first = editText(args, option, "first name");
        } else if (option == "--email") {
            edits.email = editText(args, option, "e-mail address");
        } else if (option == "--date") {
            edits.date = dateText(args.take("the date after --date"));
        } else if (option == "--address") {
            edits.address = memoText(args.takeStored("the text after --address", "address"));
        } else if (option == "--received") {
            edits.received = memoText(args.takeStored("the text after --received", "list of cards received"));
        } else if (option == "--sent") {
            edits.sent = memoText(args.takeStored("the text after --sent", "list of cards sent"));
        } else if (option == "--answer") {
            const std::string answer = args.take("yes, no or none after --answer");
            if (answer != "yes" && answer != "no" && answer != "none")
                throw UsageError("--answer takes yes, no or none, not '" + answer + "'");
            // Only after the check above does this mapping run, so it only ever sees the three
            // accepted words.
            edits.answer = answer == "yes" ? TradeAnswer::Yes : answer == "no" ? TradeAnswer::No : TradeAnswer::None;
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    return edits;
}

// USER is chosen in the page's user list; "" chooses none.
std::string takeUser(Arguments& args, const AppState& state)
{
    // An empty name skips the lookup, so "" means no user is chosen; any other name must be in
    // tradeUsers.
    std::string user = args.take("USER");
    if (!user.empty() && !state.tradeUsers.contains(user))
        throw UsageError("no user named '" + user + "'");
    return user;
}

// N is checked against 1..kMaxTradeNumber before the int conversion.
int takeNumber(Arguments& args) { return int(wholeNumber(args.take("N"), "N", 1, kMaxTradeNumber)); }

int tradeList(Arguments& args, AppState& state)
{
    const std::string user = takeUser(args, state);
    args.expectEnd();
    // The items are gathered in a NameList with the program's collation and printed in the order
    // its names() gives back.
    NameList shown(true);
    for (const std::string& item : readTrades(state.folders, user))
        shown.add(item, state.collation);
    for (const std::string& item : shown.names())
        printLine(item);
    return kDone;
}

int tradeShow(Arguments& args, AppState& state)
{
    const int number = takeNumber(args);
    args.expectEnd();
    const std::optional<Trade> trade = readTrade(state.folders, number);
    if (!trade)
        throw UsageError("no trade " + std::to_string(number) + " in the trade log");
    // The pointer table lists the fields in display order, and each value is printed with its line
    // breaks escaped.
    const TradeFields& f = trade->fields;
    const std::pair<const char*, const std::string*> lines[] = {
        {"User", &f.user},           {"Last Name", &f.last}, {"First Name", &f.first},
        {"Date", &f.date},           {"Address", &f.address}, {"E-Mail", &f.email},
        {"Cards Received", &f.received}, {"Cards Sent", &f.sent},
    };
    for (const auto& [label, text] : lines)
        printLine(std::string(label) + ": " + escapedLineBreaks(*text));
    printLine(std::string("Answer: ") + answerText(trade->answer));
    Messages messages;
    // The fields are already printed, so a stored date the page cannot read still shows; the
    // message only changes the returned status.
    if (!readableDate(f.date))
        messages.tell(unreadableDateMessage(f.date));
    return messages.status();
}

int tradeAdd(Arguments& args, AppState& state)
{
    TradeFields fields;
    fields.user = takeUser(args, state);
    // This default date is replaced only when --date is given.
    fields.date = shortDate(QDate::currentDate()); // the date box shows today
    TradeAnswer answer = TradeAnswer::None;
    takeEdits(args).applyTo(fields, answer);

    Messages messages;
    // On a refusal, nothing is appended and the refusal's status is returned.
    if (const auto refusal = addTradeRefusal(fields, false)) {
        messages.tell(*refusal);
        return messages.status();
    }
    // An empty result means the log had no room. On success, the new item is printed with its
    // trade number.
    const std::optional<int> number = appendTrade(state.folders, fields, answer);
    if (!number)
        messages.tell(kTradeLogFullMessage);
    else
        printLine(tradeListItem(fields.last, fields.first, fields.date, *number));
    return messages.status();
}

int tradeModify(Arguments& args, AppState& state)
{
    // Number, user and all edits are parsed and checked before the trade log is read.
    const int number = takeNumber(args);
    TradeFields fields;
    fields.user = takeUser(args, state);
    fields.date = shortDate(QDate::currentDate());
    const PageEdits edits = takeEdits(args);

    // Trade N is chosen when it is in the list of USER's trades; its fields fill the page.
    std::optional<Trade> trade;
    // An empty user never selects a trade, so the log is not read at all in that case.
    if (!fields.user.empty())
        trade = readTrade(state.folders, number);
    // Trade N counts as selected only when it belongs to USER. Otherwise the edits go onto a blank
    // page with today's date, and modifyTradeRefusal gets false.
    const bool selected = trade && trade->fields.user == fields.user;
    TradeAnswer answer = TradeAnswer::None;
    Messages messages;
    if (selected) {
        // The stored fields replace the whole blank page, user and date included, and the stored
        // answer replaces None.
        fields = trade->fields;
        answer = trade->answer;
        // Without a new date, a stored one the page cannot show ends the command before a write.
        if (!edits.date && !readableDate(fields.date)) {
            messages.tell(unreadableDateMessage(fields.date));
            return messages.status();
        }
    }
    // Applied after the stored fields are loaded, so only the options given change stored values.
    edits.applyTo(fields, answer);
    if (const auto refusal = modifyTradeRefusal(fields, selected)) {
        messages.tell(*refusal);
        return messages.status();
    }
    // A failed replace after the refusal check was passed is reported as the trade being gone.
    if (!replaceTrade(state.folders, number, fields, answer))
        messages.tell(kTradeGoneMessage);
    return messages.status();
}

int tradeRemove(Arguments& args, AppState& state)
{
    const int number = takeNumber(args);
    args.expectEnd();
    Messages messages;
    // Only whether trade N exists decides the refusal. A removal that still fails afterwards tells
    // kTradeGoneMessage.
    if (const auto refusal = removeTradeRefusal(readTrade(state.folders, number).has_value())) {
        messages.tell(*refusal);
        return messages.status();
    }
    if (!removeTrade(state.folders, number))
        messages.tell(kTradeGoneMessage);
    return messages.status();
}

int trade(Arguments& args, AppState& state)
{
    // The word after "trade" picks the action; the rest of the arguments go to it unread.
    const std::string action = args.take("trade command");
    if (action == "list")
        return tradeList(args, state);
    if (action == "show")
        return tradeShow(args, state);
    if (action == "add")
        return tradeAdd(args, state);
    if (action == "modify")
        return tradeModify(args, state);
    if (action == "remove")
        return tradeRemove(args, state);
    throw UsageError("unknown trade command '" + action + "'");
}

const Command kCommands[] = {{"trade", trade}};

} // namespace

// The help text for the trade commands, with the FIELD options that add and modify share.
const CommandGroup kTradeCommands{
    kCommands,
    "  trade list USER              the \"Previous Trades\" items of USER, in list order\n"
    "  trade show N                 the fields of trade N, `Field: value` a line (line breaks as \\r\\n)\n"
    "  trade add USER FIELD...      \"Add\" with the page filled from the FIELDs (date: today unless given);\n"
    "                               prints the new item.  USER \"\" chooses no user\n"
    "  trade modify N USER FIELD... choose USER and trade N, change the FIELDs given, \"Modify\"; a stored\n"
    "                               date the short date format cannot read needs --date\n"
    "  trade remove N               \"Remove\" with trade N chosen\n"
    "    FIELDs: --last T --first T --email T (at most 70 characters), --date DATE (the system's short\n"
    "    date format), --address T --received T --sent T (\\n: a line break), --answer yes|no|none\n",
};

} // namespace strakon::cli
