#pragma once

#include "core/io/bytes.h"
#include "core/io/path.h"

#include <cstdint>
#include <string>
#include <vector>

namespace strakon {

// Whether the file's permissions allow no one to write it: read-only, also for the administrator,
// who the system would otherwise let write anything.
bool isReadOnlyFile(const Path& path);
// The number of whole records in the file.
std::int64_t recordCountOf(const Path& path, std::size_t recordSize);

// A file of fixed-size records: record count = file size / record size, positions are record
// numbers from 0; bytes after the last whole record are no record and are left alone. Every
// failure is thrown as FileError naming the file.
class RecordFile {
public:
    enum class Mode {
        Read,      // existing file, read only
        ReadWrite, // existing file, records rewritten in place or appended
        Create,    // new or emptied file
        CreateNew, // a new file under a name nothing holds yet, not even a link
    };

    // A file without write permission is never written: opening it to write is "File access
    // denied", whoever runs the program.
    RecordFile(const Path& path, std::size_t recordSize, Mode mode);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile(RecordFile&& other) noexcept;

    std::size_t recordSize() const { return recordSize_; }
    std::int64_t count() const;
    std::int64_t sizeInBytes() const;

    // Reads one whole record; a record cut short by the end of the file is "Read beyond end of file".
    void read(std::int64_t recordNo, ByteSpan out) const;
    std::vector<std::uint8_t> read(std::int64_t recordNo) const;
    // Reads up to `maxRecords` whole records from recordNo on; returns how many were read.
    std::int64_t readMany(std::int64_t recordNo, std::int64_t maxRecords, ByteSpan out) const;

    void write(std::int64_t recordNo, ConstByteSpan record);
    void writeMany(std::int64_t recordNo, ConstByteSpan records);
    void append(ConstByteSpan record) { write(count(), record); }

    // Forces the written records to the disk.
    void sync();
    // Closes and reports a failure of the close itself.
    void close();
    // Gives the file the permissions `mode`.
    void setMode(unsigned mode);
    const Path& path() const { return path_; }
    // The file that errors name: the file itself, or the one a temporary file is to become.
    const Path& shownPath() const { return shown_; }
    void showErrorsAs(const Path& path) { shown_ = path; }

private:
    int fd_ = -1;
    std::size_t recordSize_;
    Path path_;
    Path shown_;
};

// Reads a record file front to back in chunks, so that a scan costs few system calls.
class RecordScanner {
public:
    RecordScanner(const RecordFile& file, std::int64_t firstRecord);
    // False after the last whole record.
    bool next(ByteSpan out);
    // The next record where the scanner holds it, valid until the next call; empty after the last.
    ConstByteSpan next();
    std::int64_t position() const { return next_; }

private:
    const RecordFile& file_;
    std::int64_t next_;
    std::int64_t total_;
    std::vector<std::uint8_t> chunk_;
    std::int64_t chunkFirst_ = 0;
    std::int64_t chunkCount_ = 0;
};

// Appends records to a new file through a buffer; flush() writes what is pending.
class RecordAppender {
public:
    explicit RecordAppender(RecordFile& file);
    void add(ConstByteSpan record);
    void flush();
    std::int64_t written() const { return written_; }

private:
    RecordFile& file_;
    std::vector<std::uint8_t> pending_;
    std::int64_t written_;
};

} // namespace strakon
