/*
 * Prints the three set reports through a PrintSurface and plans the reports of a Set Printing run.
 * layoutOf measures the margins, four columns, per-column font sizes, row pitch and rows per page
 * from the page and some sample strings, and pageFrame, row and pageFooter draw every page from
 * that one Layout. printSetReport opens one job, walks the card records, starts a page every N
 * printed rows and calls step once per record examined; its message pages move the gauge by
 * setReportGaugeSteps instead. planSetReports expands the set and report choices into ordered
 * steps with their progress messages.
 */
#include "core/reports/set_printout.h"

#include "core/reports/deck_printout.h"
#include "core/reports/fit_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace strakon {
namespace {

// std::lrint rounds to nearest in the current rounding mode, ties to even by default; for example
// 6.75 * 100 gives 675.
int nearest(double x) { return int(std::lrint(x)); }

const char* const kTimes = "Times New Roman";
const char* const kSampleArtist = "Maximilian Ashworthen"; // any 21 characters

// Rows pair card k with block record k, so only the shorter of the two lists is walked; with no
// block nothing is.
std::size_t pairedCount(const SetReportData& data)
{
    return data.block ? std::min(data.block->size(), data.cards.size()) : 0;
}

// W and H are the page size, T and B the top and bottom of the row area, L the left margin and
// column unit, Rt the right edge; x, width and size hold each column's start, width and font
// points, RH the row pitch and N the rows per page.
struct Layout {
    int W, H, T, B, L, Rt;
    std::array<int, 4> x{}, width{}, size{};
    int RH = 0, N = 0;

