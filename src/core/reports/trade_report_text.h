#pragma once

// The trade report as a text file: one user's trades grouped by partner. The log, the partner
// names and the partner list are the printed report's (trade_printout.h).

#include "core/app/progress.h"
#include "core/collection/trade_log.h"

#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr char kTradeReportFileName[] = "Trades.txt";

// The report for the chosen partners, in the order given; `trades` is nothing when there is no
// log, which gives an empty file. Progress steps once per trade written.
std::string tradeReportText(const std::string& user, const std::vector<std::string>& partners,
                            const std::optional<std::vector<TradeFields>>& trades, ProgressSink& progress = noProgress);

} // namespace strakon
