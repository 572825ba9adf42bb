#include "core/reports/trade_report_text.h"

#include "core/reports/report_output.h"
#include "core/reports/trade_printout.h"

namespace strakon {

std::string tradeReportText(const std::string& user, const std::vector<std::string>& partners,
                            const std::optional<std::vector<TradeFields>>& trades)
{
    StringSink out;
    if (!trades)
        return out.text;
    out.line("Trade Information - " + user);
    out.line("");
    auto cardLines = [&out](const std::string& cards) {
        for (const std::string& line : splitCrLf(cards))
            out.line("   " + line);
        out.line("");
    };
    for (const std::string& partner : partners) {
        out.line("<<<<<<<<<<---------->>>>>>>>>>");
        bool first = true;
        for (const TradeFields& f : *trades) {
            if (f.user != user || tradePartnerName(f.last, f.first) != partner)
                continue;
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
        }
    }
    return out.text;
}

} // namespace strakon
