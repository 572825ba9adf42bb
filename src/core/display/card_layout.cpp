/*
 * Paints a simulated card on a Canvas in a fixed order of steps, from the background to the speed
 * picture. Each step picks its geometry from the card's Kind, which is derived from its type text.
 * Later steps paint over earlier ones, so the order in paintCard matters: the requirement badges
 * go onto the silver slots of the header, and a badge reads those silver pixels back. The memo is
 * only placed, and returned for the caller to show. Shipped pictures go through FixedPictures,
 * which keeps the path of the first one that fails to load.
 */
#include "core/display/card_layout.h"

#include "core/io/file_system.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace strakon {
namespace {

using namespace colors;

const FontSpec kNameFont{"Arial Narrow", 11, false};
const FontSpec kCostFont{"Arial Narrow", 11, true};
const FontSpec kCountFont{"Univers", 10, true};
const FontSpec kBadgeLetterFont{"Univers Condensed", 11, true};
const FontSpec kInfoFont{"Univers Condensed", 9, true};
const FontSpec kSmallFont{"Univers Condensed", 9, false}; // mass and author lines
const FontSpec kStatFont{"Univers", 12, true};
const FontSpec kCircleLetterFont{"Arial Narrow", 10, true};

// Each type text not listed falls to Other, which keeps the default art and frame rectangles and
// gets no memo placement.
enum class Kind { Command, Mech, Mission, Vehicle, BattleArmor, Other };

Kind kindOf(const std::string& type)
{
    if (type == "Command")
        return Kind::Command;
    if (type == "ISMech" || type == "ClanMech")
        return Kind::Mech;
    if (type == "Mission")
        return Kind::Mission;
    if (type == "Vehicle")
        return Kind::Vehicle;
    if (type == "Battle Armor")
        return Kind::BattleArmor;
    return Kind::Other;
}

// Records written by other tools may leave a char field zero instead of a blank.
bool blank(char c) { return c == ' ' || c == '\0'; }

} // namespace

// Any other code, blank included, has no colour, and paintResourceCircle then draws nothing.
std::optional<Color> resourceColor(char code)
{
    using namespace colors;
    switch (code) {
    case 'A': return Green;
    case 'L': return Navy;
    case 'M': return Maroon;
    case 'P': return Purple;
    case 'T': return Olive;
    default: return std::nullopt;
    }
}

namespace {

// Draws one segment between each pair of consecutive points. Because a line leaves out its end
// point, each shared corner is painted by the following segment, and the last point stays
// unpainted.
void polyline(Canvas& c, std::initializer_list<Point> points, Color color)
{
    const Point* prev = nullptr;
    for (const Point& p : points) {
        if (prev)
            c.line(*prev, p, color);
        prev = &p;
    }
}

void centredText(Canvas& c, int x, int top, const std::string& text, const FontSpec& font, Color color,
                 Color background)
{
    // Centres by half the measured width, with integer division: a text 21 pixels wide at x 119
    // starts at 109.
    c.text({x - c.textWidth(font, text) / 2, top}, text, font, color, background);
}

// Paints a small pixel pattern row by row, joining neighbouring pixels of one colour into a line.
// `colorAt` gives the colour of a pixel of the box, or nothing to leave it as it is.
template <class ColorAt>
void paintRuns(Canvas& c, int left, int top, int right, int bottom, ColorAt colorAt)
{
    // A run ends at the first pixel whose colour differs, so colorAt may be called twice for one
    // pixel. A run from x 3 with end 7 is drawn as a line from (3, y) to (7, y), which paints 3 to
    // 6 because the end is excluded. Single pixels use pixel(), and runs without a colour are left
    // untouched.
    for (int y = top; y < bottom; ++y) {
        int x = left;
        while (x < right) {
            const std::optional<Color> color = colorAt(x, y);
            int end = x + 1;
            while (end < right && colorAt(end, y) == color)
                ++end;
            if (color) {
                if (end - x == 1)
                    c.pixel({x, y}, *color);
                else
                    c.line({x, y}, {end, y}, *color);
            }
            x = end;
        }
    }
}

// True when the pixel belongs to `inside` and touches, even by a corner, a pixel outside it: such
// a rim is closed for a flood fill of either connectivity.
template <class Inside>
bool onRim(Inside inside, int x, int y)
{
    if (!inside(x, y))
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!inside(x + dx, y + dy))
                return true;
    return false;
}

