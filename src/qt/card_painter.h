#pragma once

#include "core/app/folders.h"
#include "core/catalogue/card_record.h"
#include "core/display/card_layout.h"

#include <QImage>
#include <optional>
#include <string>

namespace strakon {

// The simulated card painted into a 198 x 289 picture, with the place and lines of its text memo
// and the missing picture that stopped the painting.
struct PaintedCard {
    QImage image;
    MemoPlacement memo;
    std::optional<Path> missingPicture;
};
PaintedCard paintCardImage(const Folders& folders, const CardRecord& card);

} // namespace strakon
