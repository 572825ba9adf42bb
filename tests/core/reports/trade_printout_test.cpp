/*
 * Tests of the printed trade report: tradePartners lists a user's partners, fieldLines splits CRLF
 * fields, and printTradeReport lays trades out on a RecordingSurface. The surface records texts,
 * lines, pages and jobs, so positions can be checked. Each partner gets a page under the heading.
 * A partner's first trade is printed in full and later ones in short form, with a rule below each.
 * Each copy is a separate job, and progress steps count the printed trades.
 */
#include "core/reports/trade_printout.h"

#include "support/recording_progress.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::PrintedLine;
using test::RecordingSurface;

// On the recording surface Times New Roman 10 pt is 20 high, so lines are D = 24 apart; X0 = 100.
constexpr int W = 900, H = 1300, D = 24;

// Fields run user, last name, first name, date, address, e-mail, cards received and cards sent.
// The third trade is Bob's and must not print for Ann.
std::vector<TradeFields> sampleTrades()
{
    return {
        {"Ann", "Hale", "Rory", "1/2/1999", "1 Elm St\r\nSpringfield", "rory@example.com",
         "Atlas\r\nLocust\r\nCommando", "Raven"},
        {"Ann", "", "Kai", "2/2/1999", "", "", "Marauder", ""},
        {"Bob", "Hale", "Rory", "3/2/1999", "", "", "Other user", ""},
        {"Ann", "Hale", "Rory", "4/2/1999", "", "", "Jenner", "Griffin"},
    };
}

TEST(TradePrintout, PartnersAreNamedLastFirstOrFirstAloneOncePerUser)
{
    // Partners are listed once each: Ann's two trades with Rory Hale give one entry, and a partner
    // with no last name is listed by first name alone.
    EXPECT_EQ(tradePartners(sampleTrades(), "Ann"), (std::vector<std::string>{"Hale, Rory", "Kai"}));
    // An empty field still yields one empty line.
    EXPECT_EQ(fieldLines(""), std::vector<std::string>{""});
    EXPECT_EQ(fieldLines("a\r\nb"), (std::vector<std::string>{"a", "b"}));
}

TEST(TradePrintout, TwoTradesOfOnePartnerShareOneHeadingAndAreDividedBelowTheLongerColumn)
{
    RecordingSurface s(W, H);
    printTradeReport(s, sampleTrades(), "Ann", {"Hale, Rory", "Kai"}, 1);
    ASSERT_EQ(s.jobs.size(), 1u);
    EXPECT_EQ(s.jobs[0].title, "Trades Report");
    EXPECT_EQ(s.jobs[0].pages, 2);

    const test::PrintedText* heading = s.find("Trade Information - Ann");
    ASSERT_TRUE(heading);
    // D / 2 - 10 = 2, and the rule under the heading lies one line lower.
    EXPECT_EQ(heading->y, D / 2 - 10);
    EXPECT_EQ(s.lines[0], (PrintedLine{0, heading->y + D, W, heading->y + D, 8, 1}));

    // Name, two address lines, e-mail, then the column headings.
    const int top = heading->y + 3 * D;
    EXPECT_EQ(s.find("Rory Hale")->y, top);
    EXPECT_EQ(s.find("rory@example.com")->y, top + 3 * D);
    EXPECT_TRUE(s.find("Cards Received")->font.bold);
    // The date line: the received cards run down from it, and the sent cards start beside it on
    // the same line.
    const int first = top + 5 * D;
    EXPECT_EQ(s.find("1/2/1999 -")->y, first);
    EXPECT_EQ(s.find("Commando")->y, first + 2 * D);
    EXPECT_EQ(s.find("Raven")->y, first);
    // The divider lies one line below the longer column: three received cards at first, first + D
    // and first + 2D put it at first + 4D.
    EXPECT_EQ(s.lines[1], (PrintedLine{0, first + 4 * D, W, first + 4 * D, 5, 1}));

    // The second trade of the partner follows in short form on the same page.
    const int second = first + 5 * D;
    EXPECT_EQ(s.find("4/2/1999 -")->y, second);
    EXPECT_EQ(s.find("4/2/1999 -")->page, 1);
    // A single received card puts this divider at second + 2D.
    EXPECT_EQ(s.lines[2], (PrintedLine{0, second + 2 * D, W, second + 2 * D, 5, 1}));
    EXPECT_FALSE(s.find("3/2/1999 -")); // another user's trade

    // The next partner starts a page, under the first name alone.
    EXPECT_EQ(s.find("Kai ")->page, 2);
    EXPECT_EQ(s.find("Marauder")->page, 2);
    int credits = 0;
    for (const test::PrintedText& t : s.texts)
        credits += t.text == "Strakon Deck Builder" && t.font.bold && t.font.italic;
    // One bold italic credit is printed per page.
    EXPECT_EQ(credits, 2);
}

TEST(TradePrintout, EachCopyIsItsOwnJobAndAMissingLogGivesEmptyJobs)
{
    RecordingSurface copies(W, H);
    printTradeReport(copies, sampleTrades(), "Ann", {"Kai"}, 3);
    EXPECT_EQ(copies.jobs.size(), 3u);
    // Every copy prints the same texts.
    EXPECT_EQ(copies.texts.size() % 3, 0u);

    RecordingSurface none(W, H);
    printTradeReport(none, sampleTrades(), "Ann", {"Kai"}, 0);
    EXPECT_TRUE(none.jobs.empty());

    RecordingSurface missing(W, H);
    // Without a log, a job is still begun and ended, with nothing printed.
    printTradeReport(missing, std::nullopt, "Ann", {"Kai"}, 1);
    ASSERT_EQ(missing.jobs.size(), 1u);
    EXPECT_TRUE(missing.jobs[0].ended);
    EXPECT_TRUE(missing.texts.empty());
}

// Partners whose trades interleave in the log: a page each in the order asked, each page with its
// partner's trades in log order (dates "round/partner"), every copy alike.
TEST(TradePrintout, InterleavedPartnersGetAPageEachWithTheirTradesInLogOrder)
{
    const std::vector<std::string> firstNames{"Ada", "Bo", "Cy"};
    std::vector<TradeFields> log;
    for (int round = 1; round <= 3; ++round)
        for (std::size_t p = 0; p < firstNames.size(); ++p) {
            const std::string date = std::to_string(round) + "/" + std::to_string(p + 1);
            log.push_back({"Ann", "", firstNames[p], date, "", "", "x", "y"});
            log.push_back({"Bob", "", firstNames[p], "9/9", "", "", "x", "y"});
        }

    RecordingSurface s(W, H);
    test::RecordingProgress progress;
    printTradeReport(s, log, "Ann", {"Cy", "Ada"}, 2, progress);

    std::vector<std::pair<int, std::string>> dates;
    for (const test::PrintedText& t : s.texts)
        if (t.text.size() > 2 && t.text.substr(t.text.size() - 2) == " -")
            dates.push_back({t.page, t.text});
    const std::vector<std::pair<int, std::string>> oneCopy{
        {1, "1/3 -"}, {1, "2/3 -"}, {1, "3/3 -"}, {2, "1/1 -"}, {2, "2/1 -"}, {2, "3/1 -"}};
    std::vector<std::pair<int, std::string>> expected = oneCopy;
    expected.insert(expected.end(), oneCopy.begin(), oneCopy.end());
    EXPECT_EQ(dates, expected);
    // Twelve steps match two copies of the six trades printed for Cy and Ada.
    EXPECT_EQ(progress.summary(), (std::vector<std::string>{"begin 12", "12 steps", "end"}));
}

} // namespace
} // namespace strakon