// --- Step 1 ---

void paintBackground(Canvas& c, const CardPaintInputs& in)
{
    // The card is cleared to black first, so every later step paints over a known background.
    c.fillRect({0, 0, kCardWidth, kCardHeight}, Black);
    // Without a random source the field stays plain black. With one, 200 white specks are
    // scattered using two draws each, x then y, so a replayed source gives the same specks.
    if (!in.random)
        return;
    for (int i = 0; i < 200; ++i) {
        const int x = in.random(kCardWidth);
        const int y = in.random(kCardHeight);
        c.pixel({x, y}, White);
    }
}

// --- Step 2 ---

// A plate with its lower corners cut, lit from the top left by a two-pixel bevel.
void paintNamePlate(Canvas& c, int l, int r)
{
    // The plate spans x l to r and y 0 to 20. White lines on the top and left edges and grey lines
    // on the others, each doubled one pixel inward, form the bevel.
    c.polygon({{l, 0}, {l, 15}, {l + 5, 20}, {r - 5, 20}, {r, 15}, {r, 0}}, Silver, Silver);
    polyline(c, {{r, 0}, {l, 0}, {l, 16}}, White);
    polyline(c, {{r - 1, 1}, {l + 1, 1}, {l + 1, 16}}, White);
    polyline(c, {{r, 1}, {r, 15}, {r - 5, 20}, {l + 5, 20}, {l, 15}}, Grey);
    polyline(c, {{r - 1, 2}, {r - 1, 15}, {r - 5, 19}, {l + 5, 19}, {l + 1, 15}}, Grey);
    // Where light meets shadow the bevel turns silver, as on a pressed metal edge.
    for (Point p : {Point{r, 0}, Point{r - 1, 1}, Point{l, 15}, Point{l + 1, 15}})
        c.pixel(p, Silver);
}

void paintHeader(Canvas& c, const CardRecord& card, Kind kind)
{
    // Missions have no cost slot, so their plate starts at x 5 and the name is centred at 99
    // instead of 119. In both layouts the name is centred on y 10, so a name 12 pixels tall starts
    // at y 4.
    if (kind == Kind::Mission) {
        paintNamePlate(c, 5, 192);
        const int h = c.textHeight(kNameFont, card.Name);
        centredText(c, 99, 10 - h / 2, card.Name, kNameFont, Black, Silver);
        return;
    }
    c.polygon({{2, 0}, {2, 15}, {7, 20}, {28, 20}, {33, 15}, {33, 0}}, Silver, Silver);
    polyline(c, {{33, 0}, {2, 0}, {2, 16}}, White);
    polyline(c, {{33, 1}, {33, 15}, {28, 20}, {7, 20}, {2, 15}}, Grey);

    paintNamePlate(c, 40, 197);
    const int h = c.textHeight(kNameFont, card.Name);
    centredText(c, 119, 10 - h / 2, card.Name, kNameFont, Black, Silver);

    // Five hexagonal slots 19 pixels apart, from y 23 to 99, take the requirement badges of step
    // 5. The pentagon at y 118 closes the column.
    for (int k = 0; k < 5; ++k) {
        const int x = 7, y = 23 + 19 * k;
        c.polygon({{x, y}, {x - 5, y + 8}, {x, y + 16}, {x + 21, y + 16}, {x + 26, y + 8}, {x + 21, y}}, Silver,
                  Silver);
        polyline(c, {{x + 21, y}, {x, y}, {x - 5, y + 8}}, White);
    }
    c.polygon({{7, 118}, {7, 126}, {17, 134}, {28, 126}, {28, 118}}, Silver, Silver);
    polyline(c, {{28, 118}, {7, 118}, {7, 127}}, White);
}

// --- Step 3 ---

