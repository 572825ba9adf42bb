#include "core/app/folders.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

TEST(Folders, ArtFolderSitsBesideTheProgramFolder)
{
    const struct {
        const char* input;
        const char* program;
        const char* art;
    } cases[] = {
        {"/games/Decks/deckbuilder", "/games/Decks", "/games/Art"},
        {"/deckbuilder", "/", "/Art"},
    };
    for (const auto& c : cases) {
        const Folders f = Folders::forExecutable(Path::fromNative(c.input));
        EXPECT_EQ(c.program, f.program.native());
        EXPECT_EQ(c.art, f.art.native());
    }
    EXPECT_EQ("/games/Art", Folders::forProgramFolder("/games/Decks/").art.native());
    EXPECT_EQ("/games/Decks", Folders::forProgramFolder("/games/Decks/").program.native());
    // A folder name in the system's characters stays as it is.
    const Folders cyrillic = Folders::forProgramFolder(Path::fromNative("/home/\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80/M\xc3\xbcller"));
    EXPECT_EQ("/home/\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80/M\xc3\xbcller", cyrillic.program.native());
    EXPECT_EQ("/home/\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80/Art", cyrillic.art.native());
}

} // namespace
} // namespace strakon
