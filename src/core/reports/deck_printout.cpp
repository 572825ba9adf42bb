/*
 * Lays out the one-page deck printout on a PrintSurface, with the wrapping and estimating helpers
 * it needs. printDeck works down the page in a fixed order: title, information band, a row with
 * the settings and the two largest groups, a row with the other three groups, strategies,
 * miscellaneous information and footer. Each part is placed from the bottom of the one above.
 * Group headings record where each group's entries go, and a later pass over the deck's entries
 * draws each card there. Fonts change from step to step, so each step sets its font before
 * measuring.
 */
#include "core/reports/deck_printout.h"

#include "core/deck/affiliations.h"
#include "core/reports/fit_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace strakon {
namespace {

// Rounds halves to even, as the layout's measures do.
int nearest(double x) { return int(std::lrint(x)); }

const char* const kTimes = "Times New Roman";
const char* const kMsSerif = "MS Serif";

struct GroupInfo {
    TypeList list;
    Counter counter;
    const char* heading;
};
// Indexed by the PrintGroup value, so the rows must follow the enum's order.
const GroupInfo& infoOf(PrintGroup g)
{
    static const std::array<GroupInfo, 5> info{{
        {CommandCards, CommandQty, "Command Cards: "},
        {MechCards, MechQty, "BattleMech Cards: "},
        {VehicleCards, VehicleQty, "Vehicle Cards: "},
        {MissionCards, MissionQty, "Mission Cards: "},
        {BattleArmorCards, BAQty, "Battle Armor Cards: "},
    }};
    return info[std::size_t(g)];
}

// Both mech types share one group. Any other type gives nothing, and its cards are left off the
// printout.
std::optional<PrintGroup> groupOfType(const std::string& type)
{
    if (type == "Command")
        return PrintGroup::Command;
    if (type == "ISMech" || type == "ClanMech")
        return PrintGroup::BattleMech;
    if (type == "Vehicle")
        return PrintGroup::Vehicle;
    if (type == "Mission")
        return PrintGroup::Mission;
    if (type == "Battle Armor")
        return PrintGroup::BattleArmor;
    return std::nullopt;
}

// Shared by both wraps: `hardBreaks` makes CR (with its LF) end a line.
std::vector<std::string> wrap(const std::string& text, int width, const std::function<int(const std::string&)>& measure,
                              bool hardBreaks)
{
    std::vector<std::string> lines;
    std::string current;
    std::size_t lineStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool isBreak = hardBreaks && c == '\r';
        // A line's first character always goes in, so a too-wide character cannot stall the walk.
        if (!isBreak && (current.empty() || measure(current + c) < width)) {
            current += c;
            ++i;
            continue;
        }
        std::size_t next = i + 1;
        // CR LF counts as one break. The CR is never added to a line.
        if (isBreak) {
            if (next < text.size() && text[next] == '\n')
                ++next;
        } else {
            // Walks back from the character that did not fit to find the last blank. The line is
            // cut there, the blank is dropped, and the cut-off word is measured again on the new
            // line. With measure counting characters and width 6, "ab cde" fails at 'e', because 6
            // is not below 6. The blank at 2 gives the line "ab", and the walk restarts at "cde".
            std::size_t j = i;
            while (j > lineStart && text[j] != ' ')
                --j;
            if (text[j] == ' ') {
                current.resize(j - lineStart);
                next = j + 1;
            } else {
                next = i; // no blank to go back to: break at the width
            }
        }
        lines.push_back(current);
        current.clear();
        lineStart = i = next;
    }
    // Running text always keeps its last line, so empty text gives one empty line. Broken text
    // drops an empty last line, such as the one after a trailing CR LF.
    if (!current.empty() || !hardBreaks)
        lines.push_back(current);
    return lines;
}

} // namespace

