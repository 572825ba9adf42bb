#pragma once

#include "core/app/folders.h"
#include "core/collection/user_set_record.h"
#include "core/io/record_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr const char* kUserFileExtension = ".usf";

// A user's collection file: the name in the program folder, named in the system's characters.
Path userFilePath(const Folders& folders, const std::string& user);
// The users whose files the program folder holds ("*.usf", the extension in small letters), in
// name order; a file name the program's text cannot hold names no user.
std::vector<std::string> listUserNames(const Folders& folders);

// A set's block: the record number of its delineator and the number of card records after it.
struct UserSetBlock {
    std::int64_t start = 0;
    std::int32_t count = 0;
};

// The records one after the other, as a file holds them.
std::vector<std::uint8_t> encodeRecords(const std::vector<UserSetRecord>& records);

// One user's collection file, open for the length of one operation.
class UserSetFile {
public:
    enum class Match { SetName, SetNameAndDelineator };

    UserSetFile(const Folders& folders, const std::string& user, RecordFile::Mode mode);

    // Walks the blocks from the start, skipping each by its count. A count that is negative or
    // runs past the end of the file ends the search.
    std::optional<UserSetBlock> findBlock(const std::string& setName, Match match) const;
    // Binary search of the block for a card name in index order; the record number when found.
    std::optional<std::int64_t> findCard(const UserSetBlock& block, const std::string& cardName) const;

    // Whether skipping block by block from the start lands exactly on the end of the file: a
    // block appended to a file where it does not could never be found again.
    bool blocksReachEnd() const;

    UserSetRecord read(std::int64_t recordNo) const;
    void write(std::int64_t recordNo, const UserSetRecord& record);
    void append(const std::vector<UserSetRecord>& records);
    std::int64_t count() const { return file_.count(); }

private:
    RecordFile file_;
};

} // namespace strakon
