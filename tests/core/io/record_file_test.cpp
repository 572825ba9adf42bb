/*
 * Checks RecordFile's fixed-size records, RecordScanner's reading from a given record to the end,
 * and the two ways a whole file is written. FileReplacement writes under another name and moves
 * the file into place on commit, keeping the old file's permissions. FileCreation gives its name
 * only to a committed file and never replaces one. The last tests check listFiles and findFile on
 * names that differ only in letter case. expectFileError is the shared check that an action throws
 * a FileError with a given text and a path.
 */
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"

#include "support/file_checks.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace strakon {
namespace {

using test::ProgramFolder;

// Each int is cut to its low eight bits.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(std::uint8_t(v));
    return out;
}

// Fails the test when the action does not throw, and checks that a FileError carries the expected
// text and a non-empty path.
void expectFileError(const char* text, const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no error, expected " << text;
    } catch (const FileError& e) {
        EXPECT_EQ(text, e.text());
        EXPECT_FALSE(e.path().empty()); // every file error names its file
    }
}

TEST(RecordFile, CountsWholeRecordsAndReadsByNumber)
{
    ProgramFolder dir;
    const Path path = dir.programFile("f.dat");
    dir.writeBytes(path, bytes({1, 2, 3, 4, 5, 6, 7}));
    RecordFile file(path, 3, RecordFile::Mode::Read);
    // Seven bytes hold two whole three-byte records, with the seventh byte left over.
    EXPECT_EQ(2, file.count());
    EXPECT_EQ(bytes({4, 5, 6}), file.read(1));
    // Record 2 would need bytes 6 to 8, but only byte 6 exists.
    expectFileError("Read beyond end of file", [&] { file.read(2); }); // only one byte of it there
}

TEST(RecordFile, ErrorsOfOpening)
{
    ProgramFolder dir;
    expectFileError("File not found", [&] { RecordFile(dir.programFile("missing"), 4, RecordFile::Mode::Read); });
    // Opening the program folder itself, a directory, as a record file is refused as access
    // denied.
    expectFileError("File access denied", [&] { RecordFile(dir.folders().program, 4, RecordFile::Mode::Read); });
}

TEST(RecordFile, WritesInPlaceAndAppends)
{
    ProgramFolder dir;
    const Path path = dir.programFile("f.dat");
    {
        RecordFile file(path, 2, RecordFile::Mode::Create);
        file.append(bytes({1, 1}));
        file.append(bytes({2, 2}));
        // Writing record 0 after the appends overwrites its bytes in place.
        file.write(0, bytes({9, 9}));
    }
    // The closing brace closed the file before its bytes are read.
    EXPECT_EQ(bytes({9, 9, 2, 2}), dir.readBytes(path));
}

TEST(RecordScanner, ReadsEveryRecordAcrossChunks)
{
    ProgramFolder dir;
    const Path path = dir.programFile("f.dat");
    std::vector<std::uint8_t> all;
    // 600 one-byte records whose values wrap at 256.
    for (int i = 0; i < 600; ++i)
        all.push_back(std::uint8_t(i));
    dir.writeBytes(path, all);
    RecordFile file(path, 1, RecordFile::Mode::Read);
    // The scan starts at record 1, so the first byte is skipped.
    RecordScanner scan(file, 1);
    std::uint8_t b[1];
    std::vector<std::uint8_t> seen;
    // next fills b and returns false once no whole record is left.
    while (scan.next(b))
        seen.push_back(b[0]);
    EXPECT_EQ(std::vector<std::uint8_t>(all.begin() + 1, all.end()), seen);
}

