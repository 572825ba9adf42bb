#pragma once

// A large made-up trade log for timing the trade reports: 5,000 trades of one user with 2,500
// partners, two trades each, the partners' trades interleaved in the log.

#include "core/app/folders.h"

#include <string>

namespace strakon::bench {

inline constexpr int kTrades = 5000;
inline constexpr int kPartners = 2500;
inline constexpr const char* kTradingUser = "Trader";

// Writes "trades.lst" into the program folder.
void writeGeneratedTradeLog(const Folders& folders);

} // namespace strakon::bench
