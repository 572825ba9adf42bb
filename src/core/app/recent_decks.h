#pragma once

#include "core/app/folders.h"

#include <string>
#include <vector>

namespace strakon {

// The decks opened or saved last, newest first, kept in "recent.mbs" in the program folder as
// records of one short string (at most 255 characters) each.
inline constexpr const char* kRecentDecksFile = "recent.mbs";
inline constexpr std::size_t kRecentDecksMax = 8;

std::vector<std::string> readRecentDecks(const Folders& folders);
// Puts `path` first (once), keeps the newest eight, and rewrites the file. Returns the new list.
std::vector<std::string> rememberRecentDeck(const Folders& folders, const std::string& path);

} // namespace strakon
