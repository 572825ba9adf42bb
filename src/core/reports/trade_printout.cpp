#include "core/reports/trade_printout.h"

#include "core/reports/deck_printout.h"

#include <algorithm>
#include <cmath>

namespace strakon {
namespace {

int nearest(double x) { return int(std::lrint(x)); }

const char* const kTimes = "Times New Roman";

void printPartner(PrintSurface& s, const std::vector<TradeFields>& trades, const std::string& user,
                  const std::string& partner)
{
    const int W = s.pageWidth(), H = s.pageHeight();
    const auto centred = [&s](int centre, int y, const std::string& text) {
        s.text(centre - s.textWidth(text) / 2, y, text);
    };

    s.setFont({kTimes, 10, true, false});
    const int h = s.textHeight("Trade Information");
    const int D = nearest(1.2 * h);
    int y = D / 2 - h / 2;
    centred(W / 2, y, "Trade Information - " + user);
    y += D;
    s.setPenWidth(8);
    s.line(0, y, W, y);
    setFontStyle(s, false, false);
    y += 2 * D;

    const int X0 = W / 9;
    const int XR = nearest((W - X0) * 0.33) + X0;
    const int XS = nearest((W - X0) * 0.75) + X0;
    bool first = true;
    for (const TradeFields& t : trades) {
        if (t.user != user || tradePartnerName(t.last, t.first) != partner)
            continue;
        if (first) {
            s.text(X0, y, t.first + " " + t.last);
            y += D;
            for (const std::string& line : fieldLines(t.address)) {
                s.text(X0, y, line);
                y += D;
            }
            s.text(X0, y, t.email);
            y += D;
            setFontStyle(s, true, false);
            centred(XR, y, "Cards Received");
            centred(XS, y, "Cards Sent");
            y += D;
            first = false;
        }
        setFontStyle(s, false, false);
        const int y0 = y;
        s.text(X0, y0, t.date + " -");
        const std::vector<std::string> received = fieldLines(t.received), sent = fieldLines(t.sent);
        for (std::size_t k = 0; k < received.size(); ++k)
            centred(XR, y0 + int(k) * D, received[k]);
        for (std::size_t k = 0; k < sent.size(); ++k)
            centred(XS, y0 + int(k) * D, sent[k]);
        const int n = int(std::max(received.size(), sent.size()));
        s.setPenWidth(5);
        s.line(0, y0 + (n + 1) * D, W, y0 + (n + 1) * D);
        y = y0 + (n + 2) * D;
    }

    s.setFont({kTimes, 10, false, true});
    const int hc = s.textHeight("Created with");
    const int F = nearest(1.25 * hc);
    const int footerY = H - nearest(2.0 * F) + F / 2 - hc / 2;
    centredItalicPair(s, W / 2, footerY, "Created with the ", "Strakon Deck Builder");
    centredItalicPair(s, W / 2, footerY + F, kMakerLeadIn, kMakerName);
}

} // namespace

std::string tradePartnerName(const std::string& last, const std::string& first)
{
    return last.empty() ? first : last + ", " + first;
}

std::vector<std::string> tradePartners(const std::vector<TradeFields>& trades, const std::string& user)
{
    std::vector<std::string> partners;
    for (const TradeFields& t : trades) {
        const std::string name = tradePartnerName(t.last, t.first);
        if (t.user == user && std::find(partners.begin(), partners.end(), name) == partners.end())
            partners.push_back(name);
    }
    return partners;
}

std::optional<std::vector<TradeFields>> readTradeLog(const Folders& folders)
{
    const std::optional<std::vector<Trade>> log = readTradeLogWithinBounds(folders);
    if (!log)
        return std::nullopt;
    std::vector<TradeFields> trades;
    for (const Trade& trade : *log)
        trades.push_back(trade.fields);
    return trades;
}

std::vector<std::string> fieldLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return lines;
}

void printTradeReport(PrintSurface& s, const std::optional<std::vector<TradeFields>>& trades, const std::string& user,
                      const std::vector<std::string>& partners, int copies)
{
    for (int copy = 0; copy < copies; ++copy) {
        s.beginJob(kTradeReportJob);
        if (trades) {
            for (std::size_t p = 0; p < partners.size(); ++p) {
                if (p > 0)
                    s.newPage();
                printPartner(s, *trades, user, partners[p]);
            }
        }
        s.endJob();
    }
}

} // namespace strakon
