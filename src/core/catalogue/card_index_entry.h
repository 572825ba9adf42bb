#pragma once

#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace strakon {

// One entry of the card index "cards.mbd": a card name and the (at most five) sets it is printed
// in, with its record number in each set's file. Slot 1 (index 0 here) is the reference printing.
struct CardIndexEntry {
    static constexpr std::size_t kSize = 376;
    static constexpr int kSlots = 5;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::string Name; // string[100]
    std::array<std::string, kSlots> Sets;           // string[50] each, "" when empty
    std::array<std::int32_t, kSlots> SetRecord{-1, -1, -1, -1, -1};

    static CardIndexEntry decode(ConstByteSpan bytes);
    Bytes encode() const;

    // Moves slots [from, 4) one place later (the last slot is lost) and puts (set, record) at `from`.
    void insertSlot(int from, const std::string& set, std::int32_t record);
    int usedSlots() const;

    bool operator==(const CardIndexEntry&) const = default;
};

} // namespace strakon
