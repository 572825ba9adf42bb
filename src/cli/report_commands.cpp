// report set, report trades: the set reports and the trade report as files in a folder, named as
// the save dialogs propose.

#include "cli/command_line.h"

#include "qt/appearance.h"

#include "core/io/file_system.h"
#include "core/reports/set_printout.h"
#include "core/reports/set_report_run.h"
#include "core/reports/trade_printout.h"
#include "core/reports/trade_report_text.h"
#include "qt/cp1252.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <climits>

namespace strakon::cli {
namespace {

// Told, not thrown, when there are no users at all, so the command ends with the status of
// Messages instead of a usage error.
constexpr const char* kNoUserMessage =
    "     No User currently exists, and therefore, no reports can be printed.  Create a user Set before proceding!";

// A linear scan over kSetReportChoices; the match is exact, letter case included.
bool isReportChoice(const std::string& choice)
{
    return std::any_of(std::begin(kSetReportChoices), std::end(kSetReportChoices),
                       [&](const char* c) { return choice == c; });
}

// Options come in any order, each value right after its option, and a repeated option keeps its
// last value. The checks then run in a fixed order: the five required options given, a known
// report, a known --to form, the set in the set print list, then the users. So an unknown set is
// reported before an empty user list, and an empty user list before an unknown user name.
int reportSet(Arguments& args, AppState& state)
{
    std::string user, set, report, to;
    Path out;
    bool grid = true;
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--user")
            user = args.take("USER after --user");
        else if (option == "--set")
            set = args.take("SET after --set");
        else if (option == "--report")
            report = args.take("the report after --report");
        else if (option == "--to")
            to = args.take("printer, text or html after --to");
        else if (option == "--out")
            out = args.takePath("DIR after --out");
        else if (option == "--no-grid") // the grid is the printer's only
            grid = false;
        else
            throw UsageError("unknown option '" + option + "'");
    }
    // An empty value counts as missing, so --user '' fails here just as a left-out --user does.
    if (user.empty() || set.empty() || report.empty() || to.empty() || out.empty())
        throw UsageError("report set needs --user, --set, --report, --to and --out");
    if (!isReportChoice(report))
        throw UsageError("no report '" + report + "'");
    if (to != "printer" && to != "text" && to != "html")
        throw UsageError("--to takes printer, text or html");
    if (!state.setPrintList.contains(set))
        throw UsageError("no set '" + set + "' in the set list");
    // With no users, the message is told and its status returned before USER is looked up, so any
    // user name passes at this point.
    if (state.users.empty()) {
        Messages messages;
        messages.tell(kNoUserMessage);
        return messages.status();
    }
    if (!state.users.contains(user))
        throw UsageError("no user '" + user + "'");
    // The run is built only after every check has passed. Beside the chosen set, report and user,
    // it gets all names of the set print list.
    const SetReportRun run(state.folders, state.setPrintList.names(), set, report, user);
    // The printer path returns printSetReport's status; text and html go on to the file writer
    // below.
    if (to == "printer")
        return printSetReport(run, grid, out);

    const bool html = to == "html";
    // The stamp is taken once, before the call, so all files of one run share it. writeFiles asks
    // the callback for each file's path: the dialog's proposed name plus ".html" or ".txt", inside
    // DIR. For example, a proposed name X in html mode becomes DIR/X.html.
    run.writeFiles(html ? SetReportFormat::Html : SetReportFormat::Text, state.htmlStyle, reportStampNow(),
                   [&](SetReport r, const std::string& name) -> std::optional<Path> {
                       return out / Path::fromText(proposedSetReportName(r, name, html) + (html ? ".html" : ".txt"));
                   });
    return kDone;
}

int reportTrades(Arguments& args, AppState& state)
{
    std::string user, to;
    Path out;
    std::vector<std::string> partners;
    // Stays false unless some --partner is given; false means every partner in the list is chosen.
    bool partnersGiven = false;
    std::int64_t copies = 1;
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        if (option == "--user") {
            user = args.take("USER after --user");
        } else if (option == "--partner") {
            partners.push_back(args.take("P after --partner"));
            partnersGiven = true;
        } else if (option == "--to") {
            to = args.take("printer or text after --to");
        } else if (option == "--out") {
            out = args.takePath("DIR after --out");
        } else if (option == "--copies") {
            // The value is bounded to int's range here, so the int(copies) at the printer call
            // keeps it unchanged.
            copies = wholeNumber(args.take("N after --copies"), "--copies", INT_MIN, INT_MAX);
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    if (user.empty() || to.empty() || out.empty())
        throw UsageError("report trades needs --user, --to and --out");
    if (to != "printer" && to != "text")
        throw UsageError("--to takes printer or text");
    // The user is looked up in the user list of the trade printing dialog, not in the users of the
    // set tracking page.
    if (!state.tradeUsersList.contains(user))
        throw UsageError("no user '" + user + "'");

    // With no trade log the partner list is empty. Then any --partner fails below and, without
    // one, nothing is chosen, while the empty optional still goes on to the report.
    const std::optional<std::vector<TradeFields>> trades = readTradeLog(state.folders);
    // The dialog's partner list sorts itself; checked partners are reported in its order.
    const std::vector<std::string> listed =
        trades ? tradePartnerList(*trades, user, state.collation) : std::vector<std::string>();
    // The first named partner not in the list ends the command before anything is printed or
    // written.
    for (const std::string& p : partners)
        if (std::find(listed.begin(), listed.end(), p) == listed.end())
            throw UsageError("no trades of " + user + " with '" + p + "'");
    // The chosen partners follow the list's order, not the order of the options, and naming a
    // partner twice does not add them twice.
    std::vector<std::string> chosen;
    for (const std::string& p : listed)
        if (!partnersGiven || std::find(partners.begin(), partners.end(), p) != partners.end())
            chosen.push_back(p);

    if (to == "printer")
        return printTradeReport(trades, user, chosen, int(copies), out);
    // The text report always goes to one fixed file name in DIR, whichever partners were chosen.
    writeReportFile(out / kTradeReportFileName, tradeReportText(user, chosen, trades));
    return kDone;
}

// The word after "report" picks the subcommand; the remaining arguments are passed to it unread.
int report(Arguments& args, AppState& state)
{
    const std::string sub = args.take("report command");
    if (sub == "set")
        return reportSet(args, state);
    if (sub == "trades")
        return reportTrades(args, state);
    throw UsageError("unknown report command '" + sub + "'");
}

const Command kCommands[] = {{"report", report}};

} // namespace

// The help text for the report commands, shown beside the other command groups.
const CommandGroup kReportCommands{
    kCommands,
    "  report set --user USER --set SET|\"All Sets\" --report \"All Reports\"|\"Cards Needed\"|\"Complete Set\"|\n"
    "             \"Trades List\" --to printer|text|html --out DIR [--no-grid]\n"
    "                               the set reports as files in DIR, named as the save dialog proposes,\n"
    "                               or a PDF per print job\n"
    "  report trades --user USER [--partner P]... --to printer|text --out DIR [--copies N]\n"
    "                               the trade report: \"Trades.txt\" in DIR, or a PDF per print job;\n"
    "                               no --partner: every partner of the user\n",
};

} // namespace strakon::cli
