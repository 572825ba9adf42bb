#pragma once

#include "core/app/folders.h"
#include "core/collection/trade_log.h"
#include "core/reports/print_surface.h"

#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr const char* kTradeReportJob = "Trades Report";

// "Last, First", or the first name alone without a last name.
std::string tradePartnerName(const std::string& last, const std::string& first);
// The user's partners in first-trade order, each once.
std::vector<std::string> tradePartners(const std::vector<TradeFields>& trades, const std::string& user);
// Every trade of the log in file order, read within its bounds (readTradeLogWithinBounds); nothing
// when there is no log.
std::optional<std::vector<TradeFields>> readTradeLog(const Folders& folders);
// A field's lines, split at CR LF; an empty field is one empty line.
std::vector<std::string> fieldLines(const std::string& text);

// The printer report: one job per copy (none for 0 or less), a page per partner. `trades` is
// nothing when there is no log, which gives empty jobs.
void printTradeReport(PrintSurface& surface, const std::optional<std::vector<TradeFields>>& trades,
                      const std::string& user, const std::vector<std::string>& partners, int copies);

} // namespace strakon
