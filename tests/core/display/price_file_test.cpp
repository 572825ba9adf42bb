/*
 * Checks the six-byte real that prices are stored in, the two-significant-digit rounding used to
 * show a price, the fixed 108-byte price record, and the case-ignoring search of a price file.
 * Encoding and decoding are checked both ways on exact bytes, including the carry, underflow and
 * range limits of encoding. The search fixture writes records with RecordFile into a fresh program
 * folder and looks names up with findPrice. priceText turns the lookup result into the panel's
 * text, or into no text when there is no file.
 */
#include "core/display/price_file.h"

#include "core/io/record_file.h"
#include "core/io/text.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace strakon {
namespace {

using test::ProgramFolder;
using Real48 = std::array<std::uint8_t, 6>;

// A 6-byte real from its parts: exponent byte, the 39-bit fraction from byte 1 (lowest) on, and
// the sign in bit 7 of byte 5.
Real48 real48(std::uint8_t exponent, std::uint64_t fraction, bool negative = false)
{
    // Byte 0 takes the exponent and the other five start at zero, so below only the fraction and
    // the sign are filled in.
    Real48 r{exponent};
    // Byte i takes fraction bits 8(i-1) to 8i-1: for 1 << 37 only byte 5 gets a bit, giving 0x20.
    for (int i = 1; i <= 5; ++i)
        r[i] = std::uint8_t(fraction >> (8 * (i - 1)));
    // A 39-bit fraction uses only bits 0 to 6 of byte 5, so the sign bit never overlaps it.
    if (negative)
        r[5] |= 0x80;
    return r;
}

// Folds only a to z, as lowerAscii does, so every ASCII name can be searched for in both
// spellings.
std::string upperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

// The minus sign goes before the dollar sign: -3.5 gives "-$3.50" and 12 gives "$12.00".
std::string dollars(double amount)
{
    char text[40];
    std::snprintf(text, sizeof text, "%s$%.2f", amount < 0 ? "-" : "", std::fabs(amount));
    return text;
}

TEST(PriceFile, SixByteRealsDecodeAndShowRoundedToTwoDigits)
{
    const struct {
        Real48 bytes;
        double value;
        const char* shown;
    } cases[] = {
        // 12.34 = 1.5425 × 2^3: the fraction 0.5425 × 2^39, rounded.
        {real48(129 + 3, 0x4570A3D70AULL), 12.34, "$12.00"},
        {real48(129, 1ULL << 37), 1.25, "$1.30"},      // 1.25 × 2^0
        {real48(129 - 1, 1ULL << 38), 0.75, "$0.75"},  // 1.5 × 2^-1
        {real48(0, 0), 0.0, "$0.00"},
        {real48(129 + 1, 3ULL << 37, true), -3.5, "-$3.50"}, // -1.75 × 2^1
    };
    // The shown text comes from the rounded value, not the stored one: 12.34 shows as $12.00 and
    // 1.25 as $1.30.
    for (const auto& c : cases) {
        const double decoded = decodeReal48(c.bytes.data());
        EXPECT_NEAR(decoded, c.value, 1e-10) << c.value;
        // Encoding must give back the exact bytes, so the last bit of 12.34's rounded fraction
        // must match the case.
        EXPECT_EQ(encodeReal48(c.value), c.bytes) << c.value;
        // Every found price gets the same fixed label in front of the formatted amount.
        EXPECT_EQ(priceText({PriceLookup::Found, decoded}, dollars), std::string("Scrye Median Price - ") + c.shown);
    }
    // Exponent 0 is zero, whatever the other bytes hold.
    EXPECT_EQ(decodeReal48(Real48{0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}.data()), 0.0);
}

TEST(PriceFile, EncodingKeepsEveryCentPriceAndItsRounding)
{
    // Every whole-cent price from $0.01 to $1000.00.
    for (int cents = 1; cents <= 100000; ++cents) {
        const double price = cents / 100.0;
        const double stored = decodeReal48(encodeReal48(price).data());
        // The tolerance is one unit in the last place of the 39-bit fraction, relative to the
        // price.
        ASSERT_NEAR(stored, price, price * 0x1p-39) << price;
        // The stored value may lie just below a half (0.345 -> 0.34499999999996...): still rounds up.
        ASSERT_EQ(roundToTwoSignificant(stored), roundToTwoSignificant(price)) << price;
    }
}

TEST(PriceFile, EncodingLimits)
{
    // A fraction that rounds up to 2^39 carries into the exponent.
    EXPECT_EQ(encodeReal48(std::nextafter(2.0, 0.0)), real48(129 + 1, 0));
    // 1e-60 is about 2^-199, so its exponent byte would be 129 - 199, which is below 1; it becomes
    // all zero bytes instead of throwing.
    EXPECT_EQ(encodeReal48(1e-60), real48(0, 0)); // below the smallest exponent
    // Negative zero loses its sign and encodes like plain zero.
    EXPECT_EQ(encodeReal48(-0.0), real48(0, 0));
    // 1e60 is about 2^199 and would need an exponent byte of 328, which is more than one byte
    // holds.
    EXPECT_THROW(encodeReal48(1e60), std::range_error);
    // NaN and infinity throw the same error as overflow.
    EXPECT_THROW(encodeReal48(std::numeric_limits<double>::quiet_NaN()), std::range_error);
    EXPECT_THROW(encodeReal48(std::numeric_limits<double>::infinity()), std::range_error);
}

TEST(PriceFile, RoundsToTwoSignificantDigitsHalfAwayFromZero)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {12.34, 12},  {1.25, 1.3},   {0.75, 0.75},   {0, 0},         {-3.5, -3.5},     {-1.25, -1.3},
        {1.24, 1.2},  {9.96, 10},    {99.5, 100},    {0.0345, 0.035}, {1234.5, 1200},  {0.1, 0.1},
        {40, 40},     {1.2499999999996, 1.3}, // noise below the digits a stored price holds
    };
    // Half rounds away from zero at two significant digits: 1.25 gives 1.3, -1.25 gives -1.3, 99.5
    // gives 100 and 1234.5 gives 1200.
    for (const auto& c : cases)
        EXPECT_EQ(roundToTwoSignificant(c.value), c.rounded) << c.value;
}

