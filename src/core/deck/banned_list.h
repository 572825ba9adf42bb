#pragma once

#include "core/app/folders.h"
#include "core/app/name_list.h"
#include "core/io/text.h"

#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr char kBannedFile[] = "banned.crd";
inline constexpr std::size_t kBannedNameMax = 70;

// Whether a card is banned: its name, cut as the list stores it, ignoring letter case.
bool isBannedCard(const NameList& banned, const std::string& cardName);

// The names of "banned.crd" in file order; none when there is no file.
std::vector<std::string> readBannedFile(const Folders& folders);

// Bans a card: the message when the name, cut to 70, is already listed (ignoring case); otherwise appends a
// record with the name cut to 70 characters to "banned.crd" (created when missing) and then adds
// it to the list. A FileError is passed on with the list unchanged.
std::optional<std::string> includeBannedCard(const Folders& folders, NameList& banned, const std::string& name,
                                             const Collation& collation = caselessCompare);

// Lifts the ban on the selected name: the message when nothing is selected (selected < 0 or past
// the end); otherwise rewrites "banned.crd" through "temp.crd" without every record exactly equal
// to the name (cut to 70) and then removes the item from the list. A missing file counts as empty
// and is left behind empty. A FileError is passed on with the list unchanged.
std::optional<std::string> removeBannedCard(const Folders& folders, NameList& banned, int selected);

} // namespace strakon
