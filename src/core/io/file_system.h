#pragma once

#include "core/io/path.h"
#include "core/io/record_file.h"

#include <string_view>
#include <vector>

namespace strakon {

bool fileExists(const Path& path);
bool folderExists(const Path& path);
// Whether files can be created in the folder (false for a folder that is not there).
bool isWritableFolder(const Path& folder);
// Creates the folder and every missing folder above it, each open to its owner alone; a folder
// that is there already is no error.
void createFolders(const Path& folder);
// Deletes the file; a file that is not there is no error.
void deleteFile(const Path& path);
// A file that may be replaced: it is not there, or someone may write it. Else "File access denied".
void expectReplaceable(const Path& target);
// Renames a complete file over `target` (in the same folder) and makes the rename itself durable.
void moveFileOver(const Path& from, const Path& target);

// The whole file; one larger than `maxBytes` is refused ("I/O error 27") before it is read.
std::vector<std::uint8_t> readWholeFile(const Path& path, std::int64_t maxBytes);
// Replaces `target` with a copy of `source`, safely, as FileReplacement does.
void copyFileOver(const Path& source, const Path& target, std::int64_t maxBytes);
// Copies `source` to `target` unless a file of that name is there, which is never replaced. The copy
// is written whole under a temporary name first, so a failed copy leaves no file. False when the
// target was there.
bool copyFileIfAbsent(const Path& source, const Path& target, std::int64_t maxBytes);

enum class LetterCase { Exact, Ignored };
// Names (without folder) of the regular files in `folder` whose name ends with `suffix`, in name
// order ignoring case. A missing folder is "File not found".
std::vector<Path> listFiles(const Path& folder, std::string_view suffix, LetterCase suffixCase);

// The file `name` of `folder` whatever its letter case, as the system the program's files come
// from finds it: the name itself when it is there or when no other spelling is.
Path findFile(const Path& folder, const Path& name);

// A new file beside `target` under a name nothing holds yet (not even a link), for a file that is
// written whole before it takes its place.
RecordFile createTemporaryFile(const Path& target, std::size_t recordSize);

// A file written whole under a new temporary name beside its target before it takes the target's
// name; dropped again when it never does.
class WholeFileWrite {
public:
    WholeFileWrite(const WholeFileWrite&) = delete;
    WholeFileWrite& operator=(const WholeFileWrite&) = delete;
    RecordFile& file() { return file_; }

protected:
    WholeFileWrite(const Path& target, RecordFile file);
    ~WholeFileWrite();
    // Syncs and closes the file written; its temporary name.
    Path finish();
    // The file took its name (or was given up on purpose): nothing to drop.
    void keep() { kept_ = true; }

    Path target_;

private:
    RecordFile file_;
    bool kept_ = false;
};

// Rewrites a whole file safely: the records go to a new temporary file in the same folder, which
// commit() syncs and renames over the target, so the old file stays whole until the new one is.
// The new file keeps the permissions of the old; a file without write permission is "File access
// denied" and stays as it is. Without commit() the temporary file is removed again.
class FileReplacement : public WholeFileWrite {
public:
    FileReplacement(const Path& target, std::size_t recordSize);
    void commit();
};

// Replaces `path`, as FileReplacement does, with a file of the one record.
template <class Record> void replaceWithRecord(const Path& path, const Record& record)
{
    FileReplacement replacement(path, Record::kSize);
    replacement.file().write(0, record.encode());
    replacement.commit();
}

// Creates a file that must not be there yet the same way: written whole under a temporary name,
// then given its own name; when a file of that name appeared meanwhile, it is left alone and
// the new one dropped. False in that case.
class FileCreation : public WholeFileWrite {
public:
    FileCreation(const Path& target, std::size_t recordSize);
    bool commit();
};

} // namespace strakon