// A round stud 9 pixels across, lit from the top left. Column 0 is 3 pixels left of the anchor.
constexpr std::array<std::string_view, 9> kRivet = {
    "...WWW...",
    ".WW...WG.",
    ".WWW...G.",
    "W.W.....G",
    "W.......G",
    "W......GB",
    ".G....GB.",
    ".GG...BB.",
    "...BBB...",
};

// Only W, G and B are painted. Dots leave whatever lies under the stud, so the frame's silver
// shows around it.
void paintRivet(Canvas& c, Point anchor)
{
    const int left = anchor.x - 3;
    paintRuns(c, left, anchor.y, left + 9, anchor.y + 9, [&](int x, int y) -> std::optional<Color> {
        switch (kRivet[std::size_t(y - anchor.y)][std::size_t(x - left)]) {
        case 'W': return White;
        case 'G': return Grey;
        case 'B': return Black;
        default: return std::nullopt;
        }
    });
}

void paintTextFrame(Canvas& c, const Rect& f)
{
    const int l = f.left, t = f.top, r = f.right, b = f.bottom;
    // The panel's top-left corner is cut off by 5 pixels, and the panel reaches 5 pixels left of
    // f.left. It is lit white on the top and left edges and shaded grey on the bottom and right,
    // with a rivet near each corner.
    c.polygon({{l, t}, {l - 5, t + 5}, {l - 5, b}, {r, b}, {r, t + 5}, {r - 5, t}}, Silver, Silver);
    polyline(c, {{r - 5, t}, {l, t}, {l - 5, t + 5}, {l - 5, b}}, White);
    polyline(c, {{l - 5, b}, {r, b}, {r, t + 5}, {r - 5, t}}, Grey);
    for (Point p : {Point{l + 1, t + 3}, Point{l + 1, b - 11}, Point{r - 8, b - 11}, Point{r - 8, t + 3}})
        paintRivet(c, p);
}

void paintArtAndFrame(Canvas& c, const CardRecord& card, Kind kind, const CardPaintInputs& in)
{
    // Vehicles, Battle Armor and Other keep the defaults. In every layout the art ends 3 pixels
    // above the frame's top.
    Rect art{45, 25, 192, 172}, frame{45, 175, 197, 288};
    switch (kind) {
    case Kind::Command: art = {45, 25, 192, 162}; frame = {45, 165, 197, 288}; break;
    case Kind::Mech: art = {45, 23, 192, 203}; frame = {45, 206, 197, 288}; break;
    case Kind::Mission: art = {5, 23, 192, 173}; frame = {5, 176, 197, 288}; break;
    default: break;
    }
    if (in.loadPicture) {
        // The name in the card's record matches the file whatever its letter case.
        const Path named = in.folders.art / Path::fromText(card.ImageFile);
        // A missing or empty art picture is simply left out, unlike the shipped pictures of step
        // 11, whose failure is reported.
        if (const std::optional<Image> picture = in.loadPicture(findFile(named.folder(), named.fileName()));
            picture && !picture->empty())
            c.stretchImage(art, *picture);
    }
    paintTextFrame(c, frame);
}

// --- Step 4 ---

void paintMassLine(Canvas& c, const CardRecord& card, Kind kind)
{
    if (kind != Kind::Mech && kind != Kind::Vehicle)
        return;
    // Mechs and Vehicles place the mass text at different heights. Under it, a grey line and a
    // white line one row lower form an engraved rule.
    const int lineY = kind == Kind::Mech ? 219 : 188;
    const int textTop = kind == Kind::Mech ? 208 : 177;
    c.line({42, lineY}, {195, lineY}, Grey);
    c.line({42, lineY + 1}, {195, lineY + 1}, White);
    centredText(c, 119, textTop, "Mass: " + card.Mass + " tons", kSmallFont, Black, Silver);
}

// --- Step 5 ---

