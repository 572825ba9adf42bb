#pragma once

#include "core/app/folders.h"
#include "core/app/settings_record.h"
#include "core/reports/html_page.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>

namespace strakon {

// Colours are stored as 0x00BBGGRR.
QColor colorFromStored(std::uint32_t value);
std::uint32_t storedColor(const QColor& color);
// "#RRGGBB", as the swatches and HTML pages write colours.
QString colorText(std::uint32_t value);

// The font of a text kind: name, size in points and the style bits.
QFont fontOf(const TextKindFont& kind);
// Style bits of a font: 1 bold, 2 italic, 4 underline, 8 strike-out.
std::uint8_t styleBitsOf(const QFont& font);
// The font as this system draws it: a face that is not installed becomes the face that stands
// in for it, with the style that face draws.
QFont fontAsDrawn(const QFont& font);
// A family name as the preferences keep it: without the foundry some systems add ("C059 [UKWN]").
QString storedFamily(const QString& family);
// Same family (foundry aside), size and style bits.
bool sameFace(const QFont& a, const QFont& b);

// Faces the program names that no free font provides are mapped once, at start, to installed
// faces of the same width.
void registerFontSubstitutions();

// Today's date and the time now, in the system's short date and long time formats.
ReportStamp reportStampNow();

// An amount of money in the system's currency format, with two decimals.
std::string currencyText(double amount);

// A picture that cannot be loaded, with the loader's own message (in UTF-8: it names the file).
struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Loads a .bmp, .jpg, .jpeg, .gif, .ico or .png picture, its name matched whatever its case.
QImage loadPicture(const Path& path);
// The wallpaper of the preferences, a shipped picture named by its file name.
QImage loadWallpaper(const Folders& folders, const std::string& wallpaper);

} // namespace strakon
