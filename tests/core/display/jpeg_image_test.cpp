/*
 * Checks that `decodeJpeg` turns JPEG bytes into an `Image` whose `pixels` run row by row as
 * 0x00RRGGBB, and that `decodeJpegFile` does the same from a path. Pictures are built in memory
 * with libjpeg through `encode`, then decoded and compared channel by channel with a tolerance,
 * since JPEG loses detail. The tests cover RGB, greyscale and CMYK input, bytes that are not a
 * picture, data cut short, the width limit `kJpegMaxSide`, and files that are missing, folders or
 * empty.
 */
#include "core/display/jpeg_image.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <jpeglib.h>

namespace strakon {
namespace {

using Sample = std::function<std::vector<JSAMPLE>(int x, int y)>;

// Compresses a picture whose pixels `sample` gives in the components of `space`.
std::vector<std::uint8_t> encode(int width, int height, J_COLOR_SPACE space, int components, const Sample& sample)
{
    // Standard libjpeg compression into memory, using the library's default error handler.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // `out` and `size` are set by the library once compression finishes; the buffer is copied into
    // a vector and released with `free`.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    // High quality keeps decoded colours within the tolerance `expectNear` allows.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One scanline of `width * components` samples; `sample` must return exactly `components`
    // values per pixel.
    std::vector<JSAMPLE> row(std::size_t(width * components));
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < width; ++x) {
            const std::vector<JSAMPLE> p = sample(x, y);
            std::copy(p.begin(), p.end(), row.begin() + x * components);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// 8 x 4, left half red, right half blue.
std::vector<std::uint8_t> redBlue()
{
    return encode(8, 4, JCS_RGB, 3, [](int x, int) {
        return x < 4 ? std::vector<JSAMPLE>{255, 0, 0} : std::vector<JSAMPLE>{0, 0, 255};
    });
}

// Compares the red, green and blue bytes separately, each within 24. For example, expecting
// 0xFF0000 and getting 0xF00A05 passes with differences of 15, 10 and 5.
void expectNear(std::uint32_t expected, std::uint32_t actual)
{
    for (int shift : {16, 8, 0}) {
        const int e = int(expected >> shift & 0xFF), a = int(actual >> shift & 0xFF);
        EXPECT_NEAR(e, a, 24) << std::hex << "expected " << expected << ", got " << actual;
    }
}

TEST(JpegImage, DecodesColourGreyAndCmykPictures)
{
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        int width, height;
        std::vector<std::pair<std::pair<int, int>, std::uint32_t>> pixels; // (x, y) -> 0x00RRGGBB
    };
    // Columns 0 and 1 are dark and columns 2 to 4 light, so each side can be checked away from the
    // edge between them.
    const std::vector<std::uint8_t> grey =
        encode(5, 3, JCS_GRAYSCALE, 1, [](int x, int) { return std::vector<JSAMPLE>{JSAMPLE(x < 2 ? 0x30 : 0xD0)}; });
    const Case cases[] = {
        {"red and blue", redBlue(), 8, 4,
         {{{0, 0}, 0xFF0000}, {{2, 3}, 0xFF0000}, {{5, 0}, 0x0000FF}, {{7, 3}, 0x0000FF}}},
        {"grey", grey, 5, 3, {{{0, 0}, 0x303030}, {{4, 2}, 0xD0D0D0}}},
        // Stored Adobe-style, inverted: 255 is no ink, so full magenta and yellow make red.
        {"CMYK", encode(8, 8, JCS_CMYK, 4, [](int, int) { return std::vector<JSAMPLE>{255, 0, 0, 255}; }), 8, 8,
         {{{0, 0}, 0xFF0000}, {{7, 7}, 0xFF0000}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const std::optional<Image> image = decodeJpeg(k.bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(k.width, image->width);
        EXPECT_EQ(k.height, image->height);
        ASSERT_EQ(std::size_t(k.width * k.height), image->pixels.size());
        // Row-major lookup: (2, 3) in the 8-wide picture is index 3 * 8 + 2 = 26.
        for (const auto& [at, color] : k.pixels)
            expectNear(color, image->pixels[std::size_t(at.second * k.width + at.first)]);
    }

    // Grey input comes out as equal red, green and blue.
    const std::optional<Image> greyImage = decodeJpeg(grey);
    ASSERT_TRUE(greyImage);
    // Every pixel, not only the sampled ones, must have equal channels.
    for (std::uint32_t p : greyImage->pixels)
        EXPECT_TRUE((p >> 16 & 0xFF) == (p & 0xFF) && (p >> 8 & 0xFF) == (p & 0xFF)) << std::hex << p;
}

TEST(JpegImage, RefusesWhatIsNoPicture)
{
    const std::vector<std::uint8_t> good = redBlue();
    std::vector<std::uint8_t> garbage(200);
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = std::uint8_t(i * 37 + 11);
    // Only the first 40 bytes, so the picture stops inside its headers.
    const std::vector<std::uint8_t> headerCut(good.begin(), good.begin() + 40);
    std::vector<std::uint8_t> notStarted = good;
    notStarted[1] = 0xD9; // ends before it starts

    // The last case is just the two-byte JPEG start marker with nothing after it.
    for (const auto& bytes : {std::vector<std::uint8_t>{}, garbage, headerCut, notStarted,
                              std::vector<std::uint8_t>{0xFF, 0xD8}})
        EXPECT_FALSE(decodeJpeg(bytes)) << bytes.size() << " bytes";
}

TEST(JpegImage, DataEndingEarlyStillGivesTheWholePicture)
{
    const std::vector<std::uint8_t> good = encode(64, 64, JCS_RGB, 3, [](int x, int y) {
        return std::vector<JSAMPLE>{JSAMPLE(x * 4), JSAMPLE(y * 4), 128};
    });
    // Three quarters of the bytes: the headers are complete but the image data is cut off.
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + std::ptrdiff_t(good.size() * 3 / 4));
    const std::optional<Image> image = decodeJpeg(cut);
    ASSERT_TRUE(image);
    EXPECT_EQ(64, image->width);
    // The size stays the full 64 x 64 even though part of the data is missing.
    EXPECT_EQ(64u * 64u, image->pixels.size());
}

TEST(JpegImage, RefusesPicturesWiderThanTheCap)
{
    const auto grey = [](int, int) { return std::vector<JSAMPLE>{100}; };
    // A side of exactly `kJpegMaxSide` is accepted; one more is refused.
    EXPECT_TRUE(decodeJpeg(encode(kJpegMaxSide, 1, JCS_GRAYSCALE, 1, grey)));
    EXPECT_FALSE(decodeJpeg(encode(kJpegMaxSide + 1, 1, JCS_GRAYSCALE, 1, grey)));
}

TEST(JpegImage, ReadsFiles)
{
    test::ProgramFolder folder;
    const Path path = folder.programFile("affol.jpg");
    folder.writeBytes(path, redBlue());
    const std::optional<Image> image = decodeJpegFile(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(8, image->width);
    // Index 7 is (7, 0), in the blue right half.
    expectNear(0x0000FF, image->pixels[7]);

    EXPECT_FALSE(decodeJpegFile(folder.programFile("missing.jpg")));
    // A path that exists but is a folder is refused, like a missing or empty file.
    EXPECT_FALSE(decodeJpegFile(folder.folders().program)); // a folder
    folder.writeBytes(folder.programFile("empty.jpg"), {});
    EXPECT_FALSE(decodeJpegFile(folder.programFile("empty.jpg")));
}

} // namespace
} // namespace strakon
