#pragma once

// JPEG pictures: the card art and the fixed pictures of the simulated card.

#include "core/display/canvas.h"
#include "core/io/path.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr int kJpegMaxSide = 16384;
inline constexpr std::int64_t kJpegMaxFileBytes = 64 * 1024 * 1024;

// Decodes a JPEG file into pixels; nothing when the file cannot be read, is larger than
// kJpegMaxFileBytes, is not a JPEG or has a side above kJpegMaxSide. Decoding never prints and
// never ends the program. Data that ends early or is damaged after the header still gives a
// picture: the decoder fills what it could not read, as picture viewers do.
std::optional<Image> decodeJpegFile(const Path& path);
std::optional<Image> decodeJpeg(const std::vector<std::uint8_t>& bytes);

} // namespace strakon
