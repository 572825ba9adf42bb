/*
 * Checks paintCard, which draws one card on a Canvas and returns where the rules text memo goes,
 * plus the path of any fixed picture it could not open. RecordingCanvas logs every drawing call
 * with its points, colours, text and font, and keeps the pixels written so that paintCard's
 * pixelAt reads see them. Pictures supplies the picture loader, numbers each requested path and
 * can mark paths missing, so a drawn image can be traced back to its file. The tests filter the
 * log by operation or text to check, type by type, the background, header plates, art frame,
 * badges, resource circles, memo placement, affiliation icons and speed symbol.
 */
#include "core/display/card_layout.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace strakon {
namespace {

using namespace colors;

// One logged call; fields that the operation does not use stay at their defaults.
struct Call {
    enum Op { FillRect, Polygon, Line, Pixel, Ellipse, FloodFill, Text, DrawImage, StretchImage };
    Op op = FillRect;
    std::vector<Point> points{}; // corners, line ends, or the one position of the call
    Rect rect{};
    Color color = 0, background = 0; // fill / text colour; outline / border / text background
    std::string text{};
    FontSpec font{};
    std::uint32_t imageId = 0;
};

// Records every call. Text is 5 pixels a character and its font's height high; pixelAt reads back
// what pixel() wrote (or what a test seeded), black elsewhere.
class RecordingCanvas : public Canvas {
public:
    std::vector<Call> calls;
    // Pixels keyed by (x, y); tests may seed entries before painting to stand for what is already
    // drawn.
    std::map<std::pair<int, int>, Color> pixels;

    // The card size; the background test shows it as 198 by 289.
    int width() const override { return kCardWidth; }
    int height() const override { return kCardHeight; }
    void fillRect(const Rect& r, Color fill) override
    {
        calls.push_back({.op = Call::FillRect, .rect = r, .color = fill});
    }
    void polygon(const std::vector<Point>& pts, Color fill, Color outline) override
    {
        calls.push_back({.op = Call::Polygon, .points = pts, .color = fill, .background = outline});
    }
    void line(Point a, Point b, Color color) override
    {
        calls.push_back({.op = Call::Line, .points = {a, b}, .color = color});
    }
    void pixel(Point p, Color color) override
    {
        calls.push_back({.op = Call::Pixel, .points = {p}, .color = color});
        // Pixels are stored as well as logged, so a later pixelAt at the same spot returns this
        // colour.
        pixels[{p.x, p.y}] = color;
    }
    Color pixelAt(Point p) const override
    {
        const auto it = pixels.find({p.x, p.y});
        // Unwritten spots read Black, the colour of the card's background.
        return it == pixels.end() ? Black : it->second;
    }
    void ellipse(const Rect& r, Color fill, Color outline) override
    {
        calls.push_back({.op = Call::Ellipse, .rect = r, .color = fill, .background = outline});
    }
    void floodFill(Point p, Color border, Color fill) override
    {
        calls.push_back({.op = Call::FloodFill, .points = {p}, .color = fill, .background = border});
    }
    // With 5 pixels a character, positions can be worked out by hand: "Atlas" is 25 wide, so a
    // name centred on x 119 starts at 119 - 12 = 107.
    int textWidth(const FontSpec&, const std::string& text) override { return 5 * int(text.size()); }
    int textHeight(const FontSpec& font, const std::string&) override { return font.height; }
    void text(Point p, const std::string& text, const FontSpec& font, Color color, Color background) override
    {
        calls.push_back(
            {.op = Call::Text, .points = {p}, .color = color, .background = background, .text = text, .font = font});
    }
    void drawImage(Point topLeft, const Image& image) override
    {
        const std::uint32_t id = image.pixels.at(0); // read first: a throw then leaves no half-made call
        calls.push_back({.op = Call::DrawImage, .points = {topLeft}, .imageId = id});
    }
    void stretchImage(const Rect& r, const Image& image) override
    {
        const std::uint32_t id = image.pixels.at(0);
        calls.push_back({.op = Call::StretchImage, .rect = r, .imageId = id});
    }

    // Calls of one operation, in the order they were made.
    std::vector<Call> of(Call::Op op) const
    {
        std::vector<Call> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out), [&](const Call& c) { return c.op == op; });
        return out;
    }
    std::vector<Call> textsOf(const std::string& s) const
    {
        std::vector<Call> out;
        for (const Call& c : of(Call::Text))
            if (c.text == s)
                out.push_back(c);
        return out;
    }
    // Ends must match in order: a line from b to a does not count.
    bool hasLine(Point a, Point b, Color color) const
    {
        for (const Call& c : of(Call::Line))
            if (c.points[0] == a && c.points[1] == b && c.color == color)
                return true;
        return false;
    }
};

