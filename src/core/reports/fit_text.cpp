/*
 * Fits printed text to a width. It first lowers the surface's font size, then cuts the text.
 * drawCentred puts the caller's font back afterwards.
 */
#include "core/reports/fit_text.h"

#include <algorithm>

namespace strakon {

void shrinkToFit(PrintSurface& s, int width, const std::function<int()>& measure)
{
    PrintFont font = s.font();
    const int smallest = std::min(font.points, kSmallestPrintPoints);
    // measure is called again after each step, because it reads the surface's new font.
    while (measure() > width && font.points > smallest) {
        --font.points;
        s.setFont(font);
    }
}

std::string cutToWidth(PrintSurface& s, const std::string& text, int width)
{
    std::string cut = text;
    // Cuts one byte at a time from the end.
    while (!cut.empty() && s.textWidth(cut) > width)
        cut.pop_back();
    return cut;
}

std::string fitText(PrintSurface& s, const std::string& text, int width)
{
    shrinkToFit(s, width, [&] { return s.textWidth(text); });
    return cutToWidth(s, text, width);
}

void drawCentred(PrintSurface& s, int centre, int y, const std::string& text, int width)
{
    const PrintFont font = s.font();
    const std::string fitted = fitText(s, text, width);
    s.text(centre - s.textWidth(fitted) / 2, y, fitted);
    s.setFont(font);
}

} // namespace strakon
