#pragma once

// Little-endian fields and short strings inside fixed-size records.
// A short string of at most N characters takes N+1 bytes: a length byte, then the characters.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace strakon {

using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

inline std::uint32_t getU32(ConstByteSpan b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16
        | std::uint32_t(b[at + 3]) << 24;
}

inline std::int32_t getI32(ConstByteSpan b, std::size_t at) { return std::int32_t(getU32(b, at)); }

inline void putU32(ByteSpan b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (8 * i));
}

inline void putI32(ByteSpan b, std::size_t at, std::int32_t v) { putU32(b, at, std::uint32_t(v)); }

// A length byte above the field's size is capped: a damaged record never reads past its field.
inline std::string_view shortStringView(ConstByteSpan b, std::size_t at, std::size_t maxLen)
{
    std::size_t len = b[at];
    if (len > maxLen)
        len = maxLen;
    return std::string_view(reinterpret_cast<const char*>(b.data() + at + 1), len);
}
inline std::string getShortString(ConstByteSpan b, std::size_t at, std::size_t maxLen)
{
    return std::string(shortStringView(b, at, maxLen));
}

// Texts longer than the field are cut; the unused bytes are written as zeros.
inline void putShortString(ByteSpan b, std::size_t at, std::size_t maxLen, const std::string& s)
{
    const std::size_t len = s.size() < maxLen ? s.size() : maxLen;
    b[at] = std::uint8_t(len);
    const ByteSpan field = b.subspan(at + 1, maxLen);
    std::memcpy(field.data(), s.data(), len);
    std::memset(field.data() + len, 0, maxLen - len);
}

inline char getChar(ConstByteSpan b, std::size_t at) { return char(b[at]); }
inline void putChar(ByteSpan b, std::size_t at, char c) { b[at] = std::uint8_t(c); }
inline bool getBool(ConstByteSpan b, std::size_t at) { return b[at] != 0; }
inline void putBool(ByteSpan b, std::size_t at, bool v) { b[at] = v ? 1 : 0; }

} // namespace strakon
