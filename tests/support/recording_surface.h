/*
 * Stands in for a printer in report tests by recording each text, rectangle and line together with
 * the font, pen width, brush and page current when it was drawn. The font, pen width and brush are
 * state kept by the setters and stamped onto every later drawing. Each beginJob opens a new
 * PrintJob; newPage and endJob act on the latest one, so they need a beginJob before them.
 */
#pragma once

// A print surface that records what is drawn. Every character is `points` units wide and every
// text `2 × points` high, so layouts can be worked out by hand.

#include "core/reports/print_surface.h"

#include <string>
#include <vector>

namespace strakon::test {

struct PrintedText {
    int x, y;
    std::string text;
    PrintFont font;
    int page;
};
struct PrintedRect {
    int left, top, right, bottom;
    int penWidth;
    BrushStyle brush;
    int page;
    // Defaulted equality lets tests compare whole recorded rectangles and lines; PrintedText has
    // none.
    bool operator==(const PrintedRect&) const = default;
};
struct PrintedLine {
    int x1, y1, x2, y2;
    int penWidth;
    int page;
    bool operator==(const PrintedLine&) const = default;
};
struct PrintJob {
    std::string title;
    int pages = 1;
    bool ended = false;
};

class RecordingSurface : public PrintSurface {
public:
    RecordingSurface(int width, int height) : width_(width), height_(height) {}

    int pageWidth() const override { return width_; }
    int pageHeight() const override { return height_; }
    void setFont(const PrintFont& font) override { font_ = font; }
    PrintFont font() const override { return font_; }
    void setPenWidth(int width) override { pen_ = width; }
    void setBrush(BrushStyle style) override { brush_ = style; }
    // With a 10-point font, "Zeus" measures 40 wide and, by textHeight, 20 high.
    int textWidth(const std::string& text) override { return int(text.size()) * font_.points; }
    int textHeight(const std::string&) override { return 2 * font_.points; }
    void text(int x, int y, const std::string& text) override { texts.push_back({x, y, text, font_, pageNumber()}); }
    void rectangle(int l, int t, int r, int b) override { rects.push_back({l, t, r, b, pen_, brush_, pageNumber()}); }
    void line(int x1, int y1, int x2, int y2) override { lines.push_back({x1, y1, x2, y2, pen_, pageNumber()}); }
    void beginJob(const std::string& title) override { jobs.push_back({title}); }
    void newPage() override { ++jobs.back().pages; }
    void endJob() override { jobs.back().ended = true; }
    // Drawings made before any job are recorded on page 0; the first page of a job is 1.
    int pageNumber() const override { return jobs.empty() ? 0 : jobs.back().pages; }

    // The first text drawn that equals `s`; null when none.
    const PrintedText* find(const std::string& s) const
    {
        for (const PrintedText& t : texts)
            if (t.text == s)
                return &t;
        return nullptr;
    }

    std::vector<PrintedText> texts;
    std::vector<PrintedRect> rects;
    std::vector<PrintedLine> lines;
    std::vector<PrintJob> jobs;

private:
    int width_, height_;
    PrintFont font_;
    int pen_ = 1;
    BrushStyle brush_ = BrushStyle::Solid;
};

} // namespace strakon::test
