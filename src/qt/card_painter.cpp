#include "qt/card_painter.h"

#include "core/display/jpeg_image.h"
#include "core/io/file_system.h"
#include "qt/qt_canvas.h"

#include <chrono>
#include <random>

namespace strakon {

PaintedCard paintCardImage(const Folders& folders, const CardRecord& card)
{
    QtCanvas canvas(198, 289);
    std::mt19937 random(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    CardPaintInputs inputs;
    inputs.folders = folders;
    inputs.loadPicture = [](const Path& path) -> std::optional<Image> {
        // Picture names come from card records and match the file whatever its letter case.
        const Path file = findFile(path.folder(), path.fileName());
        if (!fileExists(file))
            return std::nullopt;
        return decodeJpegFile(file);
    };
    inputs.random = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const CardPaintResult result = paintCard(canvas, card, inputs);
    return {canvas.image(), result.memo, result.missingPicture};
}

} // namespace strakon
