#include "qt/cp1252.h"

namespace strakon {
namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (they map to themselves).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

} // namespace

char16_t unicodeOf(unsigned char c)
{
    if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] != 0)
        return kHigh[c - 0x80];
    return c;
}

QString fromCp1252(const std::string& bytes)
{
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : bytes)
        *to++ = QChar(unicodeOf(static_cast<unsigned char>(c)));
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

std::string toCp1252(const QString& text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar q : text) {
        const char16_t u = q.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = char(u);
        } else {
            for (int i = 0; i < 32; ++i)
                if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i))
                    byte = char(0x80 + i);
        }
        out.push_back(byte);
    }
    return out;
}

} // namespace strakon
