/*
 * Tests the recent-deck list kept in recent.mbs. It holds at most eight paths, newest first, with
 * no repeats. Each path is stored as a 256-byte record in the program's one-byte text, and a path
 * that text cannot hold is left out.
 */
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
    // Ten decks, 0 to 9, are remembered and then 5 again. Deck 5 moves to the front, and 1 and 0
    // fall past the eighth place.
    for (int i = 0; i < 10; ++i)
        rememberRecentDeck(dir.folders(), Path::fromNative("/decks/" + std::to_string(i) + ".dkf"));
    // rememberRecentDeck returns the new list, and the file holds the same list.
    const auto decks = rememberRecentDeck(dir.folders(), "/decks/5.dkf");
    std::vector<std::string> shown;
    for (const Path& deck : decks)
        shown.push_back(deck.native());
    EXPECT_EQ((std::vector<std::string>{"/decks/5.dkf", "/decks/9.dkf", "/decks/8.dkf", "/decks/7.dkf", "/decks/6.dkf",
                                        "/decks/4.dkf", "/decks/3.dkf", "/decks/2.dkf"}),
              shown);
    EXPECT_EQ(decks, readRecentDecks(dir.folders()));

    // The expected first record is the text laid at offset 0 of 256 zero bytes.
    std::vector<std::uint8_t> first(256, 0);
    test::layText(first, 0, "/decks/5.dkf");
    const auto bytes = dir.readBytes(dir.programFile("recent.mbs"));
    ASSERT_EQ(8u * 256u, bytes.size());
    EXPECT_EQ(first, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 256));
}

TEST(RecentDecks, PathsAreStoredInTheProgramsTextOrNotAtAll)
{
    test::ProgramFolder dir;
    // The path is written one byte per letter and read back as the same UTF-8 path.
    const Path zoe = Path::fromNative("/home/zo\xc3\xab/deck.dkf"); // the system's UTF-8
    rememberRecentDeck(dir.folders(), zoe);
    std::vector<std::uint8_t> record(256, 0);
    test::layText(record, 0, "/home/zo\xeb/deck.dkf"); // one byte for the letter, as the record keeps text
    EXPECT_EQ(record, dir.readBytes(dir.programFile("recent.mbs")));
    EXPECT_EQ(std::vector<Path>{zoe}, readRecentDecks(dir.folders()));

    // A path with letters the record cannot hold is not remembered rather than remembered wrong.
    const auto decks = rememberRecentDeck(dir.folders(), Path::fromNative("/home/\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd/deck.dkf"));
    // The returned list keeps only the earlier path, and the file is unchanged.
    EXPECT_EQ(std::vector<Path>{zoe}, decks);
    EXPECT_EQ(record, dir.readBytes(dir.programFile("recent.mbs")));
}

} // namespace
} // namespace strakon
