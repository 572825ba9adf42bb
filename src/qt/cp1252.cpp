/*
 * Converts between the program's Windows-1252 bytes and Qt strings, one UTF-16 unit per byte,
 * through the core's per-character mapping.
 */
#include "qt/cp1252.h"

#include "core/io/cp1252.h"

namespace strakon {

QString fromCp1252(const std::string& bytes)
{
    // Each byte maps to exactly one UTF-16 unit, so the output is sized up front and filled in
    // place.
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : bytes)
        *to++ = QChar(unicodeOfCp1252(static_cast<unsigned char>(c)));
    return out;
}

QStringList fromCp1252(const std::vector<std::string>& lines)
{
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const std::string& line : lines)
        out.append(fromCp1252(line));
    return out;
}

std::optional<std::string> cp1252Of(const QString& text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar q : text) {
        const auto byte = cp1252OfUnicode(q.unicode());
        // The first unmappable character ends the conversion with nothing; partial text is never
        // returned.
        if (!byte)
            return std::nullopt;
        out.push_back(char(*byte));
    }
    return out;
}

std::string toCp1252(const QString& text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar q : text)
        out.push_back(char(cp1252OfUnicode(q.unicode()).value_or('?')));
    return out;
}

} // namespace strakon
