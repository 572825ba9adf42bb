#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace strakon {

// Lower-cases 'A'..'Z' only; every other byte stays as it is.
std::string lowerAscii(std::string_view s);

// The order of the card index, the collection blocks and the price file: names compared after
// lower-casing A-Z, byte by byte as unsigned values, a prefix first. Returns <0, 0 or >0.
int compareIndexOrder(std::string_view a, std::string_view b);

// How a sorted list shows its names. The windows and the command line pass the system's own
// case-insensitive comparison; the default folds A-Z and compares bytes.
using Collation = std::function<int(const std::string&, const std::string&)>;
int caselessCompare(const std::string& a, const std::string& b);

bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace strakon
