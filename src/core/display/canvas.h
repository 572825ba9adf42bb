#pragma once

// The drawing surface of the simulated card and the printouts. The program draws with QPainter;
// tests record the calls.

#include <cstdint>
#include <string>
#include <vector>

namespace strakon {

// Colours are 0x00BBGGRR.
using Color = std::uint32_t;
namespace colors {
inline constexpr Color Black = 0x000000, White = 0xFFFFFF, Silver = 0xC0C0C0, Grey = 0x808080, Maroon = 0x000080;
inline constexpr Color Green = 0x008000, Navy = 0x800000, Purple = 0x800080, Olive = 0x008080;
} // namespace colors

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// Right and bottom edges excluded.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

// A font by face name, character height in pixels (without internal leading) and style.
struct FontSpec {
    std::string face;
    int height = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// Decoded pixels, row by row from the top, each 0x00RRGGBB.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return width <= 0 || height <= 0; }
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void fillRect(const Rect& r, Color fill) = 0;
    // Filled with `fill`, outlined with `outline`.
    virtual void polygon(const std::vector<Point>& points, Color fill, Color outline) = 0;
    // A line from a to b; b itself is not painted.
    virtual void line(Point a, Point b, Color color) = 0;
    virtual void pixel(Point p, Color color) = 0;
    virtual Color pixelAt(Point p) const = 0;
    // The ellipse inside r, filled and outlined.
    virtual void ellipse(const Rect& r, Color fill, Color outline) = 0;
    // Fills from p outwards up to pixels of colour `border`.
    virtual void floodFill(Point p, Color border, Color fill) = 0;

    virtual int textWidth(const FontSpec& font, const std::string& text) = 0;
    virtual int textHeight(const FontSpec& font, const std::string& text) = 0;
    // Text with its top-left corner at p, on a background of `background`.
    virtual void text(Point p, const std::string& text, const FontSpec& font, Color color, Color background) = 0;

    virtual void drawImage(Point topLeft, const Image& image) = 0;
    virtual void stretchImage(const Rect& r, const Image& image) = 0;
};

} // namespace strakon
