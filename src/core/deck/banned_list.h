#pragma once

#include "core/app/folders.h"

#include <string>
#include <vector>

namespace strakon {

inline constexpr const char* kBannedFile = "banned.crd";

// The names of "banned.crd" in file order; none when there is no file.
std::vector<std::string> readBannedFile(const Folders& folders);

} // namespace strakon
