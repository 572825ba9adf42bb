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
    return "I/O error " + std::to_string(code);
}

} // namespace

FileError::FileError(Kind kind, int code)
    : std::runtime_error(textOf(kind, code)), kind_(kind), code_(code)
{
}

FileError FileError::fromErrno(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return FileError(Kind::NotFound, err);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileError(Kind::AccessDenied, err);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError(Kind::DiskFull, err);
    default: return FileError(Kind::Io, err);
    }
}

} // namespace strakon
