#pragma once

#include "core/app/folders.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"
#include "core/io/record_file.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace strakon {

inline constexpr const char* kIndexVersion = "2.00e";
inline constexpr char kIndexFile[] = "cards.mbd";
inline constexpr char kCustomFile[] = "Custom.dbc";
inline constexpr const char* kCustomSet = "Custom";

Path indexPath(const Folders& folders);
// A set's file of the Art folder, whatever the letter case of its name there.
Path setFilePath(const Folders& folders, const std::string& setName);
Path setFileNamed(const Folders& folders, const std::string& setFile);
// The file a slot's set name is read from: "Custom" is the program's custom card file.
Path cardFilePath(const Folders& folders, const std::string& slotSet);

// The version text of the index's header; empty when the file is too short to hold one.
std::string readIndexVersion(const Folders& folders);
// A digit, ".", two digits and a lower-case letter ("2.00e"); what follows is not examined.
bool isValidVersionText(std::string_view text);

struct FoundEntry {
    bool found = false;
    CardIndexEntry entry; // when not found: the last entry examined
    int recordsRead = 0;
};
// Binary search of the index by name in index order (letter case ignored).
FoundEntry findEntry(const Folders& folders, const std::string& name);

// Reads card records through index slots. Files stay open for the reader's lifetime, so one scan
// opens each set file once.
class CardReader {
public:
    explicit CardReader(const Folders& folders) : folders_(folders) {}
    CardRecord read(const CardIndexEntry& entry, int slot = 0);
    CardRecord readFrom(const std::string& slotSet, std::int32_t recordNo);

private:
    Folders folders_;
    std::map<std::string, std::unique_ptr<RecordFile>> open_;
};

CardRecord readCard(const Folders& folders, const CardIndexEntry& entry, int slot = 0);
// A card by name: its entry found in the index, then its reference printing; nothing when the
// index does not hold the name.
std::optional<CardRecord> lookupCard(const Folders& folders, const std::string& name);

// Visits the index entries in file order, the header skipped.
class IndexScan {
public:
    explicit IndexScan(const Folders& folders);
    // Records of the file, header included (the maximum of a progress display).
    std::int64_t recordCount() const { return count_; }
    bool next(CardIndexEntry& entry);

private:
    RecordFile file_;
    std::int64_t count_;
    RecordScanner scanner_;
};

} // namespace strakon
