#pragma once

#include "core/app/folders.h"
#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace strakon {

// Where the main window was when it last closed, kept in "window.mbs" in the program folder as
// one record of 17 bytes: the left, top, width and height of the window's inside in desktop
// coordinates (its size and place when not maximised), each a little-endian 32-bit integer, then
// a byte that is 1 when it was maximised.
inline constexpr char kWindowPlaceFile[] = "window.mbs";

struct ScreenBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ScreenBox&) const = default;
};

struct WindowPlace {
    ScreenBox box;
    bool maximised = false;
    bool operator==(const WindowPlace&) const = default;

    static constexpr std::size_t kSize = 17;
    using Bytes = std::array<std::uint8_t, kSize>;
    // Nothing for a record no window could have left: a size that is not positive or beyond any
    // screen, a maximised byte other than 0 or 1.
    static std::optional<WindowPlace> decode(ConstByteSpan bytes);
    Bytes encode() const;
};

// The place kept last; nothing when there is none or the file is damaged or cannot be read.
std::optional<WindowPlace> readWindowPlace(const Folders& folders);
void writeWindowPlace(const Folders& folders, const WindowPlace& place);

// Where the window opens, given the screens' available areas, the primary screen first. A kept
// place stays on the screen that holds its centre, as large as that screen at most and moved
// inside it; on no screen present, it is centred on the primary screen at that size. Without a
// kept place the window opens at its least size, centred. Never smaller than that.
WindowPlace openingPlace(const std::optional<WindowPlace>& kept, int leastWidth, int leastHeight,
                         const std::vector<ScreenBox>& screens);

} // namespace strakon
