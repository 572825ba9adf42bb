/*
 * Reads and writes fixed-size records by number with pread and pwrite, so calls share no file
 * position. RecordFile owns the descriptor and names shown_ in every error. RecordScanner reads
 * chunks of about 64 KiB and hands out records from its buffer. RecordAppender gathers records and
 * writes them after the file's last record once 64 KiB are pending. A scanner or appender keeps a
 * reference to its file, which must outlive it.
 */
#include "core/io/record_file.h"

#include "core/io/file_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace strakon {
namespace {

// A scan reads, and an appender writes, this much at a time: few system calls, and a buffer the
// memory allocator keeps for the next one rather than mapping it afresh.
constexpr std::size_t kChunkBytes = 64 * 1024;

std::int64_t chunkRecords(std::size_t recordSize)
{
    // At least one record per chunk: 40-byte records give 65536 / 40 = 1638 per chunk, and a
    // record larger than 64 KiB gives one.
    return std::int64_t(std::max<std::size_t>(1, kChunkBytes / recordSize));
}

int openFlags(RecordFile::Mode mode)
{
    switch (mode) {
    case RecordFile::Mode::Read: return O_RDONLY;
    case RecordFile::Mode::ReadWrite: return O_RDWR;
    case RecordFile::Mode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    case RecordFile::Mode::CreateNew: return O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    }
    return O_RDONLY;
}

} // namespace

bool isReadOnlyFile(const Path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

std::int64_t recordCountOf(const Path& path, std::size_t recordSize)
{
    return RecordFile(path, recordSize, RecordFile::Mode::Read).count();
}

RecordFile::RecordFile(const Path& path, std::size_t recordSize, Mode mode)
    : recordSize_(recordSize), path_(path), shown_(path)
{
    // Checked before opening, because permission bits alone would let the administrator open the
    // file to write; only the modes that write an existing file are checked.
    if ((mode == Mode::ReadWrite || mode == Mode::Create) && isReadOnlyFile(path))
        throw FileError(FileError::Kind::AccessDenied, path, EACCES);
    // 0644 applies only when a file is created; CreateNew fails with EEXIST on any name already
    // taken, a dangling link included, which createTemporaryFile retries on.
    fd_ = ::open(path.c_str(), openFlags(mode) | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw FileError::fromErrno(errno, path);
    struct stat st {};
    // A folder can be opened read-only, so fstat catches it; the descriptor is closed here because
    // a throwing constructor's destructor never runs.
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw FileError(FileError::Kind::AccessDenied, path, EISDIR);
    }
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), recordSize_(other.recordSize_), path_(std::move(other.path_)),
      shown_(std::move(other.shown_))
{
}

RecordFile::~RecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::int64_t RecordFile::sizeInBytes() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw FileError::fromErrno(errno, shown_);
    return std::int64_t(st.st_size);
}

std::int64_t RecordFile::count() const { return sizeInBytes() / std::int64_t(recordSize_); }

std::int64_t RecordFile::readMany(std::int64_t recordNo, std::int64_t maxRecords, ByteSpan out) const
{
    if (recordNo < 0)
        throw FileError(FileError::Kind::ReadBeyondEnd, shown_);
    const std::size_t wanted = std::size_t(maxRecords) * recordSize_;
    std::size_t got = 0;
    const off_t start = off_t(recordNo) * off_t(recordSize_);
    while (got < wanted) {
        const ssize_t n = ::pread(fd_, out.data() + got, wanted - got, start + off_t(got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError::fromErrno(errno, shown_);
        }
        // End of file stops the loop, and the division drops a partial record: 100 bytes with
        // 40-byte records returns 2.
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    return std::int64_t(got / recordSize_);
}

void RecordFile::read(std::int64_t recordNo, ByteSpan out) const
{
    if (readMany(recordNo, 1, out) != 1)
        throw FileError(FileError::Kind::ReadBeyondEnd, shown_);
}

std::vector<std::uint8_t> RecordFile::read(std::int64_t recordNo) const
{
    std::vector<std::uint8_t> record(recordSize_);
    read(recordNo, record);
    return record;
}

void RecordFile::writeMany(std::int64_t recordNo, ConstByteSpan records)
{
    // The size before writing is what a failed write that extended the file is cut back to; a
    // write wholly inside the old size is left as it stands.
    const off_t sizeBefore = off_t(sizeInBytes());
    std::size_t done = 0;
    const off_t start = off_t(recordNo) * off_t(recordSize_);
    while (done < records.size()) {
        const ssize_t n = ::pwrite(fd_, records.data() + done, records.size() - done, start + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved before ftruncate, which may change errno.
            const int err = errno;
            // A record cut short at the end (a full disk) would damage the file: what this write
            // added goes again, so the file keeps its whole records.
            if (start + off_t(records.size()) > sizeBefore && ::ftruncate(fd_, sizeBefore) != 0) {
                // the error of the write is the one to report
            }
            throw FileError::fromErrno(err, shown_);
        }
        done += std::size_t(n);
    }
}

void RecordFile::write(std::int64_t recordNo, ConstByteSpan record) { writeMany(recordNo, record); }

void RecordFile::sync()
{
    if (::fsync(fd_) != 0)
        throw FileError::fromErrno(errno, shown_);
}

void RecordFile::setMode(unsigned mode)
{
    if (::fchmod(fd_, mode_t(mode)) != 0)
        throw FileError::fromErrno(errno, shown_);
}

void RecordFile::close()
{
    // fd_ is cleared first, so the destructor never closes the descriptor again after a failed
    // close.
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0)
        throw FileError::fromErrno(errno, shown_);
}

RecordScanner::RecordScanner(const RecordFile& file, std::int64_t firstRecord)
    : file_(file), next_(firstRecord), total_(file.count())
{
}

bool RecordScanner::next(ByteSpan out)
{
    const ConstByteSpan record = next();
    std::copy(record.begin(), record.end(), out.begin());
    return !record.empty();
}

ConstByteSpan RecordScanner::next()
{
    const std::size_t size = file_.recordSize();
    // The buffer is refilled when the position lies outside it on either side; total_ is fixed at
    // construction, so records appended later are not scanned.
    if (next_ >= chunkFirst_ + chunkCount_ || next_ < chunkFirst_) {
        if (next_ >= total_)
            return {};
        const std::int64_t want = std::min(chunkRecords(size), total_ - next_);
        chunk_.resize(std::size_t(want) * size);
        chunkFirst_ = next_;
        chunkCount_ = file_.readMany(next_, want, chunk_);
        // The file has fewer records than total_ counted: it shrank after construction.
        if (chunkCount_ == 0)
            throw FileError(FileError::Kind::ReadBeyondEnd, file_.shownPath());
    }
    const std::size_t at = std::size_t(next_ - chunkFirst_) * size;
    ++next_;
    // The span points into chunk_, which the next refill resizes and overwrites.
    return ConstByteSpan(chunk_).subspan(at, size);
}

RecordAppender::RecordAppender(RecordFile& file) : file_(file), written_(file.count()) {}

void RecordAppender::add(ConstByteSpan record)
{
    pending_.insert(pending_.end(), record.begin(), record.end());
    if (pending_.size() >= kChunkBytes)
        flush();
}

void RecordAppender::flush()
{
    if (pending_.empty())
        return;
    file_.writeMany(written_, pending_);
    // written_ advances only after writeMany succeeds, and on a throw pending_ keeps its records.
    written_ += std::int64_t(pending_.size() / file_.recordSize());
    pending_.clear();
}

} // namespace strakon
