#pragma once

#include "core/app/folders.h"
#include "core/app/progress.h"
#include "core/collection/trade_log.h"
#include "core/io/text.h"
#include "core/reports/print_surface.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace strakon {

inline constexpr const char* kTradeReportJob = "Trades Report";

// "Last, First", or the first name alone without a last name.
std::string tradePartnerName(const std::string& last, const std::string& first);
// The user's partners in first-trade order, each once.
std::vector<std::string> tradePartners(const std::vector<TradeFields>& trades, const std::string& user);
// The partner list of "Trade Printing", which sorts itself: the user's partners in the collation's order.
std::vector<std::string> tradePartnerList(const std::vector<TradeFields>& trades, const std::string& user,
                                          const Collation& collation);

// One user's trades grouped by partner, each group in log order, from one walk of the log: the
// reports take partner after partner from it instead of walking the log for each.
class TradesByPartner {
public:
    using Group = std::vector<const TradeFields*>;
    TradesByPartner(const std::vector<TradeFields>& trades, const std::string& user);
    // The trades with `partner`; none when there are none.
    const Group& of(const std::string& partner) const;
    // The partners in first-trade order.
    const std::vector<std::string>& partners() const { return partners_; }
    // How many trades the partners have together (the steps of a report's progress).
    std::int64_t countOf(const std::vector<std::string>& partners) const;

private:
    std::vector<std::string> partners_;
    std::unordered_map<std::string, Group> groups_;
};
// Every trade of the log in file order, read within its bounds (readTradeLogWithinBounds); nothing
// when there is no log.
std::optional<std::vector<TradeFields>> readTradeLog(const Folders& folders);
// A field's lines, split at CR LF; an empty field is one empty line.
std::vector<std::string> fieldLines(const std::string& text);

// The printer report: one job per copy (none for 0 or less), a page per partner. `trades` is
// nothing when there is no log, which gives empty jobs. Progress steps once per trade printed.
void printTradeReport(PrintSurface& surface, const std::optional<std::vector<TradeFields>>& trades,
                      const std::string& user, const std::vector<std::string>& partners, int copies,
                      ProgressSink& progress = noProgress);

} // namespace strakon