// Pictures by path: every path loads except the missing ones; each loaded picture carries its
// path's number in its first pixel, so that a drawn picture tells which file it came from.
struct Pictures {
    // Paths whose load returns nothing; every other path loads.
    std::set<std::string> missing;
    // Every path asked for, in order, including missing ones; an image's id is its index here.
    std::vector<std::string> requested;

    CardPaintInputs inputs(std::function<int(int)> random = [](int) { return 0; })
    {
        CardPaintInputs in;
        // Fixed pictures resolve under /prog, while the art folder is moved to /art.
        in.folders = Folders::forProgramFolder("/prog");
        in.folders.art = "/art";
        // By default every random draw returns 0.
        in.random = std::move(random);
        in.loadPicture = [this](const Path& picture) -> std::optional<Image> {
            const std::string& path = picture.native();
            requested.push_back(path);
            if (missing.count(path))
                return std::nullopt;
            // A 2 by 1 image whose first pixel is the request index, which the canvas records as
            // imageId.
            return Image{2, 1, {std::uint32_t(requested.size() - 1), 0}};
        };
        return in;
    }

    // The fixed pictures drawn, as file paths and positions, in order.
    std::vector<std::pair<std::string, Point>> drawn(const RecordingCanvas& c) const
    {
        std::vector<std::pair<std::string, Point>> out;
        for (const Call& call : c.of(Call::DrawImage))
            out.emplace_back(requested.at(call.imageId), call.points[0]);
        return out;
    }
};

using Drawn = std::vector<std::pair<std::string, Point>>;

// Sets an art file and an author on every card, so each paint has art to load and an author line.
CardRecord cardOf(const std::string& type, const std::string& name = "Atlas")
{
    CardRecord c = test::card(name, type, type == "Command" ? "Command" : "Unit");
    c.ImageFile = "atlas.jpg";
    c.Author = "Illus. Someone";
    return c;
}

struct Painted {
    RecordingCanvas canvas;
    Pictures pictures;
    CardPaintResult result;
};

// Kept on the heap because the loader made by inputs() captures the address of pictures, which
// must not move after paintCard is called.
std::unique_ptr<Painted> paint(const CardRecord& card, std::set<std::string> missing = {})
{
    auto p = std::make_unique<Painted>();
    p->pictures.missing = std::move(missing);
    p->result = paintCard(p->canvas, card, p->pictures.inputs());
    return p;
}

TEST(CardLayout, BackgroundIsBlackWithTwoHundredStarsInsideTheBox)
{
    RecordingCanvas canvas;
    Pictures pictures;
    std::vector<int> bounds;
    // The largest value each draw allows: every star must still land inside the box.
    paintCard(canvas, cardOf("Command"), pictures.inputs([&](int n) {
        bounds.push_back(n);
        return n - 1;
    }));

    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(Call::FillRect, canvas.calls[0].op);
    // The first call blacks out the whole card, {0, 0, 198, 289}.
    EXPECT_EQ((Rect{0, 0, 198, 289}), canvas.calls[0].rect);
    EXPECT_EQ(Black, canvas.calls[0].color);
    // 200 stars with two draws each, x bounded by 198 and then y by 289, make 400 draws.
    ASSERT_EQ(400u, bounds.size());
    for (std::size_t i = 0; i < bounds.size(); i += 2) {
        EXPECT_EQ(198, bounds[i]);
        EXPECT_EQ(289, bounds[i + 1]);
    }
    // The stars are calls 1 to 200, right after the fill; with the largest draws each lands on
    // (197, 288), still inside the card.
    for (int i = 1; i <= 200; ++i) {
        EXPECT_EQ(Call::Pixel, canvas.calls[std::size_t(i)].op);
        EXPECT_EQ((Point{197, 288}), canvas.calls[std::size_t(i)].points[0]);
        EXPECT_EQ(White, canvas.calls[std::size_t(i)].color);
    }
}

