/*
 * Converts between the preferences' stored forms and Qt's: colours packed as 0x00BBGGRR, fonts as
 * a name, point size and style bits, and family names without a foundry suffix. It also registers
 * substitute faces, stamps reports with the system's date, time and currency formats, and loads
 * pictures, throwing PictureError on failure.
 */
#include "qt/appearance.h"

#include "core/io/file_system.h"
#include "qt/cp1252.h"
#include "qt/paths.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QImageReader>
#include <QDate>
#include <QLocale>
#include <QTime>

namespace strakon {

// Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
QColor colorFromStored(std::uint32_t v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }

std::uint32_t storedColor(const QColor& c)
{
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

// Stored 0x00336699 gives "#996633", in upper case.
QString colorText(std::uint32_t value) { return colorFromStored(value).name(QColor::HexRgb).toUpper(); }

QFont fontOf(const TextKindFont& kind)
{
    QFont font(fromCp1252(kind.name));
    // A size of zero or less keeps QFont's default point size.
    if (kind.size > 0)
        font.setPointSize(kind.size);
    font.setBold(kind.style & 1);
    font.setItalic(kind.style & 2);
    font.setUnderline(kind.style & 4);
    font.setStrikeOut(kind.style & 8);
    return font;
}

std::uint8_t styleBitsOf(const QFont& font)
{
    return std::uint8_t((font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0)
                        | (font.strikeOut() ? 8 : 0));
}

QFont fontAsDrawn(const QFont& font)
{
    // QFontInfo reports the face actually matched, so family, size, style name, weight and slant
    // come from it. Underline and strike-out are kept from the request.
    const QFontInfo drawn(font);
    QFont shown(drawn.family(), drawn.pointSize());
    shown.setStyleName(drawn.styleName()); // the font dialog picks the style by this name
    shown.setBold(drawn.bold());
    shown.setItalic(drawn.italic());
    shown.setUnderline(font.underline());
    shown.setStrikeOut(font.strikeOut());
    return shown;
}

QString storedFamily(const QString& family)
{
    // Only a bracketed group at the very end is removed, together with any spaces before it.
    static const QRegularExpression foundry(R"(\s*\[[^\]]*\]$)");
    return QString(family).remove(foundry);
}

bool sameFace(const QFont& a, const QFont& b)
{
    // Comparing through storedFamily lets a family read back with a foundry suffix match the
    // stored name without one.
    return storedFamily(a.family()) == storedFamily(b.family()) && a.pointSize() == b.pointSize()
        && styleBitsOf(a) == styleBitsOf(b);
}

void registerFontSubstitutions()
{
    const struct {
        const char* face;
        const char* substitute;
    } faces[] = {
        {"Univers", "Liberation Sans"},
        {"Univers Condensed", "Liberation Sans Narrow"},
        {"MS Serif", "Liberation Serif"},
        {"Bookman Old Style", "Liberation Serif"},
        {"Lucida Sans", "Liberation Sans"},
        {"Lucida Handwriting", "Liberation Serif"},
        {"Arial Narrow", "Liberation Sans Narrow"},
    };
    // QFont substitutions are process-wide, so every later font naming one of these faces is
    // affected.
    for (const auto& f : faces)
        QFont::insertSubstitution(f.face, f.substitute);
}

ReportStamp reportStampNow()
{
    const QLocale locale = QLocale::system();
    // Both strings pass through toCp1252, so any character outside the code page becomes '?'.
    return {toCp1252(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
            toCp1252(locale.toString(QTime::currentTime(), QLocale::LongFormat))};
}

std::string currencyText(double amount) { return toCp1252(QLocale::system().toCurrencyString(amount, QString(), 2)); }

QImage loadPicture(const Path& path)
{
    // The file is located through findFile, and its extension is checked, ignoring case, before
    // anything is read.
    const QString file = shownPath(findFile(path.folder(), path.fileName()));
    const QString suffix = QFileInfo(file).suffix().toLower();
    static const QStringList known = {"bmp", "jpg", "jpeg", "gif", "ico", "png"};
    if (!known.contains(suffix))
        throw PictureError("Unknown picture file extension (." + QFileInfo(file).suffix().toStdString() + ")");
    QImageReader reader(file);
    QImage image = reader.read();
    // A failed read gives a null image rather than an exception, so this check turns it into a
    // PictureError.
    if (image.isNull())
        throw PictureError("Cannot open file " + path.native());
    return image;
}

QImage loadWallpaper(const Folders& folders, const std::string& wallpaper)
{
    return loadPicture(shippedFile(folders, Path::fromText(wallpaper)));
}

} // namespace strakon
