/*
 * Lays out the printed trade report and groups one user's trade log by partner. TradesByPartner
 * walks the log once and keeps pointers into the caller's vector, so that vector must outlive it.
 * printTradeReport builds the grouping, sizes one progress scope for all copies and prints a page
 * per chosen partner through printPartner. That page has a title, the partner's contact block, a
 * ruled row per trade with received and sent cards in two centred columns, and a footer.
 */
#include "core/reports/trade_printout.h"

#include "core/reports/deck_printout.h"
#include "core/reports/report_output.h"

#include <algorithm>
#include <cmath>

namespace strakon {
namespace {

int nearest(double x) { return int(std::lrint(x)); }

const char* const kTimes = "Times New Roman";

void printPartner(PrintSurface& s, const TradesByPartner::Group& trades, const std::string& user,
                  ProgressSink& progress)
{
    const int W = s.pageWidth(), H = s.pageHeight();
    const auto centred = [&s](int centre, int y, const std::string& text) {
        s.text(centre - s.textWidth(text) / 2, y, text);
    };

    s.setFont({kTimes, 10, true, false});
    const int h = s.textHeight("Trade Information");
    // The line pitch is 1.2 times the bold 10-point text height: a height of 50 device units gives
    // D = 60. Every row and gap below is counted in D.
    const int D = nearest(1.2 * h);
    // Centres the title line vertically within the first half pitch of the page.
    int y = D / 2 - h / 2;
    centred(W / 2, y, "Trade Information - " + user);
    y += D;
    s.setPenWidth(8);
    s.line(0, y, W, y);
    setFontStyle(s, false, false);
    y += 2 * D;

    // Names start at a ninth of the width. Received cards are centred at a third of the remaining
    // width and sent cards at three quarters: W = 900 gives X0 = 100, XR = 364, XS = 700.
    const int X0 = W / 9;
    const int XR = nearest((W - X0) * 0.33) + X0;
    const int XS = nearest((W - X0) * 0.75) + X0;
    bool first = true;
    for (const TradeFields* trade : trades) {
        const TradeFields& t = *trade;
        // Only the first trade of a group prints the name, address, email and column headings, all
        // taken from that trade's fields.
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
        // A row is as tall as its longer card list. With 3 received and 1 sent, n = 3, so the rule
        // falls at y0 + 4D and the next trade starts at y0 + 5D.
        const int n = int(std::max(received.size(), sent.size()));
        s.setPenWidth(5);
        s.line(0, y0 + (n + 1) * D, W, y0 + (n + 1) * D);
        y = y0 + (n + 2) * D;
        progress.step();
    }

    s.setFont({kTimes, 10, false, true});
    const int hc = s.textHeight("Created with");
    const int F = nearest(1.25 * hc);
    // The two footer lines fill the last two footer pitches of the page, each centred vertically
    // in its pitch.
    const int footerY = H - nearest(2.0 * F) + F / 2 - hc / 2;
    centredItalicPair(s, W / 2, footerY, "Created with the ", "Strakon Deck Builder");
    centredItalicPair(s, W / 2, footerY + F, kMakerLeadIn, kMakerName);
}

} // namespace

std::string tradePartnerName(const std::string& last, const std::string& first)
{
    // With no last name the first name stands alone. An empty first name after a last name yields
    // "Last, ".
    return last.empty() ? first : last + ", " + first;
}

std::vector<std::string> tradePartners(const std::vector<TradeFields>& trades, const std::string& user)
{
    return TradesByPartner(trades, user).partners();
}

std::vector<std::string> tradePartnerList(const std::vector<TradeFields>& trades, const std::string& user,
                                          const Collation& collation)
{
    std::vector<std::string> partners = tradePartners(trades, user);
    collation.sort(partners);
    return partners;
}

TradesByPartner::TradesByPartner(const std::vector<TradeFields>& trades, const std::string& user)
{
    for (const TradeFields& t : trades) {
        if (t.user != user)
            continue;
        std::string name = tradePartnerName(t.last, t.first);
        // operator[] creates an empty group on a partner's first trade, and that empty group is
        // what adds the name to partners_ in encounter order.
        Group& group = groups_[name];
        if (group.empty())
            partners_.push_back(std::move(name));
        // Stores the address of the element inside `trades`, so the grouping is valid only while
        // that vector lives unchanged.
        group.push_back(&t);
    }
}

const TradesByPartner::Group& TradesByPartner::of(const std::string& partner) const
{
    // An unknown partner gets a shared empty group instead of a new map entry, which keeps of()
    // const.
    static const Group kNone;
    const auto found = groups_.find(partner);
    return found == groups_.end() ? kNone : found->second;
}

std::int64_t TradesByPartner::countOf(const std::vector<std::string>& partners) const
{
    std::int64_t count = 0;
    for (const std::string& partner : partners)
        count += std::int64_t(of(partner).size());
    return count;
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

std::vector<std::string> fieldLines(const std::string& text) { return splitCrLf(text); }

void printTradeReport(PrintSurface& s, const std::optional<std::vector<TradeFields>>& trades, const std::string& user,
                      const std::vector<std::string>& partners, int copies, ProgressSink& progress)
{
    static const std::vector<TradeFields> kNoTrades;
    const TradesByPartner byPartner(trades ? *trades : kNoTrades, user);
    // Negative copies count as zero, so the gauge maximum is never negative. Two copies for
    // partners with 5 trades in total give 10 steps.
    const ProgressScope scope(progress, std::max(copies, 0) * byPartner.countOf(partners), kTradeReportJob);
    for (int copy = 0; copy < copies; ++copy) {
        s.beginJob(kTradeReportJob);
        // With no log, each copy is still a job that is begun and ended with nothing drawn.
        if (trades) {
            for (std::size_t p = 0; p < partners.size(); ++p) {
                // A new page is started only between partners, because beginJob already provides
                // the job's first page.
                if (p > 0)
                    s.newPage();
                printPartner(s, byPartner.of(partners[p]), user, progress);
            }
        }
        s.endJob();
    }
}

} // namespace strakon
