/*
 * Checks the little-endian integer helpers and the short string helpers, which write a length byte
 * and then at most a given number of text bytes at an offset in a byte array.
 */
#include "core/io/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace strakon {
namespace {

TEST(Bytes, IntegersAreLittleEndian)
{
    std::array<std::uint8_t, 8> b{};
    putI32(b, 0, -1);
    putU32(b, 4, 0x00C0FFEE);
    // -1 fills four 0xFF bytes, and 0x00C0FFEE is stored lowest byte first as EE FF C0 00.
    EXPECT_EQ((std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xEE, 0xFF, 0xC0, 0x00}), b);
    EXPECT_EQ(-1, getI32(b, 0));
    EXPECT_EQ(0x00C0FFEEu, getU32(b, 4));
}

TEST(Bytes, ShortStringIsLengthThenTextThenZeros)
{
    std::array<std::uint8_t, 6> b;
    b.fill(0xAA);
    putShortString(b, 0, 5, "abc");
    // The field's bytes after the text were 0xAA beforehand and are zeroed up to the capacity of
    // 5.
    EXPECT_EQ((std::array<std::uint8_t, 6>{3, 'a', 'b', 'c', 0, 0}), b);
    EXPECT_EQ("abc", getShortString(b, 0, 5));
}

TEST(Bytes, ShortStringTooLongIsCut)
{
    std::array<std::uint8_t, 4> b{};
    putShortString(b, 0, 3, "abcdef");
    // Only three characters fit a capacity of 3, and the length byte says 3.
    EXPECT_EQ((std::array<std::uint8_t, 4>{3, 'a', 'b', 'c'}), b);
}

TEST(Bytes, DamagedLengthByteNeverReadsPastTheField)
{
    const std::array<std::uint8_t, 5> b{200, 'x', 'y', 'z', 'q'};
    // A length of 200 is clamped to the capacity of 3, so 'q' is never read.
    EXPECT_EQ("xyz", getShortString(b, 0, 3));
}

TEST(Bytes, TextAfterTheLengthIsNotSignificant)
{
    const std::array<std::uint8_t, 5> b{1, 'x', 'y', 'z', 'q'};
    EXPECT_EQ("x", getShortString(b, 0, 4));
}

} // namespace
} // namespace strakon
