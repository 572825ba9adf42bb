#pragma once

#include "core/app/folders.h"
#include "core/catalogue/card_record.h"
#include "core/display/card_layout.h"

#include <QImage>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace strakon {

// The simulated card painted into a picture, with the place and lines of its text memo and the
// missing picture that stopped the painting.
struct PaintedCard {
    QImage image;
    MemoPlacement memo;
    std::optional<Path> missingPicture;
};

// The card's stars come from a seed: the same seed paints the same stars, at any size.
std::uint32_t newStars();

// The pictures a card's painting read, by path (nothing for one that could not be read): kept,
// they paint the same card again at another size without reading and decoding them anew.
using CardPictures = std::map<Path, std::optional<Image>>;

// Paints the card into a picture of `pixels`: its own 198 x 289, or more for a card shown larger
// or on a screen of more pixels per point, where it is drawn at that size. Pictures found in
// `pictures` are taken from it, and those read are added to it.
PaintedCard paintCardImage(const Folders& folders, const CardRecord& card, std::uint32_t stars,
                           QSize pixels = QSize(kCardWidth, kCardHeight), CardPictures* pictures = nullptr);

} // namespace strakon
