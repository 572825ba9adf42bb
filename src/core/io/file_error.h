#pragma once

#include "core/io/path.h"

#include <stdexcept>
#include <string>

namespace strakon {

// The one error of every file operation. text() is the system's message the program shows the
// user; the file it concerns follows it in what() ("File not found: /home/ann/cards.mbd").
class FileError : public std::runtime_error {
public:
    enum class Kind { NotFound, AccessDenied, ReadBeyondEnd, DiskFull, Io };

    FileError(Kind kind, Path path, int code = 0);

    // Maps an errno value to the kind the user is told about.
    static FileError fromErrno(int err, Path path);

    Kind kind() const { return kind_; }
    int code() const { return code_; }
    const std::string& text() const { return text_; }
    const Path& path() const { return path_; }

private:
    Kind kind_;
    int code_;
    std::string text_;
    Path path_;
};

} // namespace strakon
