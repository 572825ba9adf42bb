#pragma once

// The deck file "*.dkf": 4-byte records (16-bit count, one character, a pad byte) holding strings
// and lists; the oldest decks are a plain byte file of '*'-terminated fields.

#include "core/deck/card_lookup.h"
#include "core/deck/deck.h"
#include "core/io/path.h"

#include <cstdint>
#include <optional>
#include <string>

namespace strakon {

// A deck file is a few kilobytes; anything beyond this is not a deck and is refused unread.
inline constexpr std::int64_t kMaxDeckFileBytes = std::int64_t(16) << 20;

// Writes the deck in the current layout, through a temporary file beside `path` that replaces it
// only once complete. Throws FileError.
void writeDeckFile(const Path& path, const Deck& deck);

inline constexpr const char* kDamagedDeckMessage =
    "     This Deck file is damaged, so it cannot be opened.  The file has been left as it is.";

struct DeckFileRead {
    std::string version;                // the file's version tag
    std::optional<std::string> refusal; // a newer or a damaged file; the deck read is not to be used
    bool needsConversion = false;       // read completely, in a layout older than the current one
    bool readToEnd = false;             // the record layout's last field ended with the file
};

// Empties `deck` (as New does) and reads the file into it; entries go where deck order `order`
// ('A', 'T' or 'M') puts them. `lookup` serves the recounts of old layouts and the by-type order.
// Sets deck.fileVersion; the file name, modified flag and any conversion are the caller's.
// A file of an older layout that does not plainly read as one is refused as damaged. Throws
// FileError for a file that ends early, keeping what was read so far; never writes the file.
DeckFileRead readDeckFile(const Path& path, Deck& deck, char order, const CardLookup& lookup);

} // namespace strakon
