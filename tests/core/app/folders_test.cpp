/*
 * Tests how Folders places the program, art, shared and sample folders for a given program folder
 * or for an installed executable. It also tests how shippedFile chooses between copies of a file
 * and how prepareProgramFolder copies the shipped Art folder for the user. Installed cases run in
 * a temporary ProgramFolder. One case forks a child that gives up root, to see how an unwritable
 * portable folder is treated.
 */
#include "core/app/folders.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include "support/file_checks.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace strakon {
namespace {

using test::ProgramFolder;
namespace fs = std::filesystem;

TEST(Folders, PortableArtFolderSitsBesideTheProgramFolder)
{
    const struct {
        const char* input;
        const char* program;
        const char* art;
    } cases[] = {
        {"/games/Decks", "/games/Decks", "/games/Art"},
        {"/games/Decks/", "/games/Decks", "/games/Art"},
        {"/", "/", "/Art"},
        // A folder name in the system's characters stays as it is.
        {"/home/\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80/M\xc3\xbcller", "/home/\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80/M\xc3\xbcller",
         "/home/\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80/Art"},
    };
    for (const auto& c : cases) {
        // A trailing slash is dropped, and the root folder gives an Art folder directly below it.
        const Folders f = Folders::forProgramFolder(Path::fromNative(c.input));
        EXPECT_EQ(c.program, f.program.native()) << c.input;
        EXPECT_EQ(c.art, f.art.native()) << c.input;
        // A portable layout uses the program folder itself as the shared folder.
        EXPECT_EQ(f.program, f.shared) << c.input;
        EXPECT_TRUE(f.portable());
    }
}

// The temporary folder holds usr/bin, usr/share/strakon-deck-builder and home (ProgramFolder).
class ExecutableFolders : public ::testing::Test {
protected:
    Path file(const std::string& name) const { return dir.rootFile(name); }
    Folders forExecutable(const UserEnvironment& environment) const
    {
        return Folders::forExecutable(file("usr/bin/deckbuilder"), environment);
    }

