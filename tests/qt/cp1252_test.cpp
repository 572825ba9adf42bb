/*
 * Checks the conversion between single-byte cp1252 text and QString: each byte decodes to exactly
 * one UTF-16 unit, every byte from 1 to 255 survives a round trip, and characters with no byte
 * come back as '?'.
 */
#include "qt/cp1252.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

TEST(Cp1252, BytesBecomeTheirCharacters)
{
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x92, 0x2019},
        {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        // The trailing 'x' checks that the byte yields one character and that decoding goes on
        // correctly after it.
        const QString text = fromCp1252(std::string(1, char(c.byte)) + "x");
        ASSERT_EQ(2, text.size());
        EXPECT_EQ(c.unicode, text.at(0).unicode()) << int(c.byte);
        EXPECT_EQ(u'x', text.at(1).unicode());
    }
}

TEST(Cp1252, EveryByteComesBackAndOtherCharactersBecomeQuestionMarks)
{
    std::string all;
    // Starting at 1 gives a 255-byte string holding bytes 1 to 255.
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    EXPECT_EQ(all, toCp1252(fromCp1252(all)));
    EXPECT_EQ("a?b", toCp1252(QString::fromUtf8("a\u2192b")));

    const std::vector<std::string> lines{"Zeus", "Caf\xe9"};
    const QStringList texts = fromCp1252(lines);
    ASSERT_EQ(2, texts.size());
    EXPECT_EQ(QString::fromUtf8("Café"), texts.at(1));
}

} // namespace
} // namespace strakon