// Counts of Command 2, BattleMech 5, Vehicle 0, Mission 5 and Battle Armor 1 rank BattleMech,
// Mission, Command, Battle Armor, Vehicle; the stable sort keeps BattleMech before Mission.
std::vector<PrintGroup> rankGroups(const Deck& deck)
{
    std::vector<PrintGroup> groups{PrintGroup::Command, PrintGroup::BattleMech, PrintGroup::Vehicle, PrintGroup::Mission,
                                   PrintGroup::BattleArmor};
    std::stable_sort(groups.begin(), groups.end(), [&deck](PrintGroup a, PrintGroup b) {
        return deck.typeLists[infoOf(a).list].size() > deck.typeLists[infoOf(b).list].size();
    });
    return groups;
}

std::vector<std::string> wrapStrategies(const std::string& text, int width,
                                        const std::function<int(const std::string&)>& measure)
{
    return wrap(text, width, measure, true);
}

std::vector<std::string> wrapRunningText(const std::string& text, int width,
                                         const std::function<int(const std::string&)>& measure)
{
    return wrap(text, width, measure, false);
}

// Each trailing LF takes the character before it, the CR of its pair, so "text\r\n\r\n" becomes
// "text".
std::string trimTrailingBreaks(std::string text)
{
    while (!text.empty() && text.back() == '\n')
        text.resize(text.size() >= 2 ? text.size() - 2 : 0);
    return text;
}

// One title line, plus the width divided by the page width and rounded up, with at least two
// lines. Widths 0, 1000 and 2500 on a page of 1000 give 2, 2 and 4. pageWidth must not be zero.
int miscLineEstimate(int textWidth, int pageWidth)
{
    const int lines = 1 + textWidth / pageWidth + (textWidth % pageWidth != 0 ? 1 : 0);
    return lines == 1 ? 2 : lines;
}

// Each half-width is rounded down on its own. The surface is left in bold italic.
void centredItalicPair(PrintSurface& surface, int centre, int y, const std::string& lead, const std::string& bold)
{
    setFontStyle(surface, false, true);
    const int w1 = surface.textWidth(lead);
    setFontStyle(surface, true, true);
    const int w2 = surface.textWidth(bold);
    const int x = centre - w1 / 2 - w2 / 2;
    setFontStyle(surface, false, true);
    surface.text(x, y, lead);
    setFontStyle(surface, true, true);
    surface.text(x + w1, y, bold);
}