void paintCostToken(Canvas& c, const CardRecord& card)
{
    // An oval stud over x 4..31, y 2..17: a black rim, a white face, and a bevel on the plate around
    // it, light above left and shadow below right.
    const auto inside = [](int x, int y) {
        // The ellipse is centred at (17.5, 9.5) with radii 14 and 8, so its whole pixels cover x 4
        // to 31 and y 2 to 17, the box painted next.
        const double dx = (x - 17.5) / 14.0, dy = (y - 9.5) / 8.0;
        return dx * dx + dy * dy <= 1.0;
    };
    const auto rim = [&](int x, int y) { return onRim(inside, x, y); };
    paintRuns(c, 4, 2, 32, 18, [&](int x, int y) -> std::optional<Color> {
        return rim(x, y) ? std::optional<Color>(Black) : std::nullopt;
    });
    // (18, 10) lies inside the closed black rim, so the fill whitens only the face.
    c.floodFill({18, 10}, Black, White);
    // The box is one pixel larger on each side to hold the ring around the rim. A pixel outside
    // the ellipse that touches the rim is white when x + y < 27, the upper-left half, and grey
    // otherwise.
    paintRuns(c, 3, 1, 33, 19, [&](int x, int y) -> std::optional<Color> {
        if (inside(x, y))
            return std::nullopt;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (rim(x + dx, y + dy))
                    return x + y < 27 ? White : Grey;
        return std::nullopt;
    });

    const std::string cost = std::to_string(card.Cost);
    centredText(c, 18, 16 - c.textHeight(kCostFont, cost), cost, kCostFont, Black, White);
}

void paintRequirementBadge(Canvas& c, int x, int y, int count, char letter)
{
    // The letter comes only from the A, L, M, P, T list of paintCostAndRequirements, and each of
    // those letters has a colour.
    const Color color = *resourceColor(letter);
    // The letter sits on a tab of the resource colour filling the right end of the hexagon.
    c.polygon({{x + 13, y}, {x + 20, y}, {x + 24, y + 7}, {x + 20, y + 14}, {x + 13, y + 14}}, color, color);
    polyline(c, {{x + 4, y}, {x + 20, y}, {x + 24, y + 7}, {x + 20, y + 14}, {x + 4, y + 14}, {x, y + 7}, {x + 4, y}},
             color);

    c.text({x + 5, y + 1}, std::to_string(count), kCountFont, Black, White);
    // Any silver still left in the count's cell, from the slot painted by paintHeader, turns
    // white, so the count sits on one white field.
    for (int py = y + 2; py <= y + 12; ++py)
        for (int px = x + 2; px <= x + 12; ++px)
            if (c.pixelAt({px, py}) == Silver)
                c.pixel({px, py}, White);
    c.text({x + 14, y}, std::string(1, letter), kBadgeLetterFont, White, color);

    // Soften the steps where the slanted sides meet the straight ones.
    for (Point p : {Point{x + 3, y}, Point{x + 21, y}, Point{x + 3, y + 14}, Point{x + 21, y + 14}, Point{x, y + 6},
                    Point{x, y + 8}, Point{x + 24, y + 6}, Point{x + 24, y + 8}})
        c.pixel(p, Grey);
}

void paintCostAndRequirements(Canvas& c, const CardRecord& card, Kind kind)
{
    if (kind == Kind::Mission)
        return;
    paintCostToken(c, card);
    const std::array<std::pair<int, char>, 5> needs = {{{card.Assembly, 'A'},
                                                        {card.Logistics, 'L'},
                                                        {card.Munitions, 'M'},
                                                        {card.Politics, 'P'},
                                                        {card.Tactics, 'T'}}};
    // Each requirement keeps its own slot even when an earlier one is zero: a card that needs only
    // Munitions shows one badge, at y 62.
    for (std::size_t i = 0; i < needs.size(); ++i)
        if (needs[i].first > 0)
            paintRequirementBadge(c, 6, 24 + 19 * int(i), needs[i].first, needs[i].second);
}

// --- Steps 6 and 7 ---

void paintInfoAndAuthor(Canvas& c, const CardRecord& card, Kind kind)
{
    // Vehicles and Other keep the defaults. For Mechs and Vehicles the info line sits just under
    // the mass rule, and Missions centre it at x 99 like their name.
    int x = 119, y = 190;
    switch (kind) {
    case Kind::Command: y = 167; break;
    case Kind::Mech: y = 221; break;
    case Kind::Mission: x = 99; y = 178; break;
    case Kind::BattleArmor: y = 177; break;
    default: break;
    }
    centredText(c, x, y, card.CardInfo, kInfoFont, Black, Silver);
    centredText(c, kind == Kind::Mission ? 99 : 119, 277, card.Author, kSmallFont, Black, Silver);
}

