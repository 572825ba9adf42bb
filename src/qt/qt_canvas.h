#pragma once

#include "core/display/canvas.h"

#include <QImage>
#include <QTransform>

class QPainter;

namespace strakon {

// The drawing surface over a QImage. Drawing is in the canvas's own coordinates; the picture may
// have more pixels (a card shown larger, a screen of more pixels per point). Shapes, text and
// pictures are then drawn at that size, while the operations that must be exact (lines without
// their end point, pixels, flood fill) work on whole canvas pixels, each as many picture pixels
// as it covers. With as many pixels as coordinates, the picture is exact to the pixel.
class QtCanvas : public Canvas {
public:
    QtCanvas(int width, int height) : QtCanvas(width, height, QSize(width, height)) {}
    QtCanvas(int width, int height, QSize pixels);
    const QImage& image() const { return image_; }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void fillRect(const Rect& r, Color fill) override;
    void polygon(const std::vector<Point>& points, Color fill, Color outline) override;
    void line(Point a, Point b, Color color) override;
    void pixel(Point p, Color color) override;
    Color pixelAt(Point p) const override;
    void ellipse(const Rect& r, Color fill, Color outline) override;
    void floodFill(Point p, Color border, Color fill) override;
    int textWidth(const FontSpec& font, const std::string& text) override;
    int textHeight(const FontSpec& font, const std::string& text) override;
    void text(Point p, const std::string& text, const FontSpec& font, Color color, Color background) override;
    void drawImage(Point topLeft, const Image& image) override;
    void stretchImage(const Rect& r, const Image& image) override;

private:
    // The picture's pixels that canvas pixels from (left, top) to (right, bottom), excluded, cover.
    QRect pixelsOf(int left, int top, int right, int bottom) const;
    void fillPixels(const QRect& pixels, Color color);
    // The picture's pixel under the middle of a canvas pixel.
    QPoint middleOf(Point p) const;
    // A painter in the canvas's coordinates. Outlines lie on the canvas pixels as they do
    // unscaled, so larger shapes are drawn smooth and half a canvas pixel inwards.
    void beginShape(QPainter& painter) const;

    int width_, height_;
    QTransform toPixels_;
    bool scaled_;
    QImage image_;
};

// The pixels of an Image as a QImage.
QImage toQImage(const Image& image);

} // namespace strakon
