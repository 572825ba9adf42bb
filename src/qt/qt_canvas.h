#pragma once

#include "core/display/canvas.h"

#include <QImage>

namespace strakon {

// The drawing surface over a QImage: QPainter for shapes and text, direct pixel work for the
// operations that must be exact (lines without their end point, pixels, flood fill).
class QtCanvas : public Canvas {
public:
    QtCanvas(int width, int height);
    const QImage& image() const { return image_; }

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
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
    QImage image_;
};

// The pixels of an Image as a QImage.
QImage toQImage(const Image& image);

} // namespace strakon
