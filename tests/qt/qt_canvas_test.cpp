#include "qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace strakon {
namespace {

using namespace colors;

// The exact operations, as the card uses them: a filled box whose silver is recoloured where
// pixelAt finds it, lines without their end points, single pixels, and a flood fill inside a rim
// closed only by corners.
void paintScene(QtCanvas& c)
{
    c.fillRect({2, 1, 9, 4}, Silver);
    c.pixel({4, 2}, White);
    for (int y = 1; y <= 3; ++y)
        for (int x = 2; x <= 8; ++x)
            if (c.pixelAt({x, y}) == Silver)
                c.pixel({x, y}, Green);
    c.line({0, 15}, {19, 15}, Grey);
    c.line({12, 2}, {12, 9}, White);
    c.line({14, 1}, {19, 6}, Maroon);
    for (Point p : {Point{6, 7}, Point{7, 8}, Point{8, 9}, Point{9, 10}, Point{8, 11}, Point{7, 12}, Point{6, 13},
                    Point{5, 12}, Point{4, 11}, Point{3, 10}, Point{4, 9}, Point{5, 8}})
        c.pixel(p, Maroon);
    c.floodFill({6, 10}, Maroon, White);
    c.pixel({0, 14}, White);
    c.pixel({19, 14}, White);
}

// What the scene leaves on each canvas pixel: . black, g green, w white, m maroon, r grey.
const char* const kScene[16] = {
    "....................", "..ggggggg.....m.....", "..ggwgggg...w..m....", "..ggggggg...w...m...",
    "............w....m..", "............w.....m.", "............w.......", "......m.....w.......",
    ".....mwm....w.......", "....mwwwm...........", "...mwwwwwm..........", "....mwwwm...........",
    ".....mwm............", "......m.............", "w..................w", "rrrrrrrrrrrrrrrrrrr.",
};

QRgb rgbOf(char letter)
{
    static const std::map<char, QRgb> rgb = {{'.', qRgb(0, 0, 0)},     {'g', qRgb(0, 128, 0)},
                                             {'w', qRgb(255, 255, 255)}, {'m', qRgb(128, 0, 0)},
                                             {'r', qRgb(128, 128, 128)}};
    return rgb.at(letter) & 0xFFFFFF;
}

// The canvas pixel whose picture pixels include `pixel`, along one axis.
int canvasPixelOf(int pixel, double scale)
{
    int at = 0;
    while (std::lround((at + 1) * scale) <= pixel)
        ++at;
    return at;
}

TEST(QtCanvas, ExactOperationsCoverTheSameCanvasPixelsAtAnyScale)
{
    for (double scale : {1.0, 1.5, 2.0, 2.5, 3.0}) {
        const QSize pixels(int(std::lround(20 * scale)), int(std::lround(16 * scale)));
        QtCanvas canvas(20, 16, pixels);
        paintScene(canvas);
        ASSERT_EQ(pixels, canvas.image().size());
        EXPECT_EQ(20, canvas.width());
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) {
                const char expected = kScene[canvasPixelOf(y, scale)][canvasPixelOf(x, scale)];
                ASSERT_EQ(rgbOf(expected), canvas.image().pixel(x, y) & 0xFFFFFF)
                    << "scale " << scale << " at " << x << ", " << y;
            }
        EXPECT_EQ(Black, canvas.pixelAt({-1, 0}));
        EXPECT_EQ(Black, canvas.pixelAt({20, 15}));
        EXPECT_EQ(Grey, canvas.pixelAt({18, 15}));
    }
}

} // namespace
} // namespace strakon
