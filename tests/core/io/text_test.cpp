#include "core/io/text.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

TEST(Text, IndexOrderFoldsOnlyAtoZAndComparesUnsignedBytes)
{
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"Atlas", "atlas", 0},
        {"ATLAS AS7-D", "atlas as7-d", 0},
        {"Atlas", "Atlas II", -1},       // a prefix first
        {"Zeus", "apple", 1},            // folded: z after a
        {"Long Range", "Long-Range", -1}, // blank before hyphen
        {"'Lucky'", "2.00e", -1},        // punctuation before digits
        {"_x", "ax", -1},                // '_' (0x5F) before 'a' once folded, though after 'A'
        {"\xC9tude", "etude", 1},        // bytes above 0x7F are not folded and sort last
        {"\xC9", "\xE9", -1},            // nor are accented capitals folded to their small letters
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.order, sign(compareIndexOrder(c.a, c.b))) << c.a << " / " << c.b;
        EXPECT_EQ(-c.order, sign(compareIndexOrder(c.b, c.a))) << c.b << " / " << c.a;
    }
}

TEST(Text, LowerAsciiLeavesOtherBytes)
{
    EXPECT_EQ("man o' war \xC9", lowerAscii("Man O' War \xC9"));
}

TEST(Text, CaselessCompareKeepsAFixedOrderForNamesEqualButForCase)
{
    EXPECT_LT(caselessCompare("apple", "Banana"), 0);
    EXPECT_NE(0, caselessCompare("Atlas", "atlas"));
    EXPECT_EQ(sign(caselessCompare("Atlas", "atlas")), -sign(caselessCompare("atlas", "Atlas")));
}

} // namespace
} // namespace strakon
