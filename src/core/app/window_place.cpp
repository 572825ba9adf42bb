/*
 * Reads, writes and adjusts the main window's remembered place. decode checks a 17-byte record and
 * encode writes one back. readWindowPlace turns a missing, short or unreadable file into no place,
 * and writeWindowPlace replaces the file with a single record. openingPlace takes what was read
 * plus the screens' areas and clamps the size and position so that the window opens on a screen.
 */
#include "core/app/window_place.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include <algorithm>

namespace strakon {
namespace {

// Larger than any desktop: a size beyond it is no window's.
constexpr std::int32_t kLargestSide = 1 << 16;

// The box is half-open: a point on the right or bottom edge belongs to the next screen, not this
// one.
bool holds(const ScreenBox& screen, int x, int y)
{
    return x >= screen.left && x < screen.left + screen.width && y >= screen.top && y < screen.top + screen.height;
}

// `start` moved so that [start, start + length) lies within [low, low + room), or at `low` when it cannot.
int keptWithin(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

} // namespace

std::optional<WindowPlace> WindowPlace::decode(ConstByteSpan b)
{
    WindowPlace place;
    place.box = {getI32(b, 0), getI32(b, 4), getI32(b, 8), getI32(b, 12)};
    // A zero or negative side is refused, as is any side over 65536.
    const bool sized = place.box.width > 0 && place.box.height > 0 && place.box.width <= kLargestSide
        && place.box.height <= kLargestSide;
    // Negative positions are allowed, for screens left of or above the primary, but only within
    // kLargestSide of the origin.
    const auto near = [](std::int32_t v) { return v >= -kLargestSide && v <= kLargestSide; };
    const bool placed = near(place.box.left) && near(place.box.top);
    // `b` must hold at least kSize bytes, since the maximised byte at 16 is read directly.
    if (!sized || !placed || b[16] > 1)
        return std::nullopt;
    place.maximised = b[16] == 1;
    return place;
}

WindowPlace::Bytes WindowPlace::encode() const
{
    Bytes bytes{};
    ByteSpan b(bytes);
    putI32(b, 0, box.left);
    putI32(b, 4, box.top);
    putI32(b, 8, box.width);
    putI32(b, 12, box.height);
    putBool(b, 16, maximised);
    return bytes;
}

std::optional<WindowPlace> readWindowPlace(const Folders& folders)
{
    const Path path = folders.program / kWindowPlaceFile;
    try {
        if (!fileExists(path))
            return std::nullopt;
        const RecordFile file(path, WindowPlace::kSize, RecordFile::Mode::Read);
        if (file.count() < 1)
            return std::nullopt;
        WindowPlace::Bytes record;
        file.read(0, record);
        return WindowPlace::decode(record);
    } catch (const FileError&) {
        return std::nullopt; // the window only opens where it did the first time
    }
}

void writeWindowPlace(const Folders& folders, const WindowPlace& place)
{
    replaceWithRecord(folders.program / kWindowPlaceFile, place);
}

WindowPlace openingPlace(const std::optional<WindowPlace>& kept, int leastWidth, int leastHeight,
                         const std::vector<ScreenBox>& screens)
{
    // With no kept place the box starts at the origin. The search below then never finds a home,
    // so the origin is always replaced by centring.
    WindowPlace place = kept.value_or(WindowPlace{{0, 0, leastWidth, leastHeight}, false});
    if (screens.empty())
        return place;
    ScreenBox& box = place.box;
    const auto home = std::find_if(screens.begin(), screens.end(), [&](const ScreenBox& screen) {
        // `kept &&` makes the search fail when nothing was kept. Example: box 100,50 of 800 by 600
        // has its centre at 500,350.
        return kept && holds(screen, box.left + box.width / 2, box.top + box.height / 2);
    });
    const ScreenBox& screen = home == screens.end() ? screens.front() : *home;
    // The least size wins over the screen. Example: width 2500, screen 1920, least 800 gives 1920,
    // but least 2000 would give 2000.
    box.width = std::max(leastWidth, std::min(box.width, screen.width));
    box.height = std::max(leastHeight, std::min(box.height, screen.height));
    if (home == screens.end()) {
        // Example: screen left 0, width 1920, box 800 gives left 560. A box wider than the screen
        // starts left of it.
        box.left = screen.left + (screen.width - box.width) / 2;
        box.top = screen.top + (screen.height - box.height) / 2;
    } else {
        box.left = keptWithin(box.left, box.width, screen.left, screen.width);
        box.top = keptWithin(box.top, box.height, screen.top, screen.height);
    }
    return place;
}

} // namespace strakon
