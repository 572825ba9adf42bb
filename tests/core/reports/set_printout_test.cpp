/*
 * Checks printSetReport for the card list, cards-needed and trades-list reports on a surface only
 * 132 units high, so three rows fill a page and page breaks are easy to reach. It also checks
 * planSetReports and setGaugeShare. setOf builds a set of cards C0 onward and a user block in
 * which card k is offered k times and the listed cards are marked collected; leaving the block out
 * makes the set untracked. Positions, fonts, grid lines and frame rectangles are read back from
 * the RecordingSurface, page by page through onPage and gridLines.
 */
#include "core/reports/set_printout.h"

#include "support/program_folder.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::PrintedLine;
using test::PrintedRect;
using test::RecordingSurface;

// 1800 × 132 units: T = 12, B = 120, L = 100, Rt = 1700; every column fits at 12 points, so the
// row height is 34 and a page takes 3 rows.
constexpr int kW = 1800, kH = 132;

// Every card gets rarity Rare and an author with an "Illus. " label, which the reports leave out
// when printing the artist.
CardRecord makeCard(const std::string& name, const std::string& author = "Illus. Bo Ray")
{
    CardRecord c = test::card(name, "Command", name + "-Info");
    c.Rarity = "Rare";
    c.Author = author;
    return c;
}

// Cards C0..C(n-1); the user's block marks `collected` of them, each offered k times.
SetReportData setOf(int n, std::initializer_list<int> collected, bool tracked = true)
{
    SetReportData data;
    data.set = "Alpha";
    data.user = "Kim";
    data.firstCardRecord = 1;
    std::vector<UserSetRecord> block;
    for (int k = 0; k < n; ++k) {
        data.cards.push_back(makeCard("C" + std::to_string(k)));
        const bool have = std::find(collected.begin(), collected.end(), k) != collected.end();
        block.push_back(test::collected("C" + std::to_string(k), "Alpha", have, k));
    }
    // Without the block the user has no data for the set, and the reports answer with a message
    // page.
    if (tracked)
        data.block = block;
    return data;
}

std::vector<test::PrintedText> onPage(const RecordingSurface& s, int page)
{
    std::vector<test::PrintedText> out;
    for (const auto& t : s.texts)
        if (t.page == page)
            out.push_back(t);
    return out;
}

// Lines drawn with pen width 1 are the grid; summing the bools counts them on one page.
int gridLines(const RecordingSurface& s, int page)
{
    int n = 0;
    for (const PrintedLine& l : s.lines)
        n += l.page == page && l.penWidth == 1;
    return n;
}