    ProgramFolder dir{ProgramFolder::Installed{}};
};

TEST_F(ExecutableFolders, PortableWhenTheExecutablesFolderHoldsTheShippedFiles)
{
    // A shipped file found in usr/bin is what makes that folder portable.
    dir.writeBytes(file("usr/bin/AFFOL.JPG"), {1}); // whatever its letter case
    // The environment gives the data home folder first, here none, and then the home folder.
    const Folders f = forExecutable({Path(), file("home")});
    EXPECT_TRUE(f.portable());
    // Art sits beside the program folder, in usr rather than inside usr/bin.
    EXPECT_EQ(file("usr/bin"), f.program);
    EXPECT_EQ(file("usr/Art"), f.art);
}

TEST_F(ExecutableFolders, InstalledProgramsKeepTheUsersFilesInHisDataFolder)
{
    const struct {
        const char* what;
        Path dataHome;
        const char* program; // in the temporary folder
    } cases[] = {
        {"no XDG_DATA_HOME", Path(), "home/.local/share/strakon-deck-builder"},
        {"XDG_DATA_HOME", file("data"), "data/strakon-deck-builder"},
        {"a relative XDG_DATA_HOME counts as none", "data", "home/.local/share/strakon-deck-builder"},
    };
    for (const auto& c : cases) {
        // Without a shipped file in usr/bin, the program folder comes from the data home and the
        // shared files from usr/share.
        const Folders f = forExecutable({c.dataHome, file("home")});
        EXPECT_FALSE(f.portable()) << c.what;
        EXPECT_EQ(file(c.program), f.program) << c.what;
        EXPECT_EQ(file(c.program) / "Art", f.art) << c.what;
        EXPECT_EQ(file("usr/share/strakon-deck-builder"), f.shared) << c.what;
        EXPECT_EQ(file("usr/share/strakon-deck-builder/Art"), f.samples) << c.what;
    }
}

// A portable folder the user cannot write shares its files with him; his own go to his data
// folder. Root writes into any folder, so a test run as root asks as nobody.
TEST_F(ExecutableFolders, APortableFolderThatCannotBeWrittenIsShared)
{
    // This marks usr/bin as a portable folder, as in the test above.
    dir.writeBytes(file("usr/bin/affol.jpg"), {1});
    // Others are let into the temporary root so that the child, once it has given up root, can
    // still reach the folders.
    fs::permissions(file("").native(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // These are the exit statuses the child reports; Other is also the value passed to
    // test::dropRoot.
    enum { Portable = 1, Shared, Other };
    // The permissions of usr/bin are set first. The check runs in a forked child, so giving up
    // root does not touch the test process.
    const auto layoutFor = [this](fs::perms binFolder) {
        fs::permissions(file("usr/bin").native(), binFolder);
        // The child reports its finding only through its exit status and ends with _exit, which
        // skips the exit handlers it copied from the parent.
        const pid_t child = ::fork();
        if (child == 0) {
            test::dropRoot(Other);
            const Folders f = forExecutable({Path(), file("home")});
            const bool shared = f.shared == file("usr/bin") && f.samples == file("usr/Art")
                && f.program == file("home/.local/share/strakon-deck-builder");
            ::_exit(f.portable() ? Portable : shared ? Shared : Other);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // If the child did not exit normally, the result is -1, which matches no expected value.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Others may read and enter usr/bin but not write it, so the shared layout is expected.
    EXPECT_EQ(Shared, layoutFor(fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
                                | fs::perms::others_exec));
    // fs::perms::all lets others write usr/bin too, so the folder stays portable.
    EXPECT_EQ(Portable, layoutFor(fs::perms::all));
}

TEST(ShippedFile, TheProgramFoldersOwnCopyComesFirst)
{
    ProgramFolder dir{ProgramFolder::Installed{}};
    const Folders& f = dir.folders();
    fs::create_directories(f.program.native());
    dir.writeBytes(dir.sharedFile("Median.prc"), {1});
    dir.writeBytes(dir.sharedFile("3dbar.gif"), {1});
    // The program folder holds its own copy, with its name in a different letter case.
    dir.writeBytes(f.program / "3DBar.GIF", {2});

    // Lookup ignores letter case and returns the name as it is on disk.
    EXPECT_EQ(dir.sharedFile("Median.prc"), shippedFile(f, "median.PRC"));
    EXPECT_EQ(f.program / "3DBar.GIF", shippedFile(f, "3dbar.gif"));
    // A file that is nowhere is named where it is shipped.
    EXPECT_EQ(dir.sharedFile("fast.jpg"), shippedFile(f, "fast.jpg"));
    // Portable, the program folder holds them all.
    const Folders portable = Folders::forProgramFolder(f.program);
    // A portable layout names the missing file in the program folder, because the program folder
    // is also the shared folder there.
    EXPECT_EQ(f.program / "fast.jpg", shippedFile(portable, "fast.jpg"));
}

class FirstStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeSampleSet("Limited", {test::card("Atlas", "ISMech")});
        // These bytes are compared with the user's copy after the first start.
        dir.writeBytes(dir.sharedFile("Art/atlas.jpg"), {0xff, 0xd8});
    }

    ProgramFolder dir{ProgramFolder::Installed{}};
};

TEST_F(FirstStart, MakesTheUsersFoldersWithTheSampleCatalogue)
{
    const Folders& f = dir.folders();
    // The user's program folder is made with mode 0700, and the shipped Art files are copied into
    // the user's Art folder.
    prepareProgramFolder(f);
    const unsigned mode = test::permissionsOf(f.program);
    ASSERT_NE(test::kNoFile, mode);
    EXPECT_EQ(0700u, mode & 0777u); // other users see nothing of it
    EXPECT_EQ(dir.readBytes(dir.sharedFile("Art/Limited.set")), dir.readBytes(dir.artFile("Limited.set")));
    EXPECT_EQ((std::vector<std::uint8_t>{0xff, 0xd8}), dir.readBytes(dir.artFile("atlas.jpg")));

    // Later starts leave the user's Art folder as he keeps it.
    deleteFile(dir.artFile("atlas.jpg"));
    // The user deletes one copy and changes the other; a later start must keep both changes.
    dir.writeBytes(dir.artFile("Limited.set"), {7});
    prepareProgramFolder(f);
    EXPECT_FALSE(fileExists(dir.artFile("atlas.jpg")));
    EXPECT_EQ((std::vector<std::uint8_t>{7}), dir.readBytes(dir.artFile("Limited.set")));

    // An Art folder that is gone is made again.
    fs::remove_all(f.art.native());
    // Once the whole Art folder is removed, the next start copies it again.
    prepareProgramFolder(f);
    EXPECT_TRUE(fileExists(dir.artFile("atlas.jpg")));
}

TEST_F(FirstStart, LeavesPortableFoldersAndAnArtFolderNamedOnTheCommandLineAlone)
{
    // A portable layout is not prepared at all, so its program folder is never made.
    Folders portable = Folders::forProgramFolder(dir.rootFile("portable/DeckBuilder"));
    prepareProgramFolder(portable);
    EXPECT_FALSE(folderExists(portable.program));

    Folders named = dir.folders();
    named.art = dir.rootFile("elsewhere");
    // An art folder chosen by hand is not made, but the user's program folder still is.
    prepareProgramFolder(named);
    EXPECT_TRUE(folderExists(named.program));
    EXPECT_FALSE(folderExists(named.art));
}

TEST_F(FirstStart, WithoutTheSharedArtFolderFailsAndTriesAgainNextTime)
{
    // Without the shipped Art folder there is nothing to copy, so the FileError names that folder.
    fs::remove_all(dir.sharedFile("Art").native());
    try {
        prepareProgramFolder(dir.folders());
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(FileError::Kind::NotFound, e.kind());
        EXPECT_EQ(dir.sharedFile("Art"), e.path());
    }
    // No user Art folder is left behind, so the next start tries the copy again.
    EXPECT_FALSE(folderExists(dir.folders().art));
}

} // namespace
} // namespace strakon
