#pragma once

// The printer as the printed reports see it: one job of pages in device units, drawn with text,
// rectangles and lines in the current font, pen and brush. The program prints through QPainter;
// tests record the calls.

#include <string>

namespace strakon {

struct PrintFont {
    std::string face;
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool operator==(const PrintFont&) const = default;
};

// Solid fills rectangles with white; Clear leaves what is under them.
enum class BrushStyle { Solid, Clear };

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual void setFont(const PrintFont& font) = 0;
    virtual PrintFont font() const = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setBrush(BrushStyle style) = 0;

    // Of the text in the current font.
    virtual int textWidth(const std::string& text) = 0;
    virtual int textHeight(const std::string& text) = 0;

    // Text with its top-left corner at (x, y).
    virtual void text(int x, int y, const std::string& text) = 0;
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;

    virtual void beginJob(const std::string& title) = 0;
    virtual void newPage() = 0;
    virtual void endJob() = 0;
    // Of the current page within the job, from 1.
    virtual int pageNumber() const = 0;
};

// Font helpers for layouts that switch style often.
inline void setFontStyle(PrintSurface& s, bool bold, bool italic)
{
    PrintFont f = s.font();
    f.bold = bold;
    f.italic = italic;
    s.setFont(f);
}

} // namespace strakon
