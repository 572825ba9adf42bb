#pragma once

#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace strakon {

// A record of a collection file: a card of one set, or the delineator that opens a set's block
// (then TradeQty is the number of card records that follow).
struct UserSetRecord {
    static constexpr std::size_t kSize = 208;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::string Name;    // string[100]
    std::string SetName; // string[50]
    std::string Rarity;  // string[50]
    bool Collected = false;
    std::int32_t TradeQty = 0;

    static UserSetRecord decode(ConstByteSpan bytes);
    Bytes encode() const;
    bool isDelineator() const;

    bool operator==(const UserSetRecord&) const = default;
};

inline constexpr const char* kSetDelineator = "Set Delineator";

} // namespace strakon
