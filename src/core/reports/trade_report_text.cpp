/*
 * Writes the trade report as plain text into a string. It holds a title, then for each chosen
 * partner in the given order a separator, the contact block from the first trade, and each trade's
 * date with indented received and sent card lines. Grouping comes from TradesByPartner, and the
 * gauge steps once per trade.
 */
#include "core/reports/trade_report_text.h"

#include "core/reports/report_output.h"
#include "core/reports/trade_printout.h"

namespace strakon {

std::string tradeReportText(const std::string& user, const std::vector<std::string>& partners,
                            const std::optional<std::vector<TradeFields>>& trades, ProgressSink& progress)
{
    StringSink out;
    // With no log the result is the empty string, and no progress scope is opened.
    if (!trades)
        return out.text;
    const TradesByPartner byPartner(*trades, user);
    const ProgressScope scope(progress, byPartner.countOf(partners), kTradeReportJob);
    out.line("Trade Information - " + user);
    out.line("");
    // Each card line is indented three spaces and the list ends with a blank line. An empty field
    // gives one line of three spaces.
    auto cardLines = [&out](const std::string& cards) {
        for (const std::string& line : splitCrLf(cards))
            out.line("   " + line);
        out.line("");
    };
    // A partner with no trades still gets a separator line, but nothing else.
    for (const std::string& partner : partners) {
        out.line("<<<<<<<<<<---------->>>>>>>>>>");
        bool first = true;
        for (const TradeFields* trade : byPartner.of(partner)) {
            const TradeFields& f = *trade;
            if (first) {
                out.line(f.first + " " + f.last);
                for (const std::string& line : splitCrLf(f.address))
                    out.line(line);
                out.line(f.email);
                out.line("");
                out.line("     " + f.date);
                out.line("");
                out.line("Cards Received");
            } else {
                out.line("------------------------------");
                out.line("");
                out.line("     " + f.date);
                out.line("");
                out.line("Cards Recieved");
            }
            cardLines(f.received);
            out.line("Cards Sent");
            cardLines(f.sent);
            first = false;
            progress.step();
        }
    }
    return out.text;
}

} // namespace strakon
