#pragma once

// The simulated card: the whole picture of one card record painted on a 198 x 289 canvas, and the
// place and lines of the card text memo that lies over its lower part.

#include "core/app/folders.h"
#include "core/catalogue/card_record.h"
#include "core/display/canvas.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr int kCardWidth = 198;
inline constexpr int kCardHeight = 289;

struct CardPaintInputs {
    Folders folders; // card art from the Art folder, the fixed pictures shipped with the program
    // Loads a picture file, named as its folder spells it; nothing when it cannot be opened or decoded.
    std::function<std::optional<Image>(const Path& path)> loadPicture;
    std::function<int(int n)> random; // 0 <= r < n, for the stars
};

// Where the card text memo goes, in the coordinates of the panel holding the card (whose top-left
// corner is the card's (20, 48)), its lines, and from how many displayed lines (wrapped lines
// counted) it shows a vertical scroll bar.
struct MemoPlacement {
    bool placed = false; // false: a card type of no known kind keeps the memo where it was
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::string> lines;
    int scrollBarFromLines = 6;
};

struct CardPaintResult {
    // A required shipped picture that could not be loaded; painting stopped there.
    std::optional<Path> missingPicture;
    // Always filled: the pictures that can stop the painting come after the memo.
    MemoPlacement memo;
};

// The colour of a resource code ('A', 'L', 'M', 'P', 'T') on the card; nothing for another code.
std::optional<Color> resourceColor(char code);

// The picture loader's message for a picture that cannot be opened, in the system's characters.
std::string cannotOpenFileMessage(const Path& picture);

// Paints the card from scratch, background and stars first. Card art that is missing or unreadable
// leaves its area black; a missing shipped picture stops the painting with an error.
CardPaintResult paintCard(Canvas& canvas, const CardRecord& card, const CardPaintInputs& inputs);

} // namespace strakon
