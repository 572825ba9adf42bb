#pragma once

#include "core/io/record_file.h"

#include <string>
#include <vector>

namespace strakon {

std::string joinPath(const std::string& folder, const std::string& name);
// The folder part of a path, without its trailing separator ("" for a bare name).
std::string folderOf(const std::string& path);
bool fileExists(const std::string& path);
// Deletes the file; a file that is not there is no error.
void deleteFile(const std::string& path);
// Renames a complete file over `target` (in the same folder) and makes the rename itself durable.
void moveFileOver(const std::string& from, const std::string& target);

// Names (without folder) of the regular files in `folder` whose name ends with `suffix` (exactly:
// a name that only matches in other letter case could not be opened by the name built from it),
// in name order ignoring case.
// A missing folder is "File not found".
std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix);

// Rewrites a whole file safely: the records go to a temporary file in the same folder, which
// commit() syncs and renames over the target, so the old file stays whole until the new one is.
// Without commit() the temporary file is removed again.
class FileReplacement {
public:
    FileReplacement(const std::string& target, const std::string& tempName, std::size_t recordSize);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    RecordFile& file() { return file_; }
    void commit();

private:
    std::string target_;
    std::string tempPath_;
    RecordFile file_;
    bool committed_ = false;
};

} // namespace strakon
