#pragma once

#include "core/catalogue/card_record.h"
#include "core/io/path.h"

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace strakon {

// A card set in its readable form (see data/README.md).
struct SetText {
    std::string setName;
    std::optional<std::string> version; // none: the set file has no version header
    std::vector<CardRecord> cards;      // sorted in index order by parseSetText
};

struct SetTextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws SetTextError naming the line at fault.
SetText parseSetText(std::istream& in);

// The records of the set file: the version header (when there is a version), then the cards.
std::vector<CardRecord> setFileRecords(const SetText& set);
void writeSetFile(const Path& path, const std::vector<CardRecord>& records);

} // namespace strakon