// --- Step 8 ---

// Start and end (excluded) of each of the 18 rows of a statistics octagon, from its left edge.
constexpr std::array<std::pair<int, int>, 18> kOctagonRows = {{
    {6, 26}, {4, 28}, {3, 29}, {2, 30}, {1, 31}, {1, 31},
    {0, 32}, {0, 32}, {0, 32}, {0, 32}, {0, 32}, {0, 32},
    {1, 31}, {1, 31}, {2, 30}, {3, 29}, {4, 28}, {6, 26},
}};
constexpr int kOctagonLeft = 2;

bool inOctagon(int top, int x, int y)
{
    const int row = y - top;
    if (row < 0 || row >= int(kOctagonRows.size()))
        return false;
    return x >= kOctagonLeft + kOctagonRows[std::size_t(row)].first
        && x < kOctagonLeft + kOctagonRows[std::size_t(row)].second;
}

// Each row from its start to min(its end, endLimit), excluded.
void paintOctagonRows(Canvas& c, int top, Color color, int endLimit = kCardWidth)
{
    for (std::size_t i = 0; i < kOctagonRows.size(); ++i) {
        const int y = top + int(i);
        // Clipping the end lets the armour octagon be split: it is filled maroon whole, then white
        // up to x 18. Armour then shows on white at the left and structure on maroon at the right.
        const int end = std::min(kOctagonLeft + kOctagonRows[i].second, endLimit);
        c.line({kOctagonLeft + kOctagonRows[i].first, y}, {end, y}, color);
    }
}

void paintStatistics(Canvas& c, const CardRecord& card, Kind kind)
{
    if (kind == Kind::Mission)
        return;

    constexpr int attackTop = 250;
    // Without an attack value the octagon is a plain silver blank. Otherwise a maroon rim is
    // traced with onRim and filled white from its centre, (18, 259).
    if (card.Attack.empty()) {
        paintOctagonRows(c, attackTop, Silver);
    } else {
        const auto inside = [](int x, int y) { return inOctagon(attackTop, x, y); };
        paintRuns(c, kOctagonLeft, attackTop, kOctagonLeft + 32, attackTop + 18,
                  [&](int x, int y) -> std::optional<Color> {
                      return onRim(inside, x, y) ? std::optional<Color>(Maroon) : std::nullopt;
                  });
        c.floodFill({18, attackTop + 9}, Maroon, White);
        centredText(c, 18, 251, card.Attack, kStatFont, Black, White);
    }

    constexpr int armorTop = 271;
    if (card.Armor == 0 && card.Structure == 0) {
        paintOctagonRows(c, armorTop, Silver);
    } else {
        paintOctagonRows(c, armorTop, Maroon);
        paintOctagonRows(c, armorTop, White, 18);
        c.text({6, 272}, std::to_string(card.Armor), kStatFont, Black, White);
        // Structure is aligned by hand: a value of two digits starts 4 pixels further left, at 16
        // instead of 20.
        c.text({card.Structure > 9 ? 16 : 20, 272}, std::to_string(card.Structure), kStatFont, White, Maroon);
    }
}

// --- Step 9 ---

void paintResourceCircle(Canvas& c, int x, char code)
{
    const std::optional<Color> color = resourceColor(code);
    if (!color)
        return;
    constexpr int y = 261;
    c.ellipse({x, y, x + 16, y + 16}, *color, *color);
    const bool wide = code == 'A' || code == 'M';
    const int left = x + (wide ? 5 : 6);
    const std::string letter(1, code);
    c.text({left, y + 2}, letter, kCircleLetterFont, White, *color);
    if (wide) {
        // The wide letters reach the circle's edge: close the cell on their right in its colour.
        const int right = left + c.textWidth(kCircleLetterFont, letter);
        c.line({right, y + 2}, {right, y + 2 + c.textHeight(kCircleLetterFont, letter)}, *color);
    }
}