    // A cell's text starts 5 into its column (the first at the column's start) and ends 5 before
    // the next column, or before the right margin.
    int cellLeft(int c) const { return c == 0 ? x[0] : x[std::size_t(c)] + 5; }
    // The last column ends at Rt: with x[3] = 3000 and Rt = 4000, cell 3 starts at 3005 and is
    // 4000 - 5 - 3005 = 990 wide.
    int cellWidth(int c) const { return (c < 3 ? x[std::size_t(c) + 1] : Rt) - 5 - cellLeft(c); }
};

Layout layoutOf(PrintSurface& s, SetReport report)
{
    Layout g;
    g.W = s.pageWidth();
    g.H = s.pageHeight();
    // Example: a 5100 by 6600 page gives T = 600, B = 6000, L = 283 and Rt = 4817.
    g.T = g.H / 11;
    g.B = g.H - g.T;
    g.L = g.W / 18;
    g.Rt = g.W - g.L;
    const int L = g.L;
    std::array<const char*, 4> samples;
    g.x[0] = L;
    if (report == SetReport::TradesList) {
        // About 16 L lie between the margins; the trades columns take 15 of them and leave about
        // one L for Qty, while the card reports take 14.5 L and leave about 1.5 L for Rarity.
        g.x[1] = g.x[0] + 6 * L;
        g.x[2] = g.x[1] + 7 * L;
        g.x[3] = g.x[2] + 2 * L;
        samples = {"Contract with Northwind Highlanders", "Command-Unique-Mercenary-Wolf's Dragoons-Inner Sphere",
                   "Uncommon", "Qty"};
    } else {
        g.x[1] = g.x[0] + 5 * L;
        g.x[2] = g.x[1] + nearest(6.75 * L);
        g.x[3] = g.x[2] + nearest(2.75 * L);
        samples = {"Contract with Northwind Highlanders", "Command-Unique-Mercenary-Wolf's Dragoons-Inner Sphere",
                   kSampleArtist, "Uncommon"};
    }
    for (int c = 0; c < 4; ++c)
        g.width[c] = (c < 3 ? g.x[c + 1] : g.Rt) - g.x[c];
    // Each column's font drops a point from 12 until its sample string is narrower than the
    // column, stopping at 1; the row pitch follows the largest of these sizes, but never less than
    // 7 points.
    int rowSize = 7;
    for (int c = 0; c < 4; ++c) {
        int size = 12;
        s.setFont({kTimes, size, false, false});
        while (size > 1 && s.textWidth(samples[c]) >= g.width[c])
            s.setFont({kTimes, --size, false, false});
        g.size[c] = size;
        rowSize = std::max(rowSize, size);
    }
    s.setFont({kTimes, rowSize, false, false});
    g.RH = s.textHeight("Contract With Gray") + 10;
    // Integer division drops a partial row; with RH = 100 and 5400 between T and B, N = 54.
    g.N = (g.B - g.T) / g.RH;
    return g;
}

const char* pageTitle(SetReport report)
{
    switch (report) {
    case SetReport::CompleteSet: return " Card List";
    case SetReport::CardsNeeded: return " Cards Needed";
    case SetReport::TradesList: break;
    }
    return " Trades List";
}

// Border, title and headings; the grid when asked.
void pageFrame(PrintSurface& s, const Layout& g, SetReport report, const std::string& set, bool grid)
{
    s.setPenWidth(8);
    // Clear leaves the page under the border visible; the border's bottom is the last row's bottom
    // line.
    s.setBrush(BrushStyle::Clear);
    s.rectangle(g.L - 10, g.T - 10, g.Rt + 2, g.T + g.N * g.RH);

    s.setFont({kTimes, 14, true, true});
    const std::string title = set + pageTitle(report);
    drawCentred(s, g.W / 2, g.T / 3 - s.textHeight(title) / 2, title, g.Rt - g.L);

    s.setFont({kTimes, 10, true, false});
    static const char* const kCardHeadings[] = {"Card Name", "Keywords", "Artist", "Rarity"};
    static const char* const kTradeHeadings[] = {"Card Name", "Keywords", "Rarity", "Qty"};
    // The heading order matches the order of the cells that printSetReport passes to row for each
    // report.
    const char* const* headings = report == SetReport::TradesList ? kTradeHeadings : kCardHeadings;
    const int headingY = g.T - 20 - s.textHeight("KeyWords");
    for (int c = 0; c < 4; ++c)
        drawCentred(s, g.x[c] + g.width[c] / 2, headingY, headings[c], g.width[c]);

    if (grid) {
        s.setPenWidth(1);
        // Horizontal lines sit under each of the N rows and vertical ones 2 units left of columns
        // 1 to 3, so they fall between cells.
        for (int k = 1; k <= g.N; ++k)
            s.line(g.L - 2, g.T + k * g.RH, g.Rt + 2, g.T + k * g.RH);
        for (int c = 1; c < 4; ++c)
            s.line(g.x[c] - 2, g.T - 2, g.x[c] - 2, g.T + g.N * g.RH);
    }
}

void pageFooter(PrintSurface& s, const Layout& g)
{
    s.setFont({kTimes, 10, true, false});
    // The page number sits a sixth of the way into the bottom margin; the two credit lines sit
    // halfway down it, the second one text height plus 10 lower.
    drawCentred(s, g.W / 2, (g.H - g.B) / 6 + g.B, "Page " + std::to_string(s.pageNumber()), g.W);
    s.setFont({kTimes, 10, false, true});
    const int y = g.B + (g.H - g.B) / 2;
    centredItalicPair(s, g.W / 2, y, "Created with the ", "Strakon Deck Builder");
    const int lower = s.textHeight("Strakon Deck Builder") + 10;
    centredItalicPair(s, g.W / 2, y + lower, kMakerLeadIn, kMakerName);
}

void messagePage(PrintSurface& s, const Layout& g, SetReport report, const std::string& set,
                 const std::string& message)
{
    pageFrame(s, g, report, set, false);
    s.setFont({kTimes, 12, true, false});
    drawCentred(s, g.W / 2, nearest(g.RH * 3.0) + g.T, message, g.Rt - g.L);
    pageFooter(s, g);
}

// Each cell starts in its column's size; one too wide for its cell is set smaller or cut.
void row(PrintSurface& s, const Layout& g, int k, const std::array<std::string, 4>& cells)
{
    for (int c = 0; c < 4; ++c) {
        s.setFont({kTimes, g.size[std::size_t(c)], false, false});
        const std::string cell = fitText(s, cells[std::size_t(c)], g.cellWidth(c));
        // s.text places a top-left corner, so subtracting the text height puts the text's bottom 4
        // units above row k's bottom line; k counts from 1.
        s.text(g.cellLeft(c), g.T + k * g.RH - 4 - s.textHeight(cell), cell);
    }
}

} // namespace

std::vector<std::string> setsOfRun(const std::vector<std::string>& setList, const std::string& setChoice)
{
    if (setChoice != kAllSets)
        return {setChoice};
    std::vector<std::string> sets;
    for (const std::string& name : setList)
        if (name != kAllSets)
            sets.push_back(name);
    return sets;
}