void printDeck(PrintSurface& s, const Deck& deck, const SettingsRecord& settings, const PrintedCardLookup& lookup)
{
    // Three columns share 95 percent of the width, and two gaps share 5 percent. At W 4800, C is
    // 1520, G is 120 and M is 76, so the columns start at 0, 1640 and 3280, and the last one ends
    // at 4800.
    const int W = s.pageWidth(), H = s.pageHeight();
    const int C = nearest(W * 0.95) / 3;
    const int G = nearest(W * 0.05) / 2;
    const int M = nearest(C * 0.05);
    // L, N and F are row heights: a quarter more than the text height of the heading, memo-title
    // and footer fonts.
    s.setFont({kTimes, 9, true, false});
    const int L = nearest(1.25 * s.textHeight("Deck Settings"));
    s.setFont({kMsSerif, 9, true, false});
    const int N = nearest(1.25 * s.textHeight("Strategies:"));
    s.setFont({kTimes, 9, false, true});
    const int F = nearest(1.25 * s.textHeight("Created with"));
    const auto columnLeft = [C, G](int column) { return column * (C + G); };
    // Text inside a column keeps the text margin from both of its sides.
    const int room = C - 2 * M;

    s.beginJob(deck.name.empty() ? kUnnamedDeckJob : deck.name);
    s.setPenWidth(5);
    s.setBrush(BrushStyle::Solid);

    s.setFont({kTimes, 14, true, false});
    const int T1 = s.textHeight(deck.name) + 25;
    drawCentred(s, W / 2, 0, deck.name, W);

    // Information band.
    s.setFont({kTimes, 9, false, false});
    const int B1 = T1 + s.textHeight("Deck Size: ") + 30;
    s.rectangle(0, T1, W, B1);
    const int bandY = (T1 + B1) / 2 - s.textHeight("Affiliation:") / 2;
    // Each pair has its half of the band; a value too long for it is set smaller or cut.
    const auto pair = [&s, bandY, half = W / 2 - 2 * M](int centre, const std::string& label, std::string value) {
        const PrintFont band = s.font();
        const auto labelWidth = [&s, &label] {
            setFontStyle(s, false, false);
            return s.textWidth(label);
        };
        const auto valueWidth = [&s](const std::string& v) {
            setFontStyle(s, false, true);
            return s.textWidth(v);
        };
        shrinkToFit(s, half, [&] { return labelWidth() + valueWidth(value); });
        const int w1 = labelWidth();
        setFontStyle(s, false, true);
        value = cutToWidth(s, value, half - w1);
        const int w2 = valueWidth(value);
        const int x = centre - (w1 + w2) / 2;
        setFontStyle(s, false, false);
        s.text(x, bandY, label);
        setFontStyle(s, false, true);
        s.text(x + w1, bandY, value);
        s.setFont(band);
    };
    const bool knownAffiliation = deck.affiliation >= 0 && deck.affiliation < int(std::size(kDeckAffiliations));
    pair(W / 4, "Affiliation: ", knownAffiliation ? kDeckAffiliations[deck.affiliation] : "");
    pair((W / 2) / 2 + W / 2, "Author: ", deck.author);

    const std::vector<PrintGroup> ranked = rankGroups(deck);
    std::array<int, 5> groupCentre{}, groupNextLine{};
    // Each heading is a box L high with its text centred in it. The returned y is the text's top,
    // and the group's first entry goes one L lower.
    const auto heading = [&](int column, int top, const std::string& text) {
        s.rectangle(columnLeft(column), top, columnLeft(column) + C, top + L);
        const int y = (top + top + L) / 2 - s.textHeight(text) / 2;
        drawCentred(s, columnLeft(column) + C / 2, y, text, room);
        return y;
    };
    const auto groupHeading = [&](int column, int top, PrintGroup g) {
        const GroupInfo& info = infoOf(g);
        const int y = heading(column, top, info.heading + deck.counters[info.counter]);
        groupCentre[std::size_t(g)] = columnLeft(column) + C / 2;
        groupNextLine[std::size_t(g)] = y + L;
    };
    const auto entriesOf = [&deck](PrintGroup g) { return int(deck.typeLists[infoOf(g).list].size()); };

    // Row 1: settings and the two largest groups.
    setFontStyle(s, true, false);
    const int Y1 = B1 + G;
    heading(0, Y1, "Deck Settings/Statistics");
    groupHeading(1, Y1, ranked[0]);
    groupHeading(2, Y1, ranked[1]);
    const int body1Top = Y1 + L;
    // The row is as tall as the largest group, with at least seven rows for the six settings
    // lines. The second-ranked group is no longer, so it fits as well.
    const int body1Bottom = body1Top + std::max(7, entriesOf(ranked[0])) * L;
    s.rectangle(0, body1Top, C, body1Bottom);
    setFontStyle(s, false, false);
    const std::string settingsLines[] = {
        "Maximum Deck Size: " + std::to_string(settings.MaxDeck),
        "Actual Deck Size: " + deck.counters[TotalQty],
        "Maximum Duplicates Allowed: " + std::to_string(settings.DupMax),
        std::string("Allow more than one of each Unique: ") + (settings.AllowUnique ? "True" : "False"),
        "Unique Cards in Deck: " + deck.counters[UniqueQty],
        std::string("Allow Banned Cards in Deck: ") + (settings.AllowBanned ? "True" : "False"),
    };
    int y = body1Top + L / 2 - s.textHeight("Max") / 2;
    const PrintFont regular = s.font();
    for (const std::string& line : settingsLines) {
        s.text(M, y, fitText(s, line, room));
        // fitText may lower the font for a long line, so the regular font is restored before the
        // next line.
        s.setFont(regular);
        y += L;
    }
    s.rectangle(columnLeft(1), body1Top, columnLeft(1) + C, body1Bottom);
    s.rectangle(columnLeft(2), body1Top, columnLeft(2) + C, body1Bottom);

    // Row 2: the other three groups.
    setFontStyle(s, true, false);
    const int Y2 = body1Bottom + G;
    for (int column = 0; column < 3; ++column)
        groupHeading(column, Y2, ranked[std::size_t(2 + column)]);
    const int body2Top = Y2 + L;
    // ranked[2] is the largest of the last three groups, so it sets the row's height.
    const int body2Bottom = body2Top + std::max(1, entriesOf(ranked[2])) * L;
    for (int column = 0; column < 3; ++column)
        s.rectangle(columnLeft(column), body2Top, columnLeft(column) + C, body2Bottom);

    // Card entries, each under its group in deck-list order.
    setFontStyle(s, false, false);
    // Entries are placed by the type the lookup reports. A name the index lacks, or a type outside
    // the five groups, is skipped. Each drawn entry moves its group's next line down by L.
    for (const std::string& entry : deck.entries) {
        const std::optional<PrintedCard> card = lookup(entryName(entry));
        if (!card)
            continue;
        const std::optional<PrintGroup> g = groupOfType(card->cardType);
        if (!g)
            continue;
        const std::int64_t count = entryCount(entry);
        const std::string text = count >= 2 ? card->name + " (x" + std::to_string(count) + ")" : card->name;
        drawCentred(s, groupCentre[std::size_t(*g)], groupNextLine[std::size_t(*g)], text, room);
        groupNextLine[std::size_t(*g)] += L;
    }

    // Strategies: drawn first, boxed after with a clear brush.
    const int strategiesTop = body2Bottom + G;
    s.setFont({kMsSerif, 9, true, false});
    y = strategiesTop + N / 2 - s.textHeight("Strategies:") / 2;
    s.text(M, y, "Strategies:");
    setFontStyle(s, false, false);
    // strategyLines counts the title line, so the box covers the title and every text line.
    int strategyLines = 1;
    const auto measure = [&s](const std::string& t) { return s.textWidth(t); };
    if (deck.strategies.empty()) {
        s.text(M, y + N, "     No strategies available for this Deck!");
        strategyLines = 2;
    } else {
        for (const std::string& line : wrapStrategies(deck.strategies, W - M, measure)) {
            y += N;
            s.text(M, y, line);
            ++strategyLines;
        }
    }
    s.setBrush(BrushStyle::Clear);
    const int strategiesBottom = strategiesTop + strategyLines * N;
    s.rectangle(0, strategiesTop, W, strategiesBottom);

    // Miscellaneous information: the box is sized by an estimate before the text is drawn.
    setFontStyle(s, true, false);
    const std::string misc = trimTrailingBreaks(deck.misc);
    const int miscTop = strategiesBottom + G;
    // The box height comes from the text's one-line width, measured in the bold title font before
    // the text is wrapped. The brush is still clear from the strategies box.
    s.rectangle(0, miscTop, W, miscTop + miscLineEstimate(s.textWidth(misc), W) * N);
    y = miscTop + N / 2 - s.textHeight("Miscelaneous Information:") / 2;
    s.text(M, y, "Miscelaneous Information:");
    setFontStyle(s, false, false);
    if (misc.empty()) {
        s.text(M, y + N, "     No miscelaneous information available for this Deck!");
    } else {
        for (const std::string& line : wrapRunningText(misc, W - M, measure)) {
            y += N;
            s.text(M, y, line);
        }
    }

    // Footer.
    s.setFont({kTimes, 9, false, true});
    // The footer's two rows, each F high, end at the page bottom, and each line is centred in its
    // row.
    const int footerY = H - nearest(2.0 * F) + F / 2 - s.textHeight("Created with") / 2;
    centredItalicPair(s, W / 2, footerY, "Created with the ", "Strakon Deck Builder");
    centredItalicPair(s, W / 2, footerY + F, kMakerLeadIn, kMakerName);

    s.endJob();
}

} // namespace strakon