void paintResourceCircles(Canvas& c, const CardRecord& card)
{
    if (!blank(card.ResourceType)) {
        if (blank(card.ResourceType2)) {
            // A single circle sits at x 112. Two sit at 102 and 121, 19 pixels apart, the same
            // spacing as the five circles of ComStar High Command.
            paintResourceCircle(c, 112, card.ResourceType);
        } else {
            paintResourceCircle(c, 102, card.ResourceType);
            paintResourceCircle(c, 121, card.ResourceType2);
        }
    } else if (card.Name == "ComStar High Command") {
        int x = 72;
        for (char code : {'A', 'L', 'M', 'P', 'T'}) {
            paintResourceCircle(c, x, code);
            x += 19;
        }
    }
}

// --- Step 10 ---

MemoPlacement placeMemo(const CardRecord& card, Kind kind)
{
    MemoPlacement m;
    // Only Other is left unplaced, with its left and width set to zero.
    m.placed = kind != Kind::Other;
    m.left = 63;
    m.width = 151;
    switch (kind) {
    case Kind::Command:
        m.top = 230;
        // A Command card that draws no resource circles gets a memo 92 pixels tall instead of 78.
        m.height = blank(card.ResourceType) && card.Name != "ComStar High Command" ? 92 : 78;
        break;
    case Kind::Mech:
        m.top = 281;
        m.height = 40;
        m.scrollBarFromLines = 3;
        break;
    case Kind::Vehicle:
        m.top = 250;
        m.height = 71;
        m.scrollBarFromLines = 5;
        break;
    case Kind::BattleArmor:
        m.top = 240;
        m.height = 81;
        break;
    case Kind::Mission:
        // A Mission without a side draws no affiliation picture, so its memo widens left to x 23.
        // Both widths end at x 214.
        m.left = blank(card.ISClan) ? 23 : 66;
        m.top = 241;
        m.width = blank(card.ISClan) ? 191 : 148;
        m.height = 81;
        break;
    case Kind::Other:
        m.left = m.width = 0;
        break;
    }
    for (const std::string& line : card.Flavor)
        if (!line.empty())
            m.lines.push_back(line);
    return m;
}

// --- Steps 11 and 12 ---

struct Icon {
    const char* file;
    Point single, mission;
};

std::optional<Icon> affiliationIcon(const std::string& affiliation)
{
    struct Row {
        const char* affiliation;
        Icon icon;
    };
    static const Row rows[] = {
        {"Clan Ghost Bear", {"cgbico.jpg", {7, 164}, {12, 220}}},
        {"Clan Jade Falcon", {"cjfico.jpg", {7, 164}, {12, 220}}},
        {"House Liao", {"liaico.jpg", {7, 164}, {12, 220}}},
        {"House Kurita", {"kurico.jpg", {7, 164}, {12, 220}}},
        {"Clan Wolf", {"cwico.jpg", {7, 166}, {12, 220}}},
        {"Clan Smoke Jaguar", {"csjico.jpg", {7, 160}, {12, 216}}},
        {"St. Ives Compact", {"stiico.jpg", {7, 164}, {12, 220}}},
        {"ComStar", {"comico.jpg", {7, 159}, {12, 216}}},
        {"House Davion", {"davico.jpg", {7, 164}, {12, 220}}},
        {"House Marik", {"marico.jpg", {7, 164}, {12, 220}}},
        {"Rasalhague", {"rasico.jpg", {7, 164}, {12, 220}}},
        {"House Steiner", {"steico.jpg", {7, 164}, {12, 220}}},
    };
    // Names are matched exactly. An affiliation not in the table yields no icon, and nothing is
    // drawn for it.
    for (const Row& row : rows)
        if (affiliation == row.affiliation)
            return row.icon;
    return std::nullopt;
}

