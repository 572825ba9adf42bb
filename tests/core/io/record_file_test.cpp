#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace strakon {
namespace {

using test::ProgramFolder;

std::vector<std::uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values)
        out.push_back(std::uint8_t(v));
    return out;
}

void expectFileError(const char* text, const std::function<void()>& action)
{
    try {
        action();
        ADD_FAILURE() << "no error, expected " << text;
    } catch (const FileError& e) {
        EXPECT_STREQ(text, e.what());
    }
}

TEST(RecordFile, CountsWholeRecordsAndReadsByNumber)
{
    ProgramFolder dir;
    const std::string path = dir.programFile("f.dat");
    dir.writeBytes(path, bytes({1, 2, 3, 4, 5, 6, 7}));
    RecordFile file(path, 3, RecordFile::Mode::Read);
    EXPECT_EQ(2, file.count());
    EXPECT_EQ(bytes({4, 5, 6}), file.read(1));
    expectFileError("Read beyond end of file", [&] { file.read(2); }); // only one byte of it there
}

TEST(RecordFile, ErrorsOfOpening)
{
    ProgramFolder dir;
    expectFileError("File not found", [&] { RecordFile(dir.programFile("missing"), 4, RecordFile::Mode::Read); });
    expectFileError("File access denied", [&] { RecordFile(dir.folders().program, 4, RecordFile::Mode::Read); });
}

TEST(RecordFile, WritesInPlaceAndAppends)
{
    ProgramFolder dir;
    const std::string path = dir.programFile("f.dat");
    {
        RecordFile file(path, 2, RecordFile::Mode::Create);
        file.append(bytes({1, 1}));
        file.append(bytes({2, 2}));
        file.write(0, bytes({9, 9}));
    }
    EXPECT_EQ(bytes({9, 9, 2, 2}), dir.readBytes(path));
}

TEST(RecordScanner, ReadsEveryRecordAcrossChunks)
{
    ProgramFolder dir;
    const std::string path = dir.programFile("f.dat");
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 600; ++i)
        all.push_back(std::uint8_t(i));
    dir.writeBytes(path, all);
    RecordFile file(path, 1, RecordFile::Mode::Read);
    RecordScanner scan(file, 1);
    std::uint8_t b[1];
    std::vector<std::uint8_t> seen;
    while (scan.next(b))
        seen.push_back(b[0]);
    EXPECT_EQ(std::vector<std::uint8_t>(all.begin() + 1, all.end()), seen);
}

TEST(RecordScanner, APieceOfARecordAtTheEndIsAnError)
{
    ProgramFolder dir;
    const std::string path = dir.programFile("f.dat");
    dir.writeBytes(path, bytes({1, 2, 3}));
    RecordFile file(path, 2, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::uint8_t b[2];
    EXPECT_TRUE(scan.next(b));
    expectFileError("Read beyond end of file", [&] { scan.next(b); });
}

TEST(FileReplacement, OldFileStaysWholeUntilCommit)
{
    ProgramFolder dir;
    const std::string target = dir.programFile("cards.mbd");
    dir.writeBytes(target, bytes({7, 7}));
    {
        FileReplacement replacement(target, "temp.mbd", 2);
        replacement.file().append(bytes({1, 1}));
        EXPECT_EQ(bytes({7, 7}), dir.readBytes(target));
        EXPECT_TRUE(fileExists(dir.programFile("temp.mbd")));
        replacement.commit();
    }
    EXPECT_EQ(bytes({1, 1}), dir.readBytes(target));
    EXPECT_FALSE(fileExists(dir.programFile("temp.mbd")));
}

TEST(FileReplacement, AbandonedReplacementLeavesTheOldFileAndNoTemporary)
{
    ProgramFolder dir;
    const std::string target = dir.programFile("cards.mbd");
    dir.writeBytes(target, bytes({7, 7}));
    dir.writeBytes(dir.programFile("temp.mbd"), bytes({5})); // left by an earlier failure
    {
        FileReplacement replacement(target, "temp.mbd", 2);
        replacement.file().append(bytes({1, 1}));
    }
    EXPECT_EQ(bytes({7, 7}), dir.readBytes(target));
    EXPECT_FALSE(fileExists(dir.programFile("temp.mbd")));
}

TEST(FileSystem, ListsFilesWithTheExactEndingInNameOrderIgnoringCase)
{
    ProgramFolder dir;
    for (const char* name : {"beta.set", "Alpha.set", "gamma.SET", "notes.txt", "alpha2.set"})
        dir.writeBytes(dir.artFile(name), bytes({0}));
    std::filesystem::create_directory(dir.artFile("folder.set"));
    EXPECT_EQ((std::vector<std::string>{"Alpha.set", "alpha2.set", "beta.set"}), listFiles(dir.folders().art, ".set"));
    expectFileError("File not found", [&] { listFiles(dir.artFile("nowhere"), ".set"); });
}

} // namespace
} // namespace strakon
