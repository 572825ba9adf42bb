#include "core/app/recent_decks.h"

#include "support/layout.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

TEST(RecentDecks, NewestFirstOnceAndAtMostEight)
{
    test::ProgramFolder dir;
    EXPECT_TRUE(readRecentDecks(dir.folders()).empty());
    for (int i = 0; i < 10; ++i)
        rememberRecentDeck(dir.folders(), "/decks/" + std::to_string(i) + ".dkf");
    const auto decks = rememberRecentDeck(dir.folders(), "/decks/5.dkf");
    EXPECT_EQ((std::vector<std::string>{"/decks/5.dkf", "/decks/9.dkf", "/decks/8.dkf", "/decks/7.dkf", "/decks/6.dkf",
                                        "/decks/4.dkf", "/decks/3.dkf", "/decks/2.dkf"}),
              decks);
    EXPECT_EQ(decks, readRecentDecks(dir.folders()));

    std::vector<std::uint8_t> first(256, 0);
    test::layText(first, 0, "/decks/5.dkf");
    const auto bytes = dir.readBytes(dir.programFile("recent.mbs"));
    ASSERT_EQ(8u * 256u, bytes.size());
    EXPECT_EQ(first, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 256));
}

} // namespace
} // namespace strakon
