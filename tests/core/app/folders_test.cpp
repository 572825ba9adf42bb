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
        const Folders f = Folders::forExecutable(c.input);
        EXPECT_EQ(c.program, f.program);
        EXPECT_EQ(c.art, f.art);
    }
    EXPECT_EQ("/games/Art", Folders::forProgramFolder("/games/Decks/").art);
    EXPECT_EQ("/games/Decks", Folders::forProgramFolder("/games/Decks/").program);
}

} // namespace
} // namespace strakon