TEST(SetPrintout, CardsNeededFillingAPageExactlyGivesAnEmptyLastPage)
{
    RecordingSurface s(kW, kH);
    int steps = 0;
    // Cards 3 and 4 are collected, so C0 to C2 are needed: three rows fill page one exactly, and a
    // second, empty page follows. The callback ticks once per card of the set, 5 times, not once
    // per printed row.
    printSetReport(s, SetReport::CardsNeeded, setOf(5, {3, 4}), true, [&] { ++steps; });

    ASSERT_EQ(s.jobs.size(), 1u);
    EXPECT_EQ(s.jobs[0].title, "Alpha Cards Needed");
    EXPECT_EQ(s.jobs[0].pages, 2);
    EXPECT_TRUE(s.jobs[0].ended);
    EXPECT_EQ(steps, 5);

    // Row k sits at T + k × RH − 4 − its height; columns 2-4 start 5 in.
    const test::PrintedText* first = s.find("C0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 100);
    // The name is 24 high at 12 points: 12 + 34 − 4 − 24 = 18.
    EXPECT_EQ(first->y, 12 + 34 - 4 - 24);
    // Cells start 5 inside their column: keywords at 600 + 5, artist at 1275 + 5.
    EXPECT_EQ(s.find("C0-Info")->x, 605);
    EXPECT_EQ(s.find("Bo Ray")->x, 1280); // the "Illus. " label left out
    EXPECT_EQ(s.find("C2")->y, 12 + 3 * 34 - 4 - 24);
    EXPECT_EQ(s.find("C3"), nullptr);

    // Each page has 3 row lines and 3 column lines, plus the same pen-8 frame from L − 10 to Rt +
    // 2 across and from 2 down to the third row's bottom, 12 + 3 × 34 = 114.
    for (int page : {1, 2}) {
        EXPECT_EQ(gridLines(s, page), 3 + 3) << page;
        EXPECT_TRUE(std::count(s.rects.begin(), s.rects.end(),
                               PrintedRect{90, 2, 1702, 114, 8, BrushStyle::Clear, page}))
            << page;
    }
    // Page two lacks the three rows of four cells, 12 texts, and keeps everything else.
    EXPECT_EQ(onPage(s, 2).size(), onPage(s, 1).size() - 3 * 4);
    const test::PrintedText* page2 = s.find("Page 2");
    ASSERT_NE(page2, nullptr);
    EXPECT_EQ(page2->page, 2);
    // "Page 2" is centred on 900 (x = 870) and placed at B + T / 6 = 122.
    EXPECT_EQ(page2->x, 900 - 30);
    EXPECT_EQ(page2->y, 120 + 12 / 6);
    EXPECT_TRUE(page2->font.bold);
    // The grid's lines: rows from L − 2 to Rt + 2, columns from T − 2 down to the last row.
    EXPECT_TRUE(std::count(s.lines.begin(), s.lines.end(), PrintedLine{98, 12 + 34, 1702, 12 + 34, 1, 1}));
    // The column line at 1548 = 1550 − 2 runs from T − 2 = 10 to the last row's bottom, 114.
    EXPECT_TRUE(std::count(s.lines.begin(), s.lines.end(), PrintedLine{1548, 10, 1548, 114, 1, 1}));
}

TEST(SetPrintout, PageFrameAndFooter)
{
    RecordingSurface s(kW, kH);
    // Without the grid no lines are drawn, and the two cards fit on one page.
    printSetReport(s, SetReport::CompleteSet, setOf(2, {}), false);

    EXPECT_EQ(s.jobs.at(0).title, "Alpha Cards List");
    EXPECT_EQ(s.jobs[0].pages, 1);
    EXPECT_TRUE(s.lines.empty());
    const test::PrintedText* title = s.find("Alpha Card List");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, (PrintFont{"Times New Roman", 14, true, true}));
    // "Alpha Card List" is 15 characters at 14 points, centred: 900 − 105 = 795. Its y, T / 3 − 28
    // / 2 = −10, lies above the top margin.
    EXPECT_EQ(title->x, 900 - 15 * 14 / 2);
    EXPECT_EQ(title->y, 12 / 3 - 28 / 2);
    // Headings centred in their columns, 20 above the top margin.
    struct Heading {
        const char* text;
        int x;
    };
    // Headings take 10 units a character and are centred in their columns; for example, Card
    // Name's 9 characters around 100 + 250 start at 305. Their y is 12 − 20 − 20 = −28.
    for (const Heading& h : {Heading{"Card Name", 100 + 250 - 45}, Heading{"Keywords", 600 + 337 - 40},
                             Heading{"Artist", 1275 + 137 - 30}, Heading{"Rarity", 1550 + 75 - 30}}) {
        const test::PrintedText* t = s.find(h.text);
        ASSERT_NE(t, nullptr) << h.text;
        EXPECT_EQ(t->x, h.x) << h.text;
        EXPECT_EQ(t->y, 12 - 20 - 20) << h.text;
    }
    const test::PrintedText* created = s.find("Created with the ");
    const test::PrintedText* maker = s.find("Orvane Software");
    ASSERT_NE(created, nullptr);
    ASSERT_NE(maker, nullptr);
    // The footer's first line starts 6 below B, and the second 30 further down.
    EXPECT_EQ(created->y, 120 + 6);
    EXPECT_EQ(maker->y, 120 + 6 + 20 + 10);
    EXPECT_TRUE(maker->font.bold && maker->font.italic);
}

