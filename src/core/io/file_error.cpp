/*
 * Builds the single error type of file operations: textOf gives the user's message for a kind,
 * withPath adds the file for what(), and fromErrno sorts an errno value into a kind while keeping
 * the number in code().
 */
#include "core/io/file_error.h"

#include <cerrno>

namespace strakon {
namespace {

std::string textOf(FileError::Kind kind, int code)
{
    switch (kind) {
    case FileError::Kind::NotFound: return "File not found";
    case FileError::Kind::AccessDenied: return "File access denied";
    case FileError::Kind::ReadBeyondEnd: return "Read beyond end of file";
    case FileError::Kind::DiskFull: return "Disk full";
    case FileError::Kind::Io: break;
    }
    // Only Io shows its number; every other kind has fixed words whatever the code.
    return "I/O error " + std::to_string(code);
}

std::string withPath(const std::string& text, const Path& path)
{
    // An error with no path gives the bare text, without a trailing colon.
    return path.empty() ? text : text + ": " + path.native();
}

} // namespace

FileError::FileError(Kind kind, Path path, int code)
    : std::runtime_error(withPath(textOf(kind, code), path)),
      kind_(kind),
      code_(code),
      text_(textOf(kind, code)),
      path_(std::move(path))
{
}

FileError FileError::fromErrno(int err, Path path)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return FileError(Kind::NotFound, std::move(path), err);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileError(Kind::AccessDenied, std::move(path), err);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError(Kind::DiskFull, std::move(path), err);
    default: return FileError(Kind::Io, std::move(path), err);
    }
}

} // namespace strakon
