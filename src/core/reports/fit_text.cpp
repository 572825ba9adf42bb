#include "core/reports/fit_text.h"

#include <algorithm>

namespace strakon {

void shrinkToFit(PrintSurface& s, int width, const std::function<int()>& measure)
{
    PrintFont font = s.font();
    const int smallest = std::min(font.points, kSmallestPrintPoints);
    while (measure() > width && font.points > smallest) {
        --font.points;
        s.setFont(font);
    }
}

std::string cutToWidth(PrintSurface& s, const std::string& text, int width)
{
    std::string cut = text;
    while (!cut.empty() && s.textWidth(cut) > width)
        cut.pop_back();
    return cut;
}

std::string fitText(PrintSurface& s, const std::string& text, int width)
{
    shrinkToFit(s, width, [&] { return s.textWidth(text); });
    return cutToWidth(s, text, width);
}

} // namespace strakon
