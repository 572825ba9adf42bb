/*
 * Builds the trade log for the trade report timings. Each trade's fields are derived from its
 * number and its partner, all trades are gathered in memory, and they are appended in one call.
 * Because the partner is t % kPartners, consecutive trades go to different partners, and a
 * partner's two trades lie kPartners apart.
 */
#include "generated_trades.h"

#include "core/collection/trade_log.h"

#include <vector>

namespace strakon::bench {

void writeGeneratedTradeLog(const Folders& folders)
{
    std::vector<NewTrade> trades;
    for (int t = 0; t < kTrades; ++t) {
        const int partner = t % kPartners;
        const std::string n = std::to_string(partner);
        TradeFields f;
        f.user = kTradingUser;
        f.last = partner % 5 == 0 ? "" : "Partner" + n; // some by first name alone
        f.first = "Pat" + n;
        f.date = std::to_string(1 + t % 12) + "/" + std::to_string(1 + t % 28) + "/1999";
        f.address = n + " Harbour Road\r\nPort Vell " + n;
        f.email = "pat" + n + "@example.org";
        f.received = "Atlas AS7-D\r\nTimber Wolf Prime\r\nElemental Point " + n;
        f.sent = "Supply Depot\r\nCommand Post " + n;
        // Every third trade (t = 0, 3, 6, …) is answered Yes; the rest have no answer.
        trades.push_back({f, t % 3 == 0 ? TradeAnswer::Yes : TradeAnswer::None});
    }
    appendTrades(folders, trades);
}

} // namespace strakon::bench
