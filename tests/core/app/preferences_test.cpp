/*
 * Tests reading and writing settings.mbs and html.mbs. Missing files read as empty results, and an
 * old 1996-byte settings file is upgraded and written back at 2004 bytes. Another version string
 * is written back as the current one, and short files throw a FileError and are left as they were.
 * The HTML style round-trips at 1044 bytes.
 */
#include "core/app/preferences.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>


namespace strakon {
namespace {

using test::ProgramFolder;

TEST(Preferences, MissingFilesReadAsNothing)
{
    ProgramFolder dir;
    EXPECT_FALSE(readSettingsFile(dir.folders()));
    EXPECT_FALSE(readHtmlStyleFile(dir.folders()));
}

TEST(Preferences, OldLayoutIsUpgradedAndRewrittenAs2004Bytes)
{
    ProgramFolder dir;
    SettingsRecord old = SettingsRecord::defaults();
    old.Wallpaper = "stars.bmp";
    old.Command = {"Arial", 0xFF, 1, 12};
    old.InstalledSets[0] = "Limited.set";
    old.InstalledSets[1] = "Arsenal.set";
    old.AlphOrder = false; // beyond the old record: must not survive
    const auto bytes = old.encode();
    // Only the first 1996 bytes are written. AlphOrder lies past them, so it must come back as its
    // default, true.
    dir.writeBytes(dir.programFile("settings.mbs"), std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 1996));

    // Reading the old file also writes it back in the full layout, which the bytes on disk then
    // show.
    const auto read = readSettingsFile(dir.folders());
    ASSERT_TRUE(read);
    SettingsRecord expected = old;
    expected.AlphOrder = true;
    EXPECT_EQ(expected, *read);
    const auto onDisk = dir.readBytes(dir.programFile("settings.mbs"));
    const auto expectedBytes = expected.encode();
    EXPECT_EQ(std::vector<std::uint8_t>(expectedBytes.begin(), expectedBytes.end()), onDisk);
}

TEST(Preferences, OtherVersionIsRewrittenAsCurrentAndOtherwiseUnchanged)
{
    ProgramFolder dir;
    SettingsRecord s = SettingsRecord::defaults();
    // An older version string with changed options: only the version should differ once the file
    // is read.
    s.SettingsVersion = "v2.00a";
    s.DupMax = 9;
    s.DeckOrder = 'T';
    writeSettingsFile(dir.folders(), s);

    const auto read = readSettingsFile(dir.folders());
    ASSERT_TRUE(read);
    SettingsRecord expected = s;
    expected.SettingsVersion = "v2.00e";
    EXPECT_EQ(expected, *read);
    EXPECT_EQ(expected, SettingsRecord::decode(dir.readBytes(dir.programFile("settings.mbs"))));
}

TEST(Preferences, DamagedFilesEndWithTheFileErrorAndStayAsTheyWere)
{
    ProgramFolder dir;
    // At 100 bytes the file is too short for either record.
    const std::vector<std::uint8_t> shortFile(100, 1);
    dir.writeBytes(dir.programFile("settings.mbs"), shortFile);
    dir.writeBytes(dir.programFile("html.mbs"), shortFile);
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type in the initializer list.
    for (auto read : {+[](const Folders& f) { readSettingsFile(f); }, +[](const Folders& f) { readHtmlStyleFile(f); }}) {
        try {
            read(dir.folders());
            ADD_FAILURE() << "a short preferences file was accepted";
        } catch (const FileError& e) {
            EXPECT_EQ("Read beyond end of file", e.text());
        }
    }
    // The failed read leaves the file's bytes untouched.
    EXPECT_EQ(shortFile, dir.readBytes(dir.programFile("settings.mbs")));
}

TEST(Preferences, HtmlStyleRoundTripsThroughItsFile)
{
    ProgramFolder dir;
    HtmlStyleRecord style = HtmlStyleRecord::defaults(dir.folders());
    style.LinkColor = 0x123456;
    style.UseFooter = true;
    style.FooterFile = "/tmp/footer.txt";
    writeHtmlStyleFile(dir.folders(), style);
    // The style file is always 1044 bytes long.
    EXPECT_EQ(1044u, dir.readBytes(dir.programFile("html.mbs")).size());
    EXPECT_EQ(style, readHtmlStyleFile(dir.folders()));
}

} // namespace
} // namespace strakon
