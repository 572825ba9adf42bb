#pragma once

#include "core/io/path.h"

namespace strakon {

// The program folder (preferences, index, collections, decks) and the Art folder (set files,
// card pictures), both without a trailing separator.
struct Folders {
    Path program;
    Path art;

    // The folder of the executable, and "Art" beside it.
    static Folders forExecutable(const Path& executablePath);
    static Folders forProgramFolder(const Path& programFolder);
};

} // namespace strakon
