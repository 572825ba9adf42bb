#pragma once

// Printed text never leaves its column or the page: text too wide for its room is set smaller,
// down to kSmallestPrintPoints, and what still does not fit is cut at the room's edge. Text that
// fits is left exactly as it was.

#include "core/reports/print_surface.h"

#include <functional>
#include <string>

namespace strakon {

inline constexpr int kSmallestPrintPoints = 6;

// Lowers the current font a point at a time while what `measure` measures is wider than `width`,
// but not below kSmallestPrintPoints (a font already smaller stays as it is).
void shrinkToFit(PrintSurface& surface, int width, const std::function<int()>& measure);
// The longest beginning of `text` that `width` holds in the current font.
std::string cutToWidth(PrintSurface& surface, const std::string& text, int width);
// Both: the text as it is to be drawn in the font the surface is left in.
std::string fitText(PrintSurface& surface, const std::string& text, int width);
// Draws the text centred on `centre`, fitted to `width`; the font is left as it was.
void drawCentred(PrintSurface& surface, int centre, int y, const std::string& text, int width);

} // namespace strakon
