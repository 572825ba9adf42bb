/*
 * Paints a card record onto a Qt canvas whose logical size is the card's, scaled to the requested
 * pixels. The painter receives a JPEG loader, optionally cached, and a random source seeded by the
 * stars value. The result is the image, the memo placement and any missing picture.
 */
#include "qt/card_painter.h"

#include "core/display/jpeg_image.h"
#include "core/io/file_system.h"
#include "qt/qt_canvas.h"

#include <chrono>
#include <random>

namespace strakon {

// Uses the steady clock's tick count, truncated to 32 bits, as the seed.
std::uint32_t newStars() { return std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()); }

PaintedCard paintCardImage(const Folders& folders, const CardRecord& card, std::uint32_t stars, QSize pixels,
                           CardPictures* pictures)
{
    QtCanvas canvas(kCardWidth, kCardHeight, pixels);
    std::mt19937 random(stars);
    CardPaintInputs inputs;
    inputs.folders = folders;
    inputs.loadPicture = [](const Path& path) -> std::optional<Image> {
        if (!fileExists(path))
            return std::nullopt;
        return decodeJpegFile(path);
    };
    // Draws 0 to n - 1 from the seeded generator, so one seed always yields the same sequence of
    // draws.
    inputs.random = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    if (pictures)
        inputs.loadPicture = [pictures, load = std::move(inputs.loadPicture)](const Path& path) {
            const auto [kept, added] = pictures->try_emplace(path);
            if (added)
                kept->second = load(path);
            return kept->second;
        };
    const CardPaintResult result = paintCard(canvas, card, inputs);
    return {canvas.image(), result.memo, result.missingPicture};
}

} // namespace strakon
