#pragma once

#include "core/app/folders.h"
#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace strakon {

// A 6-byte real: byte 0 the exponent (bias 129, 0 means the value 0), bytes 1..5 a 39-bit fraction
// (byte 1 lowest) with the sign in bit 7 of byte 5. Value = ±(1 + f / 2^39) × 2^(e − 129).
double decodeReal48(const std::uint8_t bytes[6]);
// The nearest 6-byte real. Values too small for it become 0; values too large, infinities and NaN
// throw std::range_error.
std::array<std::uint8_t, 6> encodeReal48(double value);

// One record of the price file: a card name and its median price in the currency unit.
struct PriceRecord {
    static constexpr std::size_t kSize = 108;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::string Name; // string[100]; byte 101 is reserved
    double MedianPrice = 0; // 6-byte real at 102

    static PriceRecord decode(ConstByteSpan bytes);
    Bytes encode() const;

    bool operator==(const PriceRecord&) const = default;
};

inline constexpr char kPriceFile[] = "Median.prc";

enum class PriceLookup { NoFile, NotFound, Found };
struct PriceResult {
    PriceLookup status = PriceLookup::NoFile;
    double price = 0;
};

// Binary search of the price file, sorted by name in index order. A file that cannot be opened is
// NoFile; a record that cannot be read ends the search as NotFound.
PriceResult findPrice(const Folders& folders, const std::string& cardName);

// Rounded half away from zero to two significant digits (12.34 -> 12, 1.25 -> 1.3). A price read
// from the file holds about 11 decimal digits, so the rounding works on that many: a price meant as
// 1.25 rounds up even when its binary value lies just below.
double roundToTwoSignificant(double value);

// The price panel's text; `currency` formats an amount with the system's currency settings. Nothing
// when there is no price file: the panel then keeps its text.
std::optional<std::string> priceText(const PriceResult& result, const std::function<std::string(double)>& currency);

} // namespace strakon
