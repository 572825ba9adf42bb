/*
 * Draws the Canvas operations into a QImage that may have more pixels than the canvas has
 * coordinates, through the scale held in toPixels_. Rectangles, single pixels, lines and text
 * backgrounds fill whole blocks of picture pixels through pixelsOf and fillPixels. Shapes, text
 * and pictures use a QPainter with the same scale, which ends before each call returns. pixelAt
 * and floodFill read the picture pixel under a canvas pixel's middle.
 */
#include "qt/qt_canvas.h"

#include "qt/appearance.h"
#include "qt/cp1252.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace strakon {
namespace {

// rgb() is always opaque, as is what pixel() reads from a Format_RGB32 image, so floodFill can
// compare the two directly.
QRgb rgbOf(Color c) { return colorFromStored(c).rgb(); }

QFont qfontOf(const FontSpec& wanted)
{
    QFont font(QString::fromStdString(wanted.face));
    // The height is a pixel size in canvas units, so the painter's scale enlarges the text with
    // the picture; a height of zero or less becomes 1.
    font.setPixelSize(wanted.height > 0 ? wanted.height : 1);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

} // namespace

QImage toQImage(const Image& image)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Pixel (3, 2) of a 10-wide image is at index 2 * 10 + 3 = 23; its top byte is set so that
        // it shows opaque.
        for (int x = 0; x < image.width; ++x)
            row[x] = 0xFF000000u | image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)];
    }
    return out;
}

QtCanvas::QtCanvas(int width, int height, QSize pixels)
    : width_(width), height_(height),
      toPixels_(QTransform::fromScale(double(pixels.width()) / width, double(pixels.height()) / height)),
      scaled_(pixels != QSize(width, height)), image_(pixels, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
}

QRect QtCanvas::pixelsOf(int left, int top, int right, int bottom) const
{
    // The far corner is excluded, so neighbouring canvas pixels tile the picture without gap or
    // overlap. At scale 2, canvas pixel (3, 4) maps to (6, 8)..(8, 10), which is the 2 by 2 block
    // from (6, 8) to (7, 9).
    const QPoint from = toPixels_.map(QPointF(left, top)).toPoint();
    const QPoint to = toPixels_.map(QPointF(right, bottom)).toPoint();
    return QRect(from, to - QPoint(1, 1));
}

QPoint QtCanvas::middleOf(Point p) const
{
    // At scale 2, canvas pixel (3, 4) gives floor(7.0) and floor(9.0), so the result is pixel (7,
    // 9), inside that pixel's block.
    return QPoint(int(std::floor(toPixels_.m11() * (p.x + 0.5))), int(std::floor(toPixels_.m22() * (p.y + 0.5))));
}

void QtCanvas::fillPixels(const QRect& pixels, Color color)
{
    const QRect inside = pixels & image_.rect();
    const QRgb rgb = rgbOf(color);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + inside.left(), row + inside.right() + 1, rgb);
    }
}

void QtCanvas::beginShape(QPainter& painter) const
{
    painter.setTransform(toPixels_);
    if (scaled_) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(0.5, 0.5);
    }
}

void QtCanvas::fillRect(const Rect& r, Color fill) { fillPixels(pixelsOf(r.left, r.top, r.right, r.bottom), fill); }

void QtCanvas::polygon(const std::vector<Point>& points, Color fill, Color outline)
{
    QPolygon poly;
    for (const Point& pt : points)
        poly << QPoint(pt.x, pt.y);
    QPainter p(&image_);
    beginShape(p);
    p.setPen(colorFromStored(outline));
    p.setBrush(colorFromStored(fill));
    p.drawPolygon(poly);
}

void QtCanvas::line(Point a, Point b, Color color)
{
    // Bresenham, stopping before the end point.
    int x = a.x, y = a.y;
    const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    // From (0, 0) to (3, 1): dx is 3, dy is -1 and err starts at 2. The loop sets (0, 0), (1, 0)
    // and (2, 1), then stops on reaching (3, 1). Equal end points draw nothing.
    int err = dx + dy;
    while (x != b.x || y != b.y) {
        pixel({x, y}, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void QtCanvas::pixel(Point p, Color color) { fillPixels(pixelsOf(p.x, p.y, p.x + 1, p.y + 1), color); }

Color QtCanvas::pixelAt(Point p) const
{
    const QPoint at = middleOf(p);
    // A point off the picture reads as black, the colour the picture starts with.
    return image_.valid(at) ? storedColor(QColor(image_.pixel(at))) : colors::Black;
}

void QtCanvas::ellipse(const Rect& r, Color fill, Color outline)
{
    QPainter p(&image_);
    beginShape(p);
    p.setPen(colorFromStored(outline));
    p.setBrush(colorFromStored(fill));
    p.drawEllipse(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
}

void QtCanvas::floodFill(Point start, Color border, Color fill)
{
    // On the picture's pixels: the border's canvas pixels cover whole picture pixels, so it holds
    // the fill at any size as it does unscaled.
    const QRgb stop = rgbOf(border), paint = rgbOf(fill);
    const QPoint first = middleOf(start);
    // A start off the picture, or a fill equal to the border, changes nothing.
    if (!image_.valid(first) || stop == paint)
        return;
    std::vector<QPoint> pending{first};
    while (!pending.empty()) {
        const QPoint q = pending.back();
        pending.pop_back();
        // Skipping pixels already painted is what ends the loop once the region is full;
        // neighbours off the picture are dropped here.
        if (!image_.valid(q) || image_.pixel(q) == stop || image_.pixel(q) == paint)
            continue;
        image_.setPixel(q, paint);
        pending.insert(pending.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
}

int QtCanvas::textWidth(const FontSpec& font, const std::string& text)
{
    return QFontMetrics(qfontOf(font)).horizontalAdvance(fromCp1252(text));
}

int QtCanvas::textHeight(const FontSpec& font, const std::string&) { return QFontMetrics(qfontOf(font)).height(); }

void QtCanvas::text(Point pt, const std::string& text, const FontSpec& font, Color color, Color background)
{
    const QFont f = qfontOf(font);
    const QString s = fromCp1252(text);
    const QFontMetrics m(f);
    const QRect box(pt.x, pt.y, m.horizontalAdvance(s), m.height());
    // The background covers whole picture pixels before the text is drawn over it; TextDontClip
    // keeps glyphs that overhang the measured box.
    fillPixels(pixelsOf(box.left(), box.top(), box.left() + box.width(), box.top() + box.height()), background);
    QPainter p(&image_);
    p.setTransform(toPixels_);
    p.setFont(f);
    p.setPen(colorFromStored(color));
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
}

void QtCanvas::drawImage(Point topLeft, const Image& image)
{
    QPainter p(&image_);
    p.setTransform(toPixels_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(topLeft.x, topLeft.y, image.width, image.height), toQImage(image));
}

void QtCanvas::stretchImage(const Rect& r, const Image& image)
{
    QPainter p(&image_);
    p.setTransform(toPixels_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), toQImage(image));
}

} // namespace strakon
