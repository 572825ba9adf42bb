#pragma once

#include "core/catalogue/card_record.h"

#include <functional>
#include <optional>
#include <string>

namespace strakon {

// Finds a card by name (letter case ignored) and reads its reference printing; nothing when the
// index does not hold the name. Throws FileError when a file cannot be read.
using CardLookup = std::function<std::optional<CardRecord>(const std::string& name)>;

} // namespace strakon
