#pragma once

// Lays out expected record bytes field by field, as the file layouts describe them.

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace strakon::test {

// A short string: its length byte at `at`, the characters after it.
inline void layText(std::vector<std::uint8_t>& b, std::size_t at, const std::string& s)
{
    b[at] = std::uint8_t(s.size());
    std::memcpy(b.data() + at + 1, s.data(), s.size());
}

// A 32-bit little-endian integer.
inline void lay32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// The (set name, record) slots of an index entry, from the first.
using IndexSlots = std::vector<std::pair<std::string, std::int32_t>>;

// One card index record: name at 0, set names at 101 + 51 i, records at 356 + 4 i (-1 when unused).
inline std::vector<std::uint8_t> indexRecord(const std::string& name, const IndexSlots& slots)
{
    std::vector<std::uint8_t> r(376, 0);
    layText(r, 0, name);
    for (std::size_t i = 0; i < 5; ++i) {
        if (i < slots.size())
            layText(r, 101 + 51 * i, slots[i].first);
        lay32(r, 356 + 4 * i, std::uint32_t(i < slots.size() ? slots[i].second : -1));
    }
    return r;
}

} // namespace strakon::test
