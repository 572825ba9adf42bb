#pragma once

#include "core/app/folders.h"
#include "core/io/path.h"

#include <string>
#include <vector>

namespace strakon {

// The decks opened or saved last, newest first, kept in "recent.mbs" in the program folder as
// records of one short string (at most 255 characters) each.
inline constexpr char kRecentDecksFile[] = "recent.mbs";
inline constexpr std::size_t kRecentDecksMax = 8;

std::vector<Path> readRecentDecks(const Folders& folders);
// Puts `path` first (once), keeps the newest eight, and rewrites the file. Returns the new list.
// A path the record cannot hold (longer than 255 characters, or with characters the program's
// text has none for) is not remembered.
std::vector<Path> rememberRecentDeck(const Folders& folders, const Path& path);

} // namespace strakon
