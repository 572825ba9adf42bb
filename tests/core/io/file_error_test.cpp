/*
 * Checks the texts a FileError shows for errno values and for its own kinds, and that what() gives
 * that text, a colon and the file's path.
 */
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
    for (const auto& c : cases) {
        // Several errno values share one text, and values without their own text show "I/O error"
        // with their number.
        const FileError e = FileError::fromErrno(c.err, "cards.mbd");
        EXPECT_EQ(c.text, e.text()) << c.err;
        // The file follows the system's text.
        EXPECT_EQ(std::string(c.text) + ": cards.mbd", e.what());
    }
    // A path with bytes above 0x7F appears in what() unchanged.
    EXPECT_STREQ("Read beyond end of file: /home/z\xc3\xbc/deck.dkf",
                 FileError(FileError::Kind::ReadBeyondEnd, Path::fromNative("/home/z\xc3\xbc/deck.dkf")).what());
}

} // namespace
} // namespace strakon
