/*
 * Decodes JPEG bytes with libjpeg into an Image of 0x00RRGGBB pixels, reading the file first when
 * given a path. run installs an error manager whose error_exit jumps back to run instead of ending
 * the program, so every libjpeg failure becomes an empty optional. It then chooses an output
 * colour space from the stream's, checks the component count, and decodes one scanline at a time
 * into a shared row buffer that storeRow converts into the image.
 */
#include "core/display/jpeg_image.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include <csetjmp>
#include <cstdio>
#include <utility>

#include <jpeglib.h>

namespace strakon {
namespace {

// base must stay the first member: onError casts the jpeg_error_mgr pointer libjpeg hands it back
// to ErrorManager to reach jump.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Everything the decoder touches lives here, outside the frame that calls setjmp, so that a jump
// back from an error skips no destructor and leaves no local value undefined.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    std::vector<JSAMPLE> row;
    Image image;
};

// Takes the place of libjpeg's default error_exit, which ends the program; the jump returns 1 from
// run's setjmp.
[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings and trace messages are dropped, so decoding never prints.
void onMessage(j_common_ptr, int) {}
void onOutput(j_common_ptr) {}

std::uint32_t rgb(unsigned r, unsigned g, unsigned b) { return r << 16 | g << 8 | b; }

// Converts one decoded row into the image's 0x00RRGGBB pixels.
void storeRow(Decoding& d, int y)
{
    const jpeg_decompress_struct& info = d.info;
    // Rows lie one after another, width pixels each: row 2 of a 198-wide image starts at pixel
    // 396.
    std::uint32_t* out = d.image.pixels.data() + std::size_t(y) * std::size_t(d.image.width);
    const JSAMPLE* in = d.row.data();
    for (int x = 0; x < d.image.width; ++x) {
        switch (info.out_color_space) {
        case JCS_GRAYSCALE:
            out[x] = rgb(in[x], in[x], in[x]);
            break;
        case JCS_CMYK: {
            const JSAMPLE* p = in + 4 * x;
            // Adobe writes CMYK inverted: the stored values are already 255 - ink.
            const unsigned c = info.saw_Adobe_marker ? p[0] : 255u - p[0];
            const unsigned m = info.saw_Adobe_marker ? p[1] : 255u - p[1];
            const unsigned yl = info.saw_Adobe_marker ? p[2] : 255u - p[2];
            const unsigned k = info.saw_Adobe_marker ? p[3] : 255u - p[3];
            // Each channel is scaled by the key: with c = 255 and k = 128, red is 255 * 128 / 255
            // = 128.
            out[x] = rgb(c * k / 255, m * k / 255, yl * k / 255);
            break;
        }
        default:
            out[x] = rgb(in[3 * x], in[3 * x + 1], in[3 * x + 2]);
            break;
        }
    }
}

// Runs the decoder; a libjpeg error jumps back here and gives false.
bool run(Decoding& d, const std::vector<std::uint8_t>& bytes)
{
    jpeg_decompress_struct& info = d.info;
    info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = onError;
    d.errors.base.emit_message = onMessage;
    d.errors.base.output_message = onOutput;
    // setjmp gives 0 on the first pass; after an error it gives 1 here, and the decompress object
    // is freed before giving up.
    if (setjmp(d.errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    // Zero or oversized sides are refused before any pixel buffer is allocated; a 20000 x 10
    // picture stops here.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0
        || info.image_width > JDIMENSION(kJpegMaxSide) || info.image_height > JDIMENSION(kJpegMaxSide)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg converts YCbCr and other streams to RGB, and YCCK to CMYK, so storeRow sees only 1,
    // 3 or 4 channels.
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE: info.out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK: info.out_color_space = JCS_CMYK; break;
    default: info.out_color_space = JCS_RGB; break;
    }
    jpeg_start_decompress(&info);
    // storeRow indexes the row by this count, so a different count from libjpeg ends the decode
    // instead of reading past the row buffer.
    const int components = info.out_color_space == JCS_GRAYSCALE ? 1 : info.out_color_space == JCS_CMYK ? 4 : 3;
    if (info.output_components != components) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    d.image.width = int(info.output_width);
    d.image.height = int(info.output_height);
    d.image.pixels.assign(std::size_t(d.image.width) * std::size_t(d.image.height), 0);
    d.row.assign(std::size_t(d.image.width) * std::size_t(components), 0);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {d.row.data()};
        // A read that gives no row ends the loop; rows never reached keep the 0 (black) they were
        // assigned.
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            break;
        storeRow(d, y);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::optional<Image> decodeJpeg(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
        return std::nullopt;
    Decoding d;
    if (!run(d, bytes))
        return std::nullopt;
    return std::move(d.image);
}

std::optional<Image> decodeJpegFile(const Path& path)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readWholeFile(path, kJpegMaxFileBytes); // too large a file is an error too
    } catch (const FileError&) {
        return std::nullopt;
    }
    return decodeJpeg(bytes);
}

} // namespace strakon
