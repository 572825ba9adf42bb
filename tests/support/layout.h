#pragma once

// Lays out expected record bytes field by field, as the file layouts describe them.

#include <cstdint>
#include <cstring>
#include <string>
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

} // namespace strakon::test