// The icon of a card with a single affiliation, which falls back on the card's side.
std::optional<Icon> singleIcon(const CardRecord& card)
{
    // Only the first slot is looked at. A card with an empty first slot gets the generic icon of
    // its side, and a card of neither side gets none.
    if (!card.Affiliation[0].empty())
        return affiliationIcon(card.Affiliation[0]);
    if (card.ISClan == 'C')
        return Icon{"cgico.jpg", {9, 160}, {14, 216}};
    if (card.ISClan == 'I')
        return Icon{"isgico.jpg", {6, 162}, {10, 220}};
    return std::nullopt;
}

class FixedPictures {
public:
    FixedPictures(Canvas& c, const CardPaintInputs& in) : c_(c), in_(in) {}

    // Draws a shipped picture; false (with the error kept) when it cannot be loaded.
    bool draw(const std::string& file, Point at)
    {
        const Path path = shippedFile(in_.folders, Path::fromText(file));
        std::optional<Image> picture;
        if (in_.loadPicture)
            picture = in_.loadPicture(path);
        if (!picture) {
            missing = path;
            return false;
        }
        c_.drawImage(at, *picture);
        return true;
    }

    std::optional<Path> missing;

private:
    Canvas& c_;
    const CardPaintInputs& in_;
};

bool paintAffiliations(FixedPictures& pictures, const CardRecord& card, Kind kind)
{
    // A card of no side shows no affiliation panel, and returning true still lets the speed
    // picture follow.
    if (blank(card.ISClan))
        return true;
    const std::string& second = card.Affiliation[1];
    const std::string& third = card.Affiliation[2];
    if (kind == Kind::Mission) {
        // The panel goes down first so its icons are painted onto it. If the panel fails, nothing
        // more of steps 11 and 12 is drawn.
        if (!pictures.draw("affolm.jpg", {5, 194}))
            return false;
        // A Mission shows an icon only for a single affiliation. With two or more, only the empty
        // panel is drawn.
        if (second.empty())
            if (const std::optional<Icon> icon = singleIcon(card))
                return pictures.draw(icon->file, icon->mission);
        return true;
    }

    if (!pictures.draw("affol.jpg", {0, 139}))
        return false;
    if (second.empty()) {
        if (const std::optional<Icon> icon = singleIcon(card))
            return pictures.draw(icon->file, icon->single);
        return true;
    }
    // Two affiliations are stacked at y 152 and 174, three at 145, 166 and 187. An unknown name
    // leaves its row empty.
    const std::vector<int> rows = third.empty() ? std::vector<int>{152, 174} : std::vector<int>{145, 166, 187};
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const std::optional<Icon> icon = affiliationIcon(card.Affiliation[i]))
            if (!pictures.draw(icon->file, {7, rows[i]}))
                return false;
    return true;
}

void paintSpeed(FixedPictures& pictures, const CardRecord& card, Kind kind)
{
    if (kind != Kind::Mech && kind != Kind::Vehicle)
        return;
    const char* file = card.Speed == 'S' ? "slow.jpg"
        : card.Speed == 'M'              ? "moderate.jpg"
        : card.Speed == 'F'              ? "fast.jpg"
                                         : nullptr;
    if (file)
        pictures.draw(file, {0, 218});
}

} // namespace

CardPaintResult paintCard(Canvas& canvas, const CardRecord& card, const CardPaintInputs& inputs)
{
    const Kind kind = kindOf(card.CardType);
    CardPaintResult result;

    paintBackground(canvas, inputs);
    paintHeader(canvas, card, kind);
    paintArtAndFrame(canvas, card, kind, inputs);
    paintMassLine(canvas, card, kind);
    paintCostAndRequirements(canvas, card, kind);
    paintInfoAndAuthor(canvas, card, kind);
    paintStatistics(canvas, card, kind);
    paintResourceCircles(canvas, card);
    result.memo = placeMemo(card, kind);

    FixedPictures pictures(canvas, inputs);
    // The speed picture is tried only when every affiliation picture has loaded, so the reported
    // path is the first one that failed.
    if (paintAffiliations(pictures, card, kind))
        paintSpeed(pictures, card, kind);
    result.missingPicture = pictures.missing;
    return result;
}

std::string cannotOpenFileMessage(const Path& picture) { return "Cannot open file " + picture.native(); }

} // namespace strakon
