/*
 * Tests that a window's position, size and maximised flag round-trip through the 17-byte program
 * file "window.mbs". They also check that damaged records read back as no place, and that
 * openingPlace fits a kept place, or none, onto the screens present. Every test works in a fresh
 * ProgramFolder, and placeRecord builds the exact bytes a written record is compared against.
 */
#include "core/app/window_place.h"

#include "support/layout.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

// Lays left, top, width and height as 32-bit values at offsets 0, 4, 8 and 12, with the maximised
// byte at 16. Negative coordinates go in through their uint32 bit pattern, so -1200 keeps its
// two's-complement bits.
std::vector<std::uint8_t> placeRecord(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                                      std::uint8_t maximised)
{
    std::vector<std::uint8_t> r(17, 0);
    test::lay32(r, 0, std::uint32_t(left));
    test::lay32(r, 4, std::uint32_t(top));
    test::lay32(r, 8, std::uint32_t(width));
    test::lay32(r, 12, std::uint32_t(height));
    r[16] = maximised;
    return r;
}

TEST(WindowPlace, KeptAsOneRecordOfSeventeenBytes)
{
    test::ProgramFolder dir;
    // Before anything is written there is no file, and that reads as no place rather than an
    // error.
    EXPECT_EQ(std::nullopt, readWindowPlace(dir.folders()));

    const WindowPlace place{{-1200, 40, 900, 700}, true}; // on a screen left of the primary one
    writeWindowPlace(dir.folders(), place);
    EXPECT_EQ(placeRecord(-1200, 40, 900, 700, 1), dir.readBytes(dir.programFile("window.mbs")));
    EXPECT_EQ(place, readWindowPlace(dir.folders()));

    // A second write replaces the first record in place, since the whole file still compares equal
    // to one 17-byte record.
    writeWindowPlace(dir.folders(), {{10, 20, 632, 443}, false});
    EXPECT_EQ(placeRecord(10, 20, 632, 443, 0), dir.readBytes(dir.programFile("window.mbs")));
}

TEST(WindowPlace, DamagedFilesAreNoPlace)
{
    // The fifth case is INT32_MIN, written as -2147483647 - 1 because the literal 2147483648 does
    // not fit an int.
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {},
        std::vector<std::uint8_t>(16, 1),        // shorter than a record
        placeRecord(10, 20, 0, 443, 0),          // no width
        placeRecord(10, 20, 632, -443, 0),       // negative height
        placeRecord(10, 20, 70000, 443, 0),      // wider than any desktop
        placeRecord(-2147483647 - 1, 20, 632, 443, 0),
        placeRecord(10, 20, 632, 443, 2),        // maximised neither yes nor no
    };
    for (const auto& bytes : damaged) {
        test::ProgramFolder dir;
        dir.writeBytes(dir.programFile("window.mbs"), bytes);
        EXPECT_EQ(std::nullopt, readWindowPlace(dir.folders())) << bytes.size();
    }

    // Bytes after the record are no record and change nothing.
    test::ProgramFolder dir;
    // Three 0xFF bytes follow the 17-byte record, and reading still yields exactly the first
    // record.
    auto longer = placeRecord(10, 20, 700, 500, 0);
    longer.resize(20, 0xFF);
    dir.writeBytes(dir.programFile("window.mbs"), longer);
    EXPECT_EQ((WindowPlace{{10, 20, 700, 500}, false}), readWindowPlace(dir.folders()));
}

// Expected places follow from the numbers: nothing kept centres the 632 x 443 minimum on the
// primary screen, (1920-632)/2 = 644 and (1040-443)/2 = 298. A place on a vanished screen is
// centred the same way, (1920-800)/2 = 560. One partly off screen is pushed back so its right and
// bottom edges meet 1920 and 1040 (1120+800, 440+600).
TEST(WindowPlace, OpensOnTheScreensPresent)
{
    // A primary screen and one to its right; the window is at least 632 x 443.
    const std::vector<ScreenBox> screens = {{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
    const struct {
        const char* what;
        std::optional<WindowPlace> kept;
        WindowPlace opening;
    } cases[] = {
        {"nothing kept", std::nullopt, {{644, 298, 632, 443}, false}},
        {"on the second screen", WindowPlace{{2000, 100, 800, 600}, true}, {{2000, 100, 800, 600}, true}},
        {"on a screen that is gone", WindowPlace{{5000, 100, 800, 600}, false}, {{560, 220, 800, 600}, false}},
        {"gone and larger than the primary", WindowPlace{{-3000, 0, 2560, 1400}, true}, {{0, 0, 1920, 1040}, true}},
        {"larger than its screen", WindowPlace{{1930, 10, 1600, 1200}, false}, {{1920, 0, 1280, 984}, false}},
        {"partly off its screen", WindowPlace{{1500, 700, 800, 600}, false}, {{1120, 440, 800, 600}, false}},
        {"smaller than the window can be", WindowPlace{{100, 100, 300, 200}, false}, {{100, 100, 632, 443}, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.opening, openingPlace(c.kept, 632, 443, screens)) << c.what;

    // A screen left of the primary one has negative coordinates.
    const std::vector<ScreenBox> leftOfPrimary = {{0, 0, 1920, 1040}, {-1280, 0, 1280, 1024}};
    const WindowPlace left{{-1000, 50, 700, 500}, false};
    // A kept place lying wholly on a screen with negative coordinates comes back unchanged.
    EXPECT_EQ(left, openingPlace(left, 632, 443, leftOfPrimary));
}

} // namespace
} // namespace strakon