TEST(SetPrintout, MessagePagesHaveNoRowsNorGrid)
{
    struct Case {
        SetReport report;
        SetReportData data;
        std::string message;
        int steps;
    };
    const Case cases[] = {
        {SetReport::CardsNeeded, setOf(4, {}, false), "No information found for the Alpha set for Kim", 4},
        {SetReport::TradesList, setOf(4, {}, false), "No information found for the Alpha set for Kim", 0},
        {SetReport::CardsNeeded, setOf(4, {0, 1, 2, 3}), "No cards needed for the Alpha set", 4},
    };
    // An untracked set gives "No information" in both reports, and a fully collected set gives "No
    // cards needed". Cards Needed still ticks once per card (4), while the untracked trades list
    // ticks none.
    for (const Case& c : cases) {
        RecordingSurface s(kW, kH);
        int steps = 0;
        printSetReport(s, c.report, c.data, true, [&] { ++steps; });
        const test::PrintedText* message = s.find(c.message);
        ASSERT_NE(message, nullptr) << c.message;
        EXPECT_EQ(message->font, (PrintFont{"Times New Roman", 12, true, false}));
        // The message is centred at 12 units a character and placed at the third row's bottom, 3 ×
        // 34 + 12 = 114.
        EXPECT_EQ(message->x, 900 - int(c.message.size()) * 12 / 2);
        EXPECT_EQ(message->y, 3 * 34 + 12);
        EXPECT_EQ(s.jobs.at(0).pages, 1);
        EXPECT_TRUE(s.lines.empty());
        EXPECT_EQ(s.find("C0"), nullptr);
        EXPECT_EQ(steps, c.steps) << c.message;
    }
}

TEST(SetPrintout, TradesListPrintsEveryCardWithItsQuantity)
{
    RecordingSurface s(kW, kH);
    // Every card is listed, collected or not, so four cards take two pages, with the fourth on
    // page 2.
    printSetReport(s, SetReport::TradesList, setOf(4, {1}), true);
    EXPECT_EQ(s.jobs.at(0).title, "Alpha Trades List");
    EXPECT_EQ(s.jobs[0].pages, 2);
    ASSERT_NE(s.find("Alpha Trades List"), nullptr);
    // Columns at L, +6L, +7L, +2L.
    const test::PrintedText* rarity = s.find("Rare");
    ASSERT_NE(rarity, nullptr);
    // The rarity column is at 100 + 600 + 700 = 1400, printed 5 in at 1405; the quantity column is
    // at 1600, printed at 1605.
    EXPECT_EQ(rarity->x, 1405);
    // Card k's quantity is k, so the text "k" finds it; rows 0 to 2 are on page 1.
    for (int k = 0; k < 4; ++k) {
        const test::PrintedText* qty = s.find(std::to_string(k));
        ASSERT_NE(qty, nullptr) << k;
        EXPECT_EQ(qty->x, 1605);
        EXPECT_EQ(qty->page, k < 3 ? 1 : 2);
    }
    // The trades list has a Qty heading and no Artist column.
    EXPECT_EQ(s.find("Artist"), nullptr);
    ASSERT_NE(s.find("Qty"), nullptr);
}

// 900 wide: L = 50; columns at 50, 300, 638 (6.75 × 50 rounds half to even), 776; a cell runs
// from 5 into its column (the first from its start) to 5 before the next column or the margin.
TEST(SetPrintout, ColumnFontsFitTheirSamplesAndTooWideCellsShrinkThenAreCut)
{
    SetReportData data = setOf(1, {});
    data.cards[0].Author = "Illus. Bartholomew Featherstonehaugh"; // 29 characters without the label
    data.cards[0].Rarity = "Uncommon";
    RecordingSurface s(900, kH);
    printSetReport(s, SetReport::CompleteSet, data, true);

    const test::PrintedText* name = s.find("C0");
    const test::PrintedText* info = s.find("C0-Info");
    const test::PrintedText* artist = s.find("Bartholomew Featherst");
    const test::PrintedText* rarity = s.find("Uncommon");
    ASSERT_TRUE(name && info && artist && rarity);
    // At 900 wide each column gets its own size: 7 points for names, 6 for keywords (printed 5
    // into column 300), and 9 for rarity.
    EXPECT_EQ(name->font.points, 7);
    EXPECT_EQ(info->font.points, 6);
    EXPECT_EQ(info->x, 305);
    // The artist shrinks to 6 points at the least, then is cut: 128 units hold 21 characters.
    EXPECT_EQ(artist->font.points, 6);
    // The artist cell runs from 643 to 776 − 5 = 771, 128 units: 21 × 6 = 126 fits, and 22 letters
    // would need 132.
    EXPECT_EQ(artist->x, 643);
    // At its column's 9 points "Uncommon" would run into the right margin; at 8 it ends 5 before.
    EXPECT_EQ(rarity->font.points, 8);
    // The rarity cell runs from 781 to 845, 64 units: 8 letters × 9 = 72 overflow, and × 8 = 64
    // fit exactly.
    EXPECT_EQ(rarity->x, 781);
    EXPECT_LE(rarity->x + 8 * 8, 850 - 5);
    // The row height follows the largest column size, 9: 18 + 10.
    EXPECT_EQ(name->y, 12 + 28 - 4 - 14);
    EXPECT_EQ(artist->y, 12 + 28 - 4 - 12);
    // That row line spans L − 2 = 48 to Rt + 2 = 852.
    EXPECT_TRUE(std::count(s.lines.begin(), s.lines.end(), PrintedLine{48, 40, 852, 40, 1, 1}));
}

