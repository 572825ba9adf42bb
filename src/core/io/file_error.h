#pragma once

#include <stdexcept>
#include <string>

namespace strakon {

// The one error of every file operation. what() is the text the program shows the user.
class FileError : public std::runtime_error {
public:
    enum class Kind { NotFound, AccessDenied, ReadBeyondEnd, DiskFull, Io };

    explicit FileError(Kind kind, int code = 0);

    // Maps an errno value to the kind the user is told about.
    static FileError fromErrno(int err);

    Kind kind() const { return kind_; }
    int code() const { return code_; }

private:
    Kind kind_;
    int code_;
};

} // namespace strakon
