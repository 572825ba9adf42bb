#pragma once

#include "core/app/folders.h"

#include <string>
#include <vector>

namespace strakon {

// The custom card files the merge dialog offers: "*.dbc" of the program folder but "Custom.dbc".
std::vector<std::string> customFilesToMerge(const Folders& folders);

// Merges each card file (full paths, in order) into "Custom.dbc": a card of the file replaces the
// one of the same name, the others interleave by name. Then the installed custom cards of the index
// get their new record numbers. An empty file merged into an existing "Custom.dbc" is "Read beyond
// end of file".
void mergeCustomFiles(const Folders& folders, const std::vector<std::string>& files);

// Puts every card of "Custom.dbc" into the index as a custom-only entry, replacing a printed card
// of the same name. Nothing happens without "Custom.dbc".
void installCustomCards(const Folders& folders);

// Takes every custom entry out of the index.
void uninstallCustomCards(const Folders& folders);

} // namespace strakon