TEST(SetPrintout, LongNamesAndKeywordsStayInTheirColumns)
{
    // At 1800 wide every column takes 12 points; the name cell holds 495 units, the keyword cell 665.
    const struct {
        std::string name, info;
        int points;
        std::string printedName, printedInfo;
    } cases[] = {
        {std::string(80, 'n'), "k", 6, std::string(80, 'n'), "k"},              // 960 at 12, 480 at 6
        {std::string(90, 'n'), "k", 6, std::string(82, 'n'), "k"},              // too wide even at 6
        {"n", std::string(120, 'k'), 6, "n", std::string(110, 'k')},
    };
    // The name cell is 100 to 595: 80 letters fit at 6 points (480), while 90 need 540 even at 6
    // and are cut to 82 (492; 83 would be 498). The keyword cell is 605 to 1270: 120 letters take
    // 720 at 6 and are cut to 110 (660).
    for (const auto& c : cases) {
        SetReportData data = setOf(1, {});
        data.cards[0].Name = c.name;
        data.cards[0].CardInfo = c.info;
        RecordingSurface s(kW, kH);
        printSetReport(s, SetReport::CompleteSet, data, false);
        const test::PrintedText* name = s.find(c.printedName);
        const test::PrintedText* info = s.find(c.printedInfo);
        ASSERT_TRUE(name && info) << c.name.size() << " " << c.info.size();
        EXPECT_LE(name->x + int(name->text.size()) * name->font.points, 600 - 5);
        EXPECT_LE(info->x + int(info->text.size()) * info->font.points, 1275 - 5);
        // Only one field is long in each case, so the smaller size is the one that shrank.
        EXPECT_EQ(std::min(name->font.points, info->font.points), c.points);
        EXPECT_EQ(s.find("Rare")->font.points, 12); // the other cells keep their size
    }
}

TEST(SetReportRun, OrderMessagesAndGauge)
{
    const std::vector<std::string> list = {"All Sets", "Alpha", "Limited", "Unlimited"};
    // "All Sets" expands to each other set in list order, with three reports each: 3 × 3 = 9
    // steps.
    const std::vector<SetReportStep> all = planSetReports(list, "All Sets", "All Reports");
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0].set, "Alpha");
    EXPECT_EQ(all[0].message, "Printing Card List Report for the Alpha Set");
    EXPECT_EQ(all[1].message, "Printing Cards Needed Report for the Alpha Set");
    EXPECT_EQ(all[2].message, "Printing Trades List Report for the Alpha Set");
    EXPECT_EQ(all[8].set, "Unlimited");
    EXPECT_EQ(all[8].report, SetReport::TradesList);

    const std::vector<SetReportStep> one = planSetReports(list, "Limited", "All Reports");
    ASSERT_EQ(one.size(), 3u);
    EXPECT_EQ(one[1].message, "Printing Card Needed Report for the Limited Set");
    const std::vector<SetReportStep> needed = planSetReports(list, "Limited", "Cards Needed");
    ASSERT_EQ(needed.size(), 1u);
    EXPECT_EQ(needed[0].message, "Printing Cards Needed Report for the Limited Set");

    // The set file's records less one: the header counts as a record.
    SetReportData withHeader = setOf(4, {});
    SetReportData withoutHeader = setOf(4, {});
    withoutHeader.firstCardRecord = 0;
    // Four cards plus the header make 5 records, less one is 4, times 3 reports is 12. Without the
    // header it is 4 − 1 = 3, times one report, 3.
    EXPECT_EQ(setGaugeShare(withHeader, "All Reports"), 12);
    EXPECT_EQ(setGaugeShare(withoutHeader, "Trades List"), 3);
}

} // namespace
} // namespace strakon
