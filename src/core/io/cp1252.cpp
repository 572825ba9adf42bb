/*
 * Converts between Windows code page 1252 and Unicode, and between CP1252 strings and UTF-8. Bytes
 * 0x80..0x9F go through the kHigh table and every other byte is its own code point; the reverse
 * searches the same table. cp1252FromUtf8 decodes UTF-8 strictly and fails on the first malformed
 * sequence or on a character the code page lacks. foldCp1252 maps upper-case letters to their
 * lower-case bytes.
 */
#include "core/io/cp1252.h"

namespace strakon {
namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (they map to themselves).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Callers in this file pass values below 0x10000, so at most three bytes are written: U+00E9 gives
// 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// The next character of UTF-8 text; nothing for a malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& at)
{
    // at moves past the lead byte first, so the caller's loop always advances.
    const auto lead = static_cast<unsigned char>(s[at++]);
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0;
    // The lead's high bits choose 1 to 3 continuation bytes; 0x80..0xBF and leads from 0xF8 up are
    // refused.
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < more; ++i) {
        if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (static_cast<unsigned char>(s[at++]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), values above
    // 0x10FFFF and surrogates.
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

char16_t unicodeOfCp1252(unsigned char c)
{
    // Undefined slots hold 0 and fall through, so the byte is returned as it is.
    if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] != 0)
        return kHigh[c - 0x80];
    return c;
}

std::optional<unsigned char> cp1252OfUnicode(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == char32_t(0x80 + i)))
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string utf8FromCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        appendUtf8(out, unicodeOfCp1252(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> cp1252FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto c = nextUtf8(utf8, at);
        if (!c)
            return std::nullopt;
        const auto byte = cp1252OfUnicode(*c);
        if (!byte)
            return std::nullopt;
        out.push_back(char(*byte));
    }
    return out;
}

std::string unstorableTextMessage(const std::string& field)
{
    return "     The " + field + " holds characters that cannot be stored.  Use only the letters, digits and signs "
           "of Western European languages.";
}

unsigned char foldCp1252(unsigned char c)
{
    // ASCII A-Z and 0xC0..0xDE move up by 0x20; 0xD7 is left as it is.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    switch (c) {
    case 0x8A: return 0x9A; // Š
    case 0x8C: return 0x9C; // Œ
    case 0x8E: return 0x9E; // Ž
    case 0x9F: return 0xFF; // Ÿ
    default: return c;
    }
}

} // namespace strakon
