#include "core/io/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace strakon {
namespace {

TEST(FileError, TextsAreThoseThePlayerIsShown)
{
    const struct {
        int err;
        const char* text;
    } cases[] = {
        {ENOENT, "File not found"},  {ENOTDIR, "File not found"}, {EACCES, "File access denied"},
        {EPERM, "File access denied"}, {EROFS, "File access denied"}, {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},       {EIO, "I/O error 5"},        {EMFILE, "I/O error 24"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.text, FileError::fromErrno(c.err).what()) << c.err;
    EXPECT_STREQ("Read beyond end of file", FileError(FileError::Kind::ReadBeyondEnd).what());
}

} // namespace
} // namespace strakon
