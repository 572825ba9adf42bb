#include "core/reports/trade_report_text.h"

#include "support/text_lines.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::crlf;

TradeFields trade(const std::string& user, const std::string& last, const std::string& first,
            const std::string& date, const std::string& address, const std::string& received, const std::string& sent)
{
    return TradeFields{user, last, first, date, address, "a@b.org", received, sent};
}

const std::vector<TradeFields> kTrades = {
    trade("Kim", "Doe", "Jane", "1/2/2024", "1 Road\r\nTown", "Atlas\r\nNova\r\nElemental", "Supply Depot"),
    trade("Max", "Doe", "Jane", "1/3/2024", "", "Other", "Other"),
    trade("Kim", "", "Bo", "1/4/2024", "", "", "Zed"),
    trade("Kim", "Doe", "Jane", "2/2/2024", "ignored", "Timber Wolf", "Atlas\r\nNova"),
};

TEST(TradeReportText, FullFirstTradeThenShortOnes)
{
    const std::string expected = crlf({
        "Trade Information - Kim", "",
        "<<<<<<<<<<---------->>>>>>>>>>",
        "Jane Doe", "1 Road", "Town", "a@b.org", "",
        "     1/2/2024", "",
        "Cards Received", "   Atlas", "   Nova", "   Elemental", "",
        "Cards Sent", "   Supply Depot", "",
        "------------------------------", "",
        "     2/2/2024", "",
        "Cards Recieved", "   Timber Wolf", "",
        "Cards Sent", "   Atlas", "   Nova", "",
        "<<<<<<<<<<---------->>>>>>>>>>",
        "Bo ", "", "a@b.org", "",
        "     1/4/2024", "",
        "Cards Received", "   ", "",
        "Cards Sent", "   Zed", "",
    });
    EXPECT_EQ(tradeReportText("Kim", {"Doe, Jane", "Bo"}, kTrades), expected);
}

TEST(TradeReportText, NoPartnersOrNoLog)
{
    EXPECT_EQ(tradeReportText("Kim", {}, kTrades), crlf({"Trade Information - Kim", ""}));
    EXPECT_EQ(tradeReportText("Kim", {"Bo"}, std::nullopt), "");
}

} // namespace
} // namespace strakon