TEST(PriceFileRecord, EncodesToTheFixedLayout)
{
    const PriceRecord record{"Atlas", 1.25};
    // Layout of the 108 bytes: a length byte, the name from byte 1, byte 101, then the price's six
    // bytes at 102 to 107. Unused bytes encode as zero.
    std::vector<std::uint8_t> expected(108, 0);
    expected[0] = 5;
    std::memcpy(expected.data() + 1, "Atlas", 5);
    expected[102] = 129;  // exponent of 1.25
    // Fraction 2^37 sits in the fraction's fifth byte, which is record byte 102 + 5.
    expected[107] = 0x20; // fraction 2^37: bit 5 of the fraction's fifth byte
    const auto bytes = record.encode();
    EXPECT_EQ(expected, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

    // Bytes after the name's length and the reserved byte are not read.
    expected[6] = 'x';
    expected[101] = 0xEE;
    EXPECT_EQ(PriceRecord::decode(expected), record);
}

// Writes a price file into a fresh program folder and looks names up through that folder's paths.
class PriceFileSearch : public ::testing::Test {
protected:
    void writePrices(const std::vector<PriceRecord>& records)
    {
        // Create mode starts the file with no records, so writePrices({}) leaves an empty price
        // file.
        RecordFile file(dir.programFile(kPriceFile), PriceRecord::kSize, RecordFile::Mode::Create);
        for (const PriceRecord& r : records)
            file.append(r.encode());
    }
    PriceResult find(const std::string& name) { return findPrice(dir.folders(), name); }

    ProgramFolder dir;
};

TEST_F(PriceFileSearch, FindsEveryNameIgnoringCase)
{
    // Index order: lower-cased, so "banshee" sorts between "Atlas" and "Cyclops" and the
    // apostrophe before letters.
    const std::vector<PriceRecord> records{{"'Lucky' Sven Harkin", 3}, {"Atlas", 12.34}, {"banshee", 0.75},
                                           {"Cyclops", 1.25}, {"Daishi", 40}, {"Zeus", 0.1}};
    writePrices(records);
    for (const PriceRecord& r : records) {
        // Each name is looked up as written, in all lower case and in all upper case. A record
        // stored in lower case, such as "banshee", must still be found in upper case.
        for (const std::string& name : {r.Name, lowerAscii(r.Name), upperAscii(r.Name)}) {
            const PriceResult result = find(name);
            ASSERT_EQ(result.status, PriceLookup::Found) << name;
            EXPECT_NEAR(result.price, r.MedianPrice, 1e-10) << name;
        }
    }
    // The misses are a name before the first record, a prefix of a stored name, a name one
    // character longer, one that falls between records, one after the last record, and the empty
    // name.
    for (const char* name : {"Aardvark", "Atla", "Atlas2", "Blackjack", "Zzz", ""})
        EXPECT_EQ(find(name).status, PriceLookup::NotFound) << name;
    // A miss shows a fixed text, not no text.
    EXPECT_EQ(priceText(find("Blackjack"), dollars), "No Price Found For This Card");
}

TEST_F(PriceFileSearch, MissingOrEmptyFile)
{
    // When there is no price file at all the status is NoFile, which is kept apart from a name
    // missing from the file.
    EXPECT_EQ(find("Atlas").status, PriceLookup::NoFile);
    EXPECT_EQ(priceText(find("Atlas"), dollars), std::nullopt) << "the panel keeps its text";
    writePrices({});
    // A file that exists but has no records gives NotFound, not NoFile.
    EXPECT_EQ(find("Atlas").status, PriceLookup::NotFound);
}

} // namespace
} // namespace strakon