TEST(CardLayout, HeaderOfAnOrdinaryCardHasCostPlateSlotsNameAndCostToken)
{
    CardRecord card = cardOf("Command");
    card.Cost = 4;
    const auto p = paint(card);
    const RecordingCanvas& c = p->canvas;

    // Cost plate, name plate, five slots, pentagon, text frame.
    const auto polygons = c.of(Call::Polygon);
    // Cost plate, name plate, five slots, pentagon and text frame: 1 + 1 + 5 + 1 + 1 = 9.
    ASSERT_EQ(9u, polygons.size());
    EXPECT_EQ((std::vector<Point>{{2, 0}, {2, 15}, {7, 20}, {28, 20}, {33, 15}, {33, 0}}), polygons[0].points);
    EXPECT_EQ((std::vector<Point>{{7, 23}, {2, 31}, {7, 39}, {28, 39}, {33, 31}, {28, 23}}), polygons[2].points);
    // The slots are 19 pixels apart: the first starts at y 23, the fifth at 23 + 4 × 19 = 99.
    EXPECT_EQ((Point{7, 99}), polygons[6].points[0]);
    // The cost plate is outlined with separate lines: white along the top and left edges, grey
    // along the bottom.
    EXPECT_TRUE(c.hasLine({33, 0}, {2, 0}, White));
    EXPECT_TRUE(c.hasLine({2, 0}, {2, 16}, White));
    EXPECT_TRUE(c.hasLine({28, 20}, {7, 20}, Grey));

    const auto name = c.textsOf("Atlas");
    ASSERT_EQ(1u, name.size());
    // "Atlas" is 25 wide and the font 11 high, so centring on (119, 10) puts its corner at (107,
    // 5).
    EXPECT_EQ((Point{119 - 12, 10 - 5}), name[0].points[0]);
    EXPECT_EQ((FontSpec{"Arial Narrow", 11, false}), name[0].font);
    EXPECT_EQ(Silver, name[0].background);

    // The token's face is filled inside its black rim, then the cost is set on it.
    const auto fills = c.of(Call::FloodFill);
    ASSERT_EQ(1u, fills.size());
    // The fill starts at the token's centre (18, 10) and stops at its black rim.
    EXPECT_EQ((Point{18, 10}), fills[0].points[0]);
    EXPECT_EQ(Black, fills[0].background);
    EXPECT_EQ(White, fills[0].color);
    const auto cost = c.textsOf("4");
    ASSERT_EQ(1u, cost.size());
    // "4" is 5 wide, so it starts at 18 - 2 = 16; its top is 11, the font height, above 16.
    EXPECT_EQ((Point{16, 16 - 11}), cost[0].points[0]);
    EXPECT_EQ((FontSpec{"Arial Narrow", 11, true}), cost[0].font);
    EXPECT_EQ(White, cost[0].background);
}

TEST(CardLayout, MissionHasNoCostSlotsBadgesOrStatistics)
{
    CardRecord card = cardOf("Mission", "Raid");
    card.Cost = 3;
    card.Assembly = 2;
    card.Attack = "7";
    card.Armor = 5;
    card.Structure = 6;
    const auto p = paint(card);
    const RecordingCanvas& c = p->canvas;

    const auto polygons = c.of(Call::Polygon);
    // A Mission has no cost plate, slots or pentagon, so only two polygons remain.
    ASSERT_EQ(2u, polygons.size()); // name plate and text frame
    EXPECT_EQ((std::vector<Point>{{5, 0}, {5, 15}, {10, 20}, {187, 20}, {192, 15}, {192, 0}}), polygons[0].points);
    EXPECT_EQ((Point{5, 176}), polygons[1].points[0]);
    EXPECT_TRUE(c.of(Call::FloodFill).empty());
    for (const char* absent : {"3", "2", "A", "7", "5", "6"})
        EXPECT_TRUE(c.textsOf(absent).empty()) << absent;
    // No statistics octagon rows, and nothing maroon at all.
    for (const Call& line : c.of(Call::Line))
        EXPECT_FALSE(line.points[0].x == 2 && line.points[1].x == 34) << line.points[0].y;
    for (const Call& call : c.calls)
        EXPECT_NE(Maroon, call.color);

    const auto name = c.textsOf("Raid");
    ASSERT_EQ(1u, name.size());
    // A Mission centres on x 99: "Raid" is 20 wide, giving 89.
    EXPECT_EQ((Point{99 - 10, 5}), name[0].points[0]);
    // The author line, 14 characters and so 70 wide, is centred the same way.
    EXPECT_EQ(99 - 35, c.textsOf("Illus. Someone").at(0).points[0].x);
}

