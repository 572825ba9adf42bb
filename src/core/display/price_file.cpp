/*
 * Reads and writes the 108-byte records of the price file, whose prices are 6-byte reals, and
 * turns a look-up into the price panel's text. findPrice opens the shipped file and
 * binary-searches it by name, decoding each record it probes. priceText rounds a found price with
 * roundToTwoSignificant and formats it with the caller's currency function. decodeReal48 and
 * encodeReal48 convert between the 6-byte format and double.
 */
#include "core/display/price_file.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace strakon {
namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
// The name takes bytes 0..100 (length byte and 100 characters) and byte 101 is reserved, so the
// price fills 102..107, ending at kSize 108.
constexpr std::size_t kPriceAt = 102;

// The rounding works on this many significant digits, fewer than a 6-byte real holds, so that
// the error of the stored binary value never decides a rounding.
constexpr int kReliableDigits = 11;

// n × 10^exponent, correctly rounded while the power of ten is exact (up to 10^22).
double scaledByTen(std::int64_t n, int exponent)
{
    double power = 1.0;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10.0;
    // A negative exponent divides by an exact power instead of multiplying by an inexact 10^-k:
    // 125 × 10^-2 is 125 / 100, the double nearest 1.25.
    return exponent >= 0 ? double(n) * power : double(n) / power;
}

} // namespace

double decodeReal48(const std::uint8_t bytes[6])
{
    if (bytes[0] == 0)
        return 0.0;
    // The low 7 bits of byte 5 are fraction bits 32..38; bytes 1..4 give bits 0..31, lowest first.
    std::uint64_t fraction = std::uint64_t(bytes[5] & 0x7F) << 32;
    for (int i = 4; i >= 1; --i)
        fraction |= std::uint64_t(bytes[i]) << (8 * (i - 1));
    // Bytes {130, 0, 0, 0, 0, 0} give fraction 0 and magnitude 1 × 2^(130 − 129) = 2.
    const double magnitude = std::ldexp(1.0 + std::ldexp(double(fraction), -kFractionBits), bytes[0] - kBias);
    return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

std::array<std::uint8_t, 6> encodeReal48(double value)
{
    if (!std::isfinite(value))
        throw std::range_error("not a number that a 6-byte real holds");
    std::array<std::uint8_t, 6> out{};
    if (value == 0.0)
        return out;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
    // frexp gives value = m × 2^exponent with m in [0.5, 1); the format's 1.f needs exponent − 1.
    // For 2.0: m = 0.5, exponent 2, biased 130.
    int biased = exponent - 1 + kBias;
    // Rounds the double's 52 fraction bits to 39, with halves away from zero.
    std::uint64_t fraction = std::uint64_t(std::llround(std::ldexp(mantissa * 2.0 - 1.0, kFractionBits)));
    // A fraction that reaches 2^39 means 1.f rounded to 2.0: it becomes 1.0 with the exponent one
    // higher.
    if (fraction >> kFractionBits) { // rounded up to the next power of two
        fraction = 0;
        ++biased;
    }
    // Byte 0 = 0 marks the value 0, so an exponent below the range gives six zero bytes.
    if (biased < 1)
        return out;
    if (biased > 255)
        throw std::range_error("too large for a 6-byte real");
    out[0] = std::uint8_t(biased);
    for (int i = 1; i <= 5; ++i)
        out[i] = std::uint8_t(fraction >> (8 * (i - 1)));
    if (std::signbit(value))
        out[5] |= 0x80;
    return out;
}

PriceRecord PriceRecord::decode(ConstByteSpan b)
{
    PriceRecord r;
    r.Name = getShortString(b, 0, 100);
    r.MedianPrice = decodeReal48(b.data() + kPriceAt);
    return r;
}

PriceRecord::Bytes PriceRecord::encode() const
{
    Bytes bytes{};
    putShortString(bytes, 0, 100, Name);
    // An infinite or oversized price passes encodeReal48's range_error on to the caller.
    const auto real = encodeReal48(MedianPrice);
    std::copy(real.begin(), real.end(), bytes.begin() + kPriceAt);
    return bytes;
}

PriceResult findPrice(const Folders& folders, const std::string& cardName)
{
    std::optional<RecordFile> file;
    std::int64_t count = 0;
    try {
        file.emplace(shippedFile(folders, kPriceFile), PriceRecord::kSize, RecordFile::Mode::Read);
        count = file->count();
    } catch (const FileError&) {
        return {PriceLookup::NoFile};
    }
    std::int64_t low = 0;
    // An empty file gives high = -1, skips the loop and returns NotFound.
    std::int64_t high = count - 1;
    PriceRecord::Bytes buffer;
    while (low <= high) {
        const std::int64_t mid = (low + high) / 2;
        try {
            file->read(mid, buffer);
        } catch (const FileError&) {
            return {PriceLookup::NotFound};
        }
        const PriceRecord record = PriceRecord::decode(buffer);
        const int order = compareIndexOrder(cardName, record.Name);
        if (order == 0)
            return {PriceLookup::Found, record.MedianPrice};
        if (order > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return {PriceLookup::NotFound};
}

double roundToTwoSignificant(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    // "d.dddddddddde±x": locale-free, so the digits sit at fixed places.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                                       kReliableDigits - 1);
    // text[0] and text[2] are the first two significant digits and text[3] the third. 1.25 prints
    // as 1.2500000000e+00: 12, then 13 since text[3] is '5', times 10^-1 gives 1.3. 99.5 becomes
    // 100 × 10^0, so a carry into a third digit is kept.
    std::int64_t digits = (text[0] - '0') * 10 + (text[2] - '0');
    if (text[3] >= '5')
        ++digits;
    const char* e = std::find(text, written.ptr, 'e') + 1;
    int exponent = 0;
    // from_chars does not take a leading '+', so it is skipped.
    std::from_chars(*e == '+' ? e + 1 : e, written.ptr, exponent);
    const double rounded = scaledByTen(digits, exponent - 1);
    return value < 0 ? -rounded : rounded;
}

std::optional<std::string> priceText(const PriceResult& result, const std::function<std::string(double)>& currency)
{
    switch (result.status) {
    case PriceLookup::Found:
        return "Scrye Median Price - " + currency(roundToTwoSignificant(result.price));
    case PriceLookup::NotFound:
        return std::string("No Price Found For This Card");
    case PriceLookup::NoFile:
        break;
    }
    return std::nullopt;
}

} // namespace strakon
