#pragma once

// A large made-up catalogue for timing: 19 sets of 1,050 cards whose names come from a pool of
// 15,000 (about 11,000 distinct cards), every set named among the installed ones. Every card has a
// keyword line and three lines of card text.

#include "core/app/folders.h"

#include <filesystem>
#include <string>

namespace strakon::bench {

// A program folder "DeckBuilder" with "Art" beside it, in a temporary folder "<name>-<process id>"
// of its own that goes again at the end.
class ScratchFolders {
public:
    explicit ScratchFolders(const std::string& name);
    ~ScratchFolders();
    ScratchFolders(const ScratchFolders&) = delete;
    ScratchFolders& operator=(const ScratchFolders&) = delete;

    const Folders& folders() const { return folders_; }

private:
    std::filesystem::path root_;
    Folders folders_;
};

inline constexpr int kSets = 19;
inline constexpr int kCardsPerSet = 1050;

// Writes the set files into the Art folder and preferences naming them all into the program folder.
void writeGeneratedCatalogue(const Folders& folders);

} // namespace strakon::bench