TEST(CardLayout, ArtFrameAndInfoLineFollowTheCardType)
{
    struct Case {
        std::string type;
        Rect art;
        Point frameTopLeft;
        Point info; // left of the 4-character info "Unit"/"Cmd." and its top
    };
    // Mechs get the tallest art; Mission art starts at x 5 and centres text on 99 instead of 119;
    // Vehicle and Tank share one layout but place the info line lower than Battle Armor.
    const Case cases[] = {
        {"Command", {45, 25, 192, 162}, {45, 165}, {119 - 10, 167}},
        {"ISMech", {45, 23, 192, 203}, {45, 206}, {119 - 10, 221}},
        {"ClanMech", {45, 23, 192, 203}, {45, 206}, {119 - 10, 221}},
        {"Mission", {5, 23, 192, 173}, {5, 176}, {99 - 10, 178}},
        {"Battle Armor", {45, 25, 192, 172}, {45, 175}, {119 - 10, 177}},
        {"Vehicle", {45, 25, 192, 172}, {45, 175}, {119 - 10, 190}},
        {"Tank", {45, 25, 192, 172}, {45, 175}, {119 - 10, 190}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        CardRecord card = cardOf(k.type);
        card.CardInfo = "Unit";
        const auto p = paint(card);
        const auto art = p->canvas.of(Call::StretchImage);
        ASSERT_EQ(1u, art.size());
        EXPECT_EQ(k.art, art[0].rect);
        EXPECT_EQ("/art/atlas.jpg", p->pictures.requested.at(art[0].imageId));
        // The text frame is the last polygon drawn.
        EXPECT_EQ(k.frameTopLeft, p->canvas.of(Call::Polygon).back().points[0]);
        const auto info = p->canvas.textsOf("Unit");
        ASSERT_EQ(1u, info.size());
        EXPECT_EQ(k.info, info[0].points[0]);
        EXPECT_EQ((FontSpec{"Univers Condensed", 9, true}), info[0].font);
        // The author line sits at y 277 for every type.
        EXPECT_EQ(277, p->canvas.textsOf("Illus. Someone").at(0).points[0].y);
    }
}

std::string errorText(const CardPaintResult& result)
{
    // Empty when painting finished with every fixed picture opened.
    return result.missingPicture ? cannotOpenFileMessage(*result.missingPicture) : "";
}

TEST(CardLayout, MissingArtLeavesTheAreaBlackWithoutError)
{
    // Unlike fixed pictures, missing art is not an error: the art area stays black.
    const auto p = paint(cardOf("ISMech"), {"/art/atlas.jpg"});
    EXPECT_TRUE(p->canvas.of(Call::StretchImage).empty());
    EXPECT_FALSE(p->result.missingPicture);
    // Painting went on to the end.
    EXPECT_EQ(1u, p->canvas.textsOf("Illus. Someone").size());
}

TEST(CardLayout, ArtIsLoadedFromTheFileWhateverTheLetterCaseOfItsName)
{
    for (const char* onDisk : {"ATLAS.JPG", "Atlas.jpg"}) {
        SCOPED_TRACE(onDisk);
        test::ProgramFolder dir;
        // Writes a file whose name differs only in letter case from the record's "atlas.jpg".
        dir.writeBytes(dir.artFile(onDisk), {0xff, 0xd8});
        Pictures pictures;
        CardPaintInputs in = pictures.inputs();
        // The folders of the real directory replace /prog and /art.
        in.folders = dir.folders();
        RecordingCanvas canvas;
        paintCard(canvas, cardOf("ISMech"), in); // the record names "atlas.jpg"
        const auto art = canvas.of(Call::StretchImage);
        ASSERT_EQ(1u, art.size());
        // The path loaded is the name found on disk, so the art file is matched without regard to
        // letter case.
        EXPECT_EQ(dir.artFile(onDisk).native(), pictures.requested.at(art[0].imageId));
    }
}

TEST(CardLayout, MassLineOfMechsAndVehicles)
{
    CardRecord mech = cardOf("ISMech");
    mech.Mass = "75";
    auto p = paint(mech);
    auto mass = p->canvas.textsOf("Mass: 75 tons");
    ASSERT_EQ(1u, mass.size());
    // "Mass: 75 tons" is 13 characters, 65 wide, so it starts at 119 - 32 = 87.
    EXPECT_EQ((Point{119 - 32, 208}), mass[0].points[0]);
    EXPECT_EQ((FontSpec{"Univers Condensed", 9, false}), mass[0].font);
    // A grey line with a white one just below rules off the mass line.
    EXPECT_TRUE(p->canvas.hasLine({42, 219}, {195, 219}, Grey));
    EXPECT_TRUE(p->canvas.hasLine({42, 220}, {195, 220}, White));

    CardRecord vehicle = cardOf("Vehicle");
    vehicle.Mass = "30";
    p = paint(vehicle);
    mass = p->canvas.textsOf("Mass: 30 tons");
    ASSERT_EQ(1u, mass.size());
    // On a Vehicle the mass line and its rule sit 31 pixels higher than on a mech.
    EXPECT_EQ(177, mass[0].points[0].y);
    EXPECT_TRUE(p->canvas.hasLine({42, 188}, {195, 188}, Grey));

    CardRecord armor = cardOf("Battle Armor");
    armor.Mass = "1";
    // Battle Armor shows no mass line even when it has a mass.
    EXPECT_TRUE(paint(armor)->canvas.textsOf("Mass: 1 tons").empty());
}

TEST(CardLayout, RequirementBadgesOnlyForNeededResources)
{
    CardRecord card = cardOf("Command");
    card.Logistics = 2;
    card.Tactics = 11;
    RecordingCanvas canvas;
    // Silver under the Logistics badge's count area turns white; silver beside it stays.
    canvas.pixels[{8, 45}] = Silver;
    canvas.pixels[{18, 55}] = Silver;
    canvas.pixels[{19, 45}] = Silver;
    canvas.pixels[{8, 26}] = Silver; // Assembly is not needed: no badge there
    Pictures pictures;
    paintCard(canvas, card, pictures.inputs());

    const auto count = canvas.textsOf("2");
    ASSERT_EQ(1u, count.size());
    // The Logistics count sits in the second slot and the Tactics count 3 × 19 = 57 pixels lower,
    // at y 101 in the fifth.
    EXPECT_EQ((Point{11, 44}), count[0].points[0]);
    EXPECT_EQ((FontSpec{"Univers", 10, true}), count[0].font);
    EXPECT_EQ(White, count[0].background);
    const auto letter = canvas.textsOf("L");
    ASSERT_EQ(1u, letter.size());
    EXPECT_EQ((Point{20, 43}), letter[0].points[0]);
    EXPECT_EQ(White, letter[0].color);
    // Each badge letter is white on its resource colour: Navy for Logistics, Olive for Tactics.
    EXPECT_EQ(Navy, letter[0].background);

    EXPECT_EQ((Point{11, 101}), canvas.textsOf("11").at(0).points[0]);
    EXPECT_EQ(Olive, canvas.textsOf("T").at(0).background);
    // Resources with no requirement draw no badge letter.
    for (const char* absent : {"A", "M", "P"})
        EXPECT_TRUE(canvas.textsOf(absent).empty()) << absent;

    // Silver within the count area became white; the spot just beside it and the one in the
    // Assembly slot stayed silver.
    EXPECT_EQ(White, canvas.pixelAt({8, 45}));
    EXPECT_EQ(White, canvas.pixelAt({18, 55}));
    EXPECT_EQ(Silver, canvas.pixelAt({19, 45}));
    EXPECT_EQ(Silver, canvas.pixelAt({8, 26}));
}

TEST(CardLayout, AttackBadgeIsFilledWhiteOnlyWithAnAttack)
{
    CardRecord card = cardOf("ISMech");
    card.Attack = "5";
    auto p = paint(card);
    const auto fills = p->canvas.of(Call::FloodFill);
    // The cost token is filled first, so the attack badge's fill is the second.
    ASSERT_EQ(2u, fills.size()); // the cost token, then the attack badge
    EXPECT_EQ((Point{18, 259}), fills[1].points[0]);
    EXPECT_EQ(Maroon, fills[1].background);
    EXPECT_EQ(White, fills[1].color);
    const auto attack = p->canvas.textsOf("5");
    ASSERT_EQ(1u, attack.size());
    // "5" is 5 wide, so it starts at 18 - 2 = 16, left of the fill point.
    EXPECT_EQ((Point{16, 251}), attack[0].points[0]);
    EXPECT_EQ((FontSpec{"Univers", 12, true}), attack[0].font);

    card.Attack = "";
    p = paint(card);
    // With no attack only the cost token is filled, and the badge is drawn in silver lines.
    EXPECT_EQ(1u, p->canvas.of(Call::FloodFill).size());
    EXPECT_TRUE(p->canvas.hasLine({8, 250}, {28, 250}, Silver));
    EXPECT_TRUE(p->canvas.hasLine({2, 259}, {34, 259}, Silver));
    EXPECT_TRUE(p->canvas.hasLine({8, 267}, {28, 267}, Silver));
}

TEST(CardLayout, ArmorAndStructureBadge)
{
    struct Case {
        int armor, structure;
        int structureX; // 0: plain silver badge, no numbers
    };
    // Each case is armour, structure, and where the structure number starts: 20 for one digit, 16
    // for two, and 0 when both are zero and the badge stays plain silver. One zero alone still
    // prints both numbers, including the "0".
    for (const Case k : {Case{3, 12, 16}, Case{3, 9, 20}, Case{0, 10, 16}, Case{4, 0, 20}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(k.armor) + "/" + std::to_string(k.structure));
        CardRecord card = cardOf("Vehicle");
        card.Cost = 7; // keeps "0" off the cost token
        card.Armor = std::uint8_t(k.armor);
        card.Structure = std::uint8_t(k.structure);
        const auto p = paint(card);
        const RecordingCanvas& c = p->canvas;
        if (k.structureX == 0) {
            EXPECT_TRUE(c.hasLine({2, 277}, {34, 277}, Silver));
            EXPECT_TRUE(c.textsOf("0").empty());
            continue;
        }
        EXPECT_TRUE(c.hasLine({2, 277}, {34, 277}, Maroon));
        EXPECT_TRUE(c.hasLine({2, 277}, {18, 277}, White)); // left part up to x = 17
        EXPECT_TRUE(c.hasLine({8, 271}, {18, 271}, White));
        const auto armor = c.textsOf(std::to_string(k.armor));
        ASSERT_EQ(1u, armor.size());
        // Armour is printed in black at (6, 272) on the white left part; structure in white on
        // maroon.
        EXPECT_EQ((Point{6, 272}), armor[0].points[0]);
        EXPECT_EQ(Black, armor[0].color);
        const auto structure = c.textsOf(std::to_string(k.structure));
        ASSERT_EQ(1u, structure.size());
        EXPECT_EQ((Point{k.structureX, 272}), structure[0].points[0]);
        EXPECT_EQ(White, structure[0].color);
        EXPECT_EQ(Maroon, structure[0].background);
    }
}

TEST(CardLayout, ResourceCircles)
{
    struct Case {
        std::string name;
        char type1, type2;
        std::vector<std::pair<int, Color>> circles; // left and colour
        std::vector<Point> letters;
    };
    // Circle colours by letter: M Maroon, L Navy, A Green, P Purple, T Olive. One circle starts at
    // 112 and two at 102 and 121. A blank first type shows none, even with a second type. An
    // unknown letter shows nothing, while a pair with an unknown second still places its first as
    // if both were shown. ComStar High Command with no types shows all five, 19 apart.
    const Case cases[] = {
        {"Atlas", 'M', ' ', {{112, Maroon}}, {{117, 263}}},
        {"Atlas", 'L', ' ', {{112, Navy}}, {{118, 263}}},
        {"Atlas", 'A', 'P', {{102, Green}, {121, Purple}}, {{107, 263}, {127, 263}}},
        {"Atlas", ' ', 'A', {}, {}},
        {"Atlas", 'X', ' ', {}, {}},
        {"Atlas", 'T', 'Q', {{102, Olive}}, {{108, 263}}},
        {"ComStar High Command", ' ', ' ',
         {{72, Green}, {91, Navy}, {110, Maroon}, {129, Purple}, {148, Olive}},
         {{77, 263}, {97, 263}, {115, 263}, {135, 263}, {154, 263}}},
        {"ComStar High Command", 'P', ' ', {{112, Purple}}, {{118, 263}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name + " '" + k.type1 + "' '" + k.type2 + "'");
        CardRecord card = cardOf("Command", k.name);
        card.ResourceType = k.type1;
        card.ResourceType2 = k.type2;
        const auto p = paint(card);
        const auto ellipses = p->canvas.of(Call::Ellipse);
        ASSERT_EQ(k.circles.size(), ellipses.size());
        std::vector<Point> letters;
        // Resource letters are told apart by their bold Arial Narrow 10 font.
        for (const Call& t : p->canvas.of(Call::Text))
            if (t.font == FontSpec{"Arial Narrow", 10, true})
                letters.push_back(t.points[0]);
        EXPECT_EQ(k.letters, letters);
        for (std::size_t i = 0; i < ellipses.size(); ++i) {
            // Each circle is 16 by 16, spanning y 261 to 277.
            EXPECT_EQ((Rect{k.circles[i].first, 261, k.circles[i].first + 16, 277}), ellipses[i].rect);
            EXPECT_EQ(k.circles[i].second, ellipses[i].color);
        }
    }
}

TEST(CardLayout, MemoPlacementAndScrollBarByType)
{
    struct Case {
        std::string type, name;
        char resourceType, isClan;
        bool placed;
        int left, top, width, height, scrollFrom;
    };
    // The memo's right edge is 214 in every placed case. A Command memo is 92 tall, or 78 when
    // resource circles are drawn; a Clan Mission starts at 66 instead of 23. A Tank gets no
    // placement but keeps the scroll threshold of 6 lines.
    const Case cases[] = {
        {"Command", "Atlas", ' ', ' ', true, 63, 230, 151, 92, 6},
        {"Command", "Atlas", 'P', ' ', true, 63, 230, 151, 78, 6},
        {"Command", "ComStar High Command", ' ', ' ', true, 63, 230, 151, 78, 6},
        {"ISMech", "Atlas", ' ', 'I', true, 63, 281, 151, 40, 3},
        {"ClanMech", "Atlas", ' ', 'C', true, 63, 281, 151, 40, 3},
        {"Vehicle", "Atlas", ' ', ' ', true, 63, 250, 151, 71, 5},
        {"Battle Armor", "Atlas", ' ', ' ', true, 63, 240, 151, 81, 6},
        {"Mission", "Atlas", ' ', ' ', true, 23, 241, 191, 81, 6},
        {"Mission", "Atlas", ' ', 'C', true, 66, 241, 148, 81, 6},
        {"Tank", "Atlas", ' ', ' ', false, 0, 0, 0, 0, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type + " " + k.name + " '" + k.resourceType + "' '" + k.isClan + "'");
        CardRecord card = cardOf(k.type, k.name);
        card.ResourceType = k.resourceType;
        card.ISClan = k.isClan;
        const MemoPlacement m = paint(card)->result.memo;
        EXPECT_EQ(k.placed, m.placed);
        if (k.placed) {
            EXPECT_EQ(k.left, m.left);
            EXPECT_EQ(k.top, m.top);
            EXPECT_EQ(k.width, m.width);
            EXPECT_EQ(k.height, m.height);
        }
        EXPECT_EQ(k.scrollFrom, m.scrollBarFromLines);
    }
}

TEST(CardLayout, MemoLinesAreTheNonEmptyTextLinesInOrder)
{
    // A Tank is used because only the lines matter here, not the placement.
    CardRecord card = cardOf("Tank");
    card.Flavor = {"", "First", "", "Second", "Third"};
    const MemoPlacement m = paint(card)->result.memo;
    // Empty lines are dropped and the order of the others is kept.
    EXPECT_EQ((std::vector<std::string>{"First", "Second", "Third"}), m.lines);
}

TEST(CardLayout, AffiliationPanelAndIcons)
{
    struct Case {
        std::string label, type;
        char isClan;
        std::array<std::string, 3> affiliations;
        Drawn drawn;
    };
    const Case cases[] = {
        {"no side", "Command", ' ', {"Clan Wolf", "", ""}, {}},
        {"Clan, no affiliation", "Command", 'C', {"", "", ""},
         {{"/prog/affol.jpg", {0, 139}}, {"/prog/cgico.jpg", {9, 160}}}},
        {"Inner Sphere, no affiliation", "Command", 'I', {"", "", ""},
         {{"/prog/affol.jpg", {0, 139}}, {"/prog/isgico.jpg", {6, 162}}}},
        {"unknown side", "Command", 'X', {"", "", ""}, {{"/prog/affol.jpg", {0, 139}}}},
        {"one", "Command", 'C', {"Clan Wolf", "", ""}, {{"/prog/affol.jpg", {0, 139}}, {"/prog/cwico.jpg", {7, 166}}}},
        {"one not in the table", "Command", 'C', {"Clan Steel Viper", "", ""}, {{"/prog/affol.jpg", {0, 139}}}},
        {"two", "Command", 'I', {"House Davion", "House Steiner", ""},
         {{"/prog/affol.jpg", {0, 139}}, {"/prog/davico.jpg", {7, 152}}, {"/prog/steico.jpg", {7, 174}}}},
        {"three", "Command", 'I', {"House Liao", "ComStar", "House Marik"},
         {{"/prog/affol.jpg", {0, 139}},
          {"/prog/liaico.jpg", {7, 145}},
          {"/prog/comico.jpg", {7, 166}},
          {"/prog/marico.jpg", {7, 187}}}},
        {"three, middle unknown", "Command", 'C', {"Clan Wolf", "Clan Steel Viper", "Clan Jade Falcon"},
         {{"/prog/affol.jpg", {0, 139}}, {"/prog/cwico.jpg", {7, 145}}, {"/prog/cjfico.jpg", {7, 187}}}},
        {"two without the first", "Command", 'C', {"", "Clan Wolf", ""},
         {{"/prog/affol.jpg", {0, 139}}, {"/prog/cwico.jpg", {7, 174}}}},
        {"Mission, one", "Mission", 'C', {"ComStar", "", ""},
         {{"/prog/affolm.jpg", {5, 194}}, {"/prog/comico.jpg", {12, 216}}}},
        {"Mission, generic", "Mission", 'I', {"", "", ""},
         {{"/prog/affolm.jpg", {5, 194}}, {"/prog/isgico.jpg", {10, 220}}}},
        {"Mission, two", "Mission", 'I', {"House Kurita", "Rasalhague", ""}, {{"/prog/affolm.jpg", {5, 194}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        CardRecord card = cardOf(k.type);
        card.ISClan = k.isClan;
        for (std::size_t i = 0; i < 3; ++i)
            card.Affiliation[i] = k.affiliations[i];
        const auto p = paint(card);
        EXPECT_EQ(k.drawn, p->pictures.drawn(p->canvas));
        // No path is missing here, so no case may report an error.
        EXPECT_FALSE(p->result.missingPicture);
    }
}

TEST(CardLayout, SpeedSymbolOfMechsAndVehicles)
{
    struct Case {
        std::string type;
        char speed;
        std::string file; // empty: none
    };
    // Only upper-case S, M and F draw a symbol at (0, 218), and only on mechs and vehicles; lower
    // case and the other types draw none.
    const Case cases[] = {
        {"ISMech", 'S', "/prog/slow.jpg"},    {"ClanMech", 'M', "/prog/moderate.jpg"},
        {"Vehicle", 'F', "/prog/fast.jpg"},   {"ISMech", ' ', ""},
        {"Vehicle", 's', ""},                 {"Command", 'S', ""},
        {"Battle Armor", 'F', ""},            {"Mission", 'M', ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type + " '" + k.speed + "'");
        CardRecord card = cardOf(k.type);
        card.Speed = k.speed;
        const auto p = paint(card);
        const Drawn expected = k.file.empty() ? Drawn{} : Drawn{{k.file, {0, 218}}};
        EXPECT_EQ(expected, p->pictures.drawn(p->canvas));
    }
}

TEST(CardLayout, MissingFixedPictureStopsPaintingWithItsPath)
{
    CardRecord card = cardOf("ISMech");
    card.ISClan = 'C';
    card.Affiliation = {"Clan Wolf", "", ""};
    card.Speed = 'F';
    card.Flavor[0] = "Text";

    // The Clan Wolf icon is missing, so painting stops right after the panel.
    auto p = paint(card, {"/prog/cwico.jpg"});
    EXPECT_EQ("Cannot open file /prog/cwico.jpg", errorText(p->result));
    // The panel was the last thing drawn; the speed symbol never came.
    EXPECT_EQ((Drawn{{"/prog/affol.jpg", {0, 139}}}), p->pictures.drawn(p->canvas));
    EXPECT_EQ(Call::DrawImage, p->canvas.calls.back().op);
    // The failed load is the last request made, so nothing was loaded after it.
    EXPECT_EQ(p->pictures.requested.back(), "/prog/cwico.jpg");
    // The memo was placed before.
    EXPECT_TRUE(p->result.memo.placed);
    EXPECT_EQ((std::vector<std::string>{"Text"}), p->result.memo.lines);

    // With the panel missing, nothing fixed is drawn at all.
    p = paint(card, {"/prog/affol.jpg"});
    EXPECT_EQ("Cannot open file /prog/affol.jpg", errorText(p->result));
    EXPECT_TRUE(p->pictures.drawn(p->canvas).empty());
    EXPECT_EQ(p->pictures.requested.back(), "/prog/affol.jpg");

    p = paint(card, {"/prog/fast.jpg"});
    EXPECT_EQ("Cannot open file /prog/fast.jpg", errorText(p->result));
    // The panel and the icon are drawn; only the speed symbol, which comes last, fails.
    EXPECT_EQ(2u, p->pictures.drawn(p->canvas).size());
}

} // namespace
} // namespace strakon