TEST(RecordScanner, BytesAfterTheLastWholeRecordAreNoRecordAndStay)
{
    ProgramFolder dir;
    const Path path = dir.programFile("f.dat");
    dir.writeBytes(path, bytes({1, 2, 3}));
    RecordFile file(path, 2, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::uint8_t b[2];
    // The file holds one whole two-byte record and a spare byte.
    EXPECT_TRUE(scan.next(b));
    EXPECT_FALSE(scan.next(b));
    // Scanning leaves the spare byte in the file.
    EXPECT_EQ(bytes({1, 2, 3}), dir.readBytes(path));
}

// The names in the program folder besides the ones given.
std::vector<std::string> othersIn(const ProgramFolder& dir, std::initializer_list<std::string> known)
{
    // Keeps the names in the program folder that are not among the known ones, which reveals
    // temporary files.
    std::vector<std::string> others;
    for (const std::string& name : dir.programFileNames())
        if (std::find(known.begin(), known.end(), name) == known.end())
            others.push_back(name);
    return others;
}

TEST(FileReplacement, OldFileStaysWholeUntilCommitAndNoTemporaryStays)
{
    ProgramFolder dir;
    const Path target = dir.programFile("cards.mbd");
    dir.writeBytes(target, bytes({7, 7}));
    {
        FileReplacement replacement(target, 2);
        replacement.file().append(bytes({1, 1}));
        // Before commit the target keeps its old bytes.
        EXPECT_EQ(bytes({7, 7}), dir.readBytes(target));
        EXPECT_EQ(1u, othersIn(dir, {"cards.mbd"}).size()); // the new file, under another name
        replacement.commit();
    }
    // After commit the target has the new record and no temporary file remains.
    EXPECT_EQ(bytes({1, 1}), dir.readBytes(target));
    EXPECT_TRUE(othersIn(dir, {"cards.mbd"}).empty());
    {
        // A replacement dropped without commit leaves the target as it was and leaves no new file
        // behind.
        FileReplacement abandoned(target, 2);
        abandoned.file().append(bytes({5, 5}));
    }
    EXPECT_EQ(bytes({1, 1}), dir.readBytes(target));
    EXPECT_TRUE(othersIn(dir, {"cards.mbd"}).empty());
}

TEST(FileReplacement, KeepsThePermissionsOfTheFileItReplaces)
{
    ProgramFolder dir;
    const Path target = dir.programFile("trades.lst");
    dir.writeBytes(target, bytes({7, 7}));
    ::chmod(target.c_str(), 0600);
    FileReplacement replacement(target, 2);
    replacement.file().append(bytes({1, 1}));
    replacement.commit();
    const unsigned mode = test::permissionsOf(target);
    ASSERT_NE(test::kNoFile, mode);
    // The new file takes 0600 from the file it replaced.
    EXPECT_EQ(0600u, mode);
}

TEST(FileReplacement, AFileWithoutWritePermissionIsNeverReplaced)
{
    ProgramFolder dir;
    const Path target = dir.programFile("settings.mbs");
    dir.writeBytes(target, bytes({7, 7}));
    ::chmod(target.c_str(), 0444);
    // Construction fails at once on a read-only target, before anything is written.
    expectFileError("File access denied", [&] { FileReplacement(target, 2); });
    expectFileError("File access denied", [&] { RecordFile(target, 2, RecordFile::Mode::ReadWrite); });
    EXPECT_EQ(bytes({7, 7}), dir.readBytes(target));
    // No temporary file is left behind.
    EXPECT_TRUE(othersIn(dir, {"settings.mbs"}).empty());
}

TEST(FileCreation, GivesTheNameOnlyToAWholeFileAndNeverReplaces)
{
    ProgramFolder dir;
    const Path target = dir.programFile("Ann.usf");
    {
        FileCreation creation(target, 2);
        creation.file().append(bytes({1, 1}));
        // The name stays free until commit.
        EXPECT_FALSE(fileExists(target));
        // commit returns true when the name went to this file.
        EXPECT_TRUE(creation.commit());
    }
    EXPECT_EQ(bytes({1, 1}), dir.readBytes(target));
    {
        FileCreation second(target, 2);
        second.file().append(bytes({2, 2}));
        // A second creation of the same name commits nothing and returns false, so the first file
        // keeps its bytes.
        EXPECT_FALSE(second.commit());
    }
    EXPECT_EQ(bytes({1, 1}), dir.readBytes(target));
    EXPECT_TRUE(othersIn(dir, {"Ann.usf"}).empty());
}

TEST(FileSystem, ListsFilesByTheirEndingInNameOrderIgnoringCase)
{
    ProgramFolder dir;
    // The names include one with bytes above 0x7F and one ending in upper-case ".SET".
    for (const char* name : {"beta.set", "Alpha.set", "gamma.SET", "notes.txt", "alpha2.set", "\xc3\x89t\xc3\xa9.set"})
        dir.writeBytes(dir.artFile(name), bytes({0}));
    // A folder with a matching ending is not a file and is left out.
    std::filesystem::create_directory(dir.artFile("folder.set").native());
    auto natives = [](const std::vector<Path>& paths) {
        std::vector<std::string> out;
        for (const Path& p : paths)
            out.push_back(p.native());
        return out;
    };
    // An exact ending leaves out gamma.SET. Names sort ignoring case, so "Alpha.set" comes before
    // "alpha2.set", and the name whose first byte is above 0x7F comes last. The results are bare
    // names.
    EXPECT_EQ((std::vector<std::string>{"Alpha.set", "alpha2.set", "beta.set", "\xc3\x89t\xc3\xa9.set"}),
              natives(listFiles(dir.folders().art, ".set", LetterCase::Exact)));
    EXPECT_EQ((std::vector<std::string>{"Alpha.set", "alpha2.set", "beta.set", "gamma.SET", "\xc3\x89t\xc3\xa9.set"}),
              natives(listFiles(dir.folders().art, ".set", LetterCase::Ignored)));
    // A missing folder gives "File not found".
    expectFileError("File not found", [&] { listFiles(dir.artFile("nowhere"), ".set", LetterCase::Exact); });
}

TEST(FileSystem, FindsAFileWhateverTheLetterCaseOfItsName)
{
    ProgramFolder dir;
    dir.writeBytes(dir.artFile("limited.set"), bytes({0}));
    dir.writeBytes(dir.artFile("ARSENAL.SET"), bytes({0}));
    dir.writeBytes(dir.artFile("Counterstrike.set"), bytes({0}));
    dir.writeBytes(dir.artFile("counterstrike.set"), bytes({0}));
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"Limited.set", "limited.set"},
        {"Arsenal.set", "ARSENAL.SET"},
        {"Counterstrike.set", "Counterstrike.set"}, // the exact name first
        {"COUNTERSTRIKE.set", "Counterstrike.set"}, // of two spellings the first in byte order
        {"Missing.set", "Missing.set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dir.artFile(c.found), findFile(dir.folders().art, Path::fromNative(c.asked))) << c.asked;
}

} // namespace
} // namespace strakon