std::vector<SetReportStep> planSetReports(const std::vector<std::string>& setList, const std::string& setChoice,
                                          const std::string& reportChoice)
{
    // A report choice matched by none of the tests below gives the Trades List alone.
    std::vector<SetReport> reports;
    if (reportChoice == kAllReports)
        reports = {SetReport::CompleteSet, SetReport::CardsNeeded, SetReport::TradesList};
    else if (reportChoice == "Cards Needed")
        reports = {SetReport::CardsNeeded};
    else if (reportChoice == "Complete Set")
        reports = {SetReport::CompleteSet};
    else
        reports = {SetReport::TradesList};
    // One set with every report words its Cards Needed message differently.
    const bool singular = setChoice != kAllSets && reportChoice == kAllReports;
    std::vector<SetReportStep> steps;
    // Sets form the outer loop, so two sets with All Reports give six steps: all three reports of
    // the first set, then those of the second.
    for (const std::string& set : setsOfRun(setList, setChoice))
        for (SetReport r : reports) {
            const char* lead = r == SetReport::CompleteSet ? "Printing Card List Report for the "
                               : r == SetReport::TradesList ? "Printing Trades List Report for the "
                               : singular                   ? "Printing Card Needed Report for the "
                                                            : "Printing Cards Needed Report for the ";
            steps.push_back({set, r, lead + set + " Set"});
        }
    return steps;
}

int setGaugeShare(const SetReportData& data, const std::string& reportChoice)
{
    // Example: 100 cards after a version header make 101 records, so a share of 100, or 300 for
    // All Reports.
    const int records = int(data.cards.size()) + data.firstCardRecord;
    return (records - 1) * (reportChoice == kAllReports ? 3 : 1);
}

int setReportGaugeSteps(SetReport report, const SetReportData& data)
{
    const int records = int(data.cards.size()) + data.firstCardRecord;
    switch (report) {
    case SetReport::CompleteSet: return int(data.cards.size());
    // Moves by the records walked: the paired count when some card is still needed, the whole
    // block when none is, and the file's records less one with no block.
    case SetReport::CardsNeeded: {
        if (!data.block)
            return records - 1;
        const std::size_t paired = pairedCount(data);
        for (std::size_t k = 0; k < paired; ++k)
            if (!(*data.block)[k].Collected)
                return int(paired);
        return int(data.block->size());
    }
    case SetReport::TradesList: break;
    }
    return int(pairedCount(data));
}

std::string setPrintJobTitle(SetReport report, const std::string& set)
{
    switch (report) {
    case SetReport::CompleteSet: return set + " Cards List";
    case SetReport::CardsNeeded: return set + " Cards Needed";
    case SetReport::TradesList: break;
    }
    return set + " Trades List";
}

void printSetReport(PrintSurface& s, SetReport report, const SetReportData& data, bool grid,
                    const std::function<void()>& step)
{
    const auto advance = [&step](int n) {
        if (step)
            for (int k = 0; k < n; ++k)
                step();
    };
    s.beginJob(setPrintJobTitle(report, data.set));
    const Layout g = layoutOf(s, report);

    // The records a report walks and the rows they give, in set-file order.
    const bool complete = report == SetReport::CompleteSet;
    const std::size_t count = complete ? data.cards.size() : pairedCount(data);
    // printed dereferences the block, and it is first called only after the no-block case has
    // returned.
    const auto printed = [&](std::size_t k) {
        return report != SetReport::CardsNeeded || !(*data.block)[k].Collected;
    };

    // The Complete Set prints from the card file alone, so only the two other reports need a
    // block.
    if (!complete && !data.block) {
        messagePage(s, g, report, data.set, "No information found for the " + data.set + " set for " + data.user);
        advance(setReportGaugeSteps(report, data));
        s.endJob();
        return;
    }
    if (report == SetReport::CardsNeeded) {
        bool any = false;
        for (std::size_t k = 0; k < count && !any; ++k)
            any = printed(k);
        if (!any) {
            messagePage(s, g, report, data.set, "No cards needed for the " + data.set + " set");
            advance(setReportGaugeSteps(report, data));
            s.endJob();
            return;
        }
    }

    std::size_t k = 0;
    // The do-while gives at least one page, so a Complete Set with no cards still prints a framed
    // page with its footer.
    do {
        pageFrame(s, g, report, data.set, grid);
        // A page ends after N rows; the records left, even when none of them prints, give a new page.
        for (int rowIndex = 0; rowIndex < g.N && k < count; ++k) {
            // The gauge moves once for every record examined, including those that print no row,
            // while rowIndex counts only the printed rows.
            advance(1);
            if (!printed(k))
                continue;
            const CardRecord& card = data.cards[k];
            if (report == SetReport::TradesList)
                row(s, g, ++rowIndex, {card.Name, card.CardInfo, card.Rarity, std::to_string((*data.block)[k].TradeQty)});
            else
                row(s, g, ++rowIndex, {card.Name, card.CardInfo, artistOf(card.Author), card.Rarity});
        }
        pageFooter(s, g);
        // newPage comes only while records remain, so the job ends without a blank last page.
        if (k < count)
            s.newPage();
    } while (k < count);
    s.endJob();
}

} // namespace strakon
