#pragma once

#include "core/app/folders.h"
#include "core/app/progress.h"

#include <string>
#include <vector>

namespace strakon {

// The custom card files the merge dialog offers: "*.dbc" of the program folder but "Custom.dbc".
std::vector<Path> customFilesToMerge(const Folders& folders);

inline constexpr const char* kMergingCustomTitle = "Merging Custom Cards";
inline constexpr const char* kInstallingCustomTitle = "Installing Custom Cards";

// Merges each card file (full paths, in order) into "Custom.dbc": a card of the file replaces the
// one of the same name, the others interleave by name. Then the installed custom cards of the index
// get their new record numbers. An empty file merged into an existing "Custom.dbc" is "Read beyond
// end of file". Cards are taken in name order whatever the order of their file. Progress steps
// once per card of the files merged and once per index entry looked at for its number.
void mergeCustomFiles(const Folders& folders, const std::vector<Path>& files, ProgressSink& progress = noProgress);

// Puts every card of "Custom.dbc" into the index as a custom-only entry, replacing a printed card
// of the same name, in name order whatever the order of the file. Nothing happens without
// "Custom.dbc". Progress steps once per card and once per index entry.
void installCustomCards(const Folders& folders, ProgressSink& progress = noProgress);

// Takes every custom entry out of the index.
void uninstallCustomCards(const Folders& folders);

} // namespace strakon
