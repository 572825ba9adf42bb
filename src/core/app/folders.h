#pragma once

#include <string>

namespace strakon {

// The program folder (preferences, index, collections, decks) and the Art folder (set files,
// card pictures), both without a trailing separator.
struct Folders {
    std::string program;
    std::string art;

    // The folder of the executable, and "Art" beside it.
    static Folders forExecutable(const std::string& executablePath);
    static Folders forProgramFolder(const std::string& programFolder);
};

} // namespace strakon
