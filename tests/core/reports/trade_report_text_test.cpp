/*
 * Tests of the plain-text trade report: tradeReportText writes a heading for the user, then a
 * separator for each partner asked, followed by that partner's trades from the log. A partner's
 * first trade carries the name, address lines and e-mail; later ones start with a dashed rule and
 * give only the date and the cards. tradeBlock rebuilds this layout so that a large interleaved
 * log can be checked against it, and progress counts the trades written.
 */
#include "core/reports/trade_report_text.h"

#include "core/reports/report_output.h"

#include "support/recording_progress.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::crlf;

// Every trade gets the same e-mail, so only the other fields vary.
TradeFields trade(const std::string& user, const std::string& last, const std::string& first,
            const std::string& date, const std::string& address, const std::string& received, const std::string& sent)
{
    return TradeFields{user, last, first, date, address, "a@b.org", received, sent};
}

// Kim's trades are with Jane Doe twice and Bo once; Max's trade must not appear.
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
    // The second Jane Doe trade is short, so its address "ignored" is not printed. Bo has no last
    // name, an empty address and an empty received field, which give "Bo ", an empty address line
    // and an indented empty card line.
    EXPECT_EQ(tradeReportText("Kim", {"Doe, Jane", "Bo"}, kTrades), expected);
}

TEST(TradeReportText, NoPartnersOrNoLog)
{
    EXPECT_EQ(tradeReportText("Kim", {}, kTrades), crlf({"Trade Information - Kim", ""}));
    // With no partners only the heading remains, and with no log the result is an empty string.
    EXPECT_EQ(tradeReportText("Kim", {"Bo"}, std::nullopt), "");
}

// The layout of one trade in the report: the partner's first in full, the others short.
std::string tradeBlock(const TradeFields& t, bool first)
{
    // Address, received and sent are split on CRLF, each piece gets its own line, and cards are
    // indented three spaces.
    std::string text = first ? crlf({t.first + " " + t.last}) : crlf({"------------------------------", ""});
    if (first) {
        for (const std::string& line : splitCrLf(t.address))
            text += crlf({line});
        text += crlf({t.email, ""});
    }
    text += crlf({"     " + t.date, "", first ? "Cards Received" : "Cards Recieved"});
    for (const std::string& line : splitCrLf(t.received))
        text += crlf({"   " + line});
    text += crlf({"", "Cards Sent"});
    for (const std::string& line : splitCrLf(t.sent))
        text += crlf({"   " + line});
    return text + crlf({""});
}

// Five partners whose trades interleave in the log with each other's and with another user's:
// the report takes the partners in the order asked, each with its trades in log order.
TEST(TradeReportText, ManyPartnersInterleavedInTheLog)
{
    const std::vector<std::pair<std::string, std::string>> names{
        {"Doe", "Jane"}, {"", "Bo"}, {"Ray", "Al"}, {"Ng", "Cy"}, {"", "Eve"}};
    std::vector<TradeFields> log;
    for (int round = 1; round <= 3; ++round)
        for (std::size_t p = 0; p < names.size(); ++p) {
            if (p == 3 && round > 1)
                continue; // one trade only
            const auto& [last, first] = names[p];
            const std::string date = std::to_string(round) + "/" + std::to_string(p + 1) + "/2024";
            log.push_back(trade("Kim", last, first, date, round == 1 ? "1 Road\r\nTown" : "later", "Atlas " + date,
                                "Nova\r\n" + date));
            log.push_back(trade("Max", last, first, "9/9/2024", "", "Other", "Other"));
        }
    // "Nobody" has no trades but still gets a separator, and "Eve" is not asked so never appears.
    const std::vector<std::string> asked{"Ray, Al", "Bo", "Nobody", "Doe, Jane", "Ng, Cy"};

    std::string expected = crlf({"Trade Information - Kim", ""});
    for (const std::string& partner : asked) {
        expected += crlf({"<<<<<<<<<<---------->>>>>>>>>>"});
        bool first = true;
        for (const TradeFields& t : log)
            if (t.user == "Kim" && (t.last.empty() ? t.first : t.last + ", " + t.first) == partner) {
                expected += tradeBlock(t, first);
                first = false;
            }
    }

    test::RecordingProgress progress;
    EXPECT_EQ(tradeReportText("Kim", asked, log, progress), expected);
    // The ten steps are the ten Kim trades written: three each for Al, Bo and Jane, and one for
    // Cy.
    EXPECT_EQ(progress.summary(), (std::vector<std::string>{"begin 10", "10 steps", "end"}));
}

} // namespace
} // namespace strakon
