/*
 * Checks UserSetFile, which reads a user's .usf as fixed 208-byte records grouped in blocks, each
 * a delineator whose quantity is its card count followed by that many cards. Blocks are found by
 * hopping from delineator to delineator by those counts, and cards within a block by a
 * case-insensitive binary search, so a damaged count must stop the walk.
 */
#include "core/collection/user_set_file.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace strakon {
namespace {

using test::collected;
using test::delineator;
using test::ProgramFolder;

TEST(UserSetRecord, EncodesToTheFixedLayout)
{
    const UserSetRecord r{"Atlas", "Limited", "Rare", true, 300};
    std::vector<std::uint8_t> expected(208, 0);
    expected[0] = 5;
    std::memcpy(expected.data() + 1, "Atlas", 5);
    expected[101] = 7;
    std::memcpy(expected.data() + 102, "Limited", 7);
    expected[152] = 4;
    std::memcpy(expected.data() + 153, "Rare", 4);
    expected[203] = 1;
    // 300 is 0x012C, stored low byte first in the four-byte quantity.
    expected[204] = 0x2C;
    expected[205] = 0x01;
    const auto bytes = r.encode();
    EXPECT_EQ(expected, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(r, UserSetRecord::decode(bytes));
}

class UserSetFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.writeUserFile("alice", {
            delineator("Limited", 3),
            collected("Atlas", "Limited"),
            collected("Hunchback", "Limited"),
            collected("zeus", "Limited"),
            delineator("Arsenal", 1),
            collected("Bushwacker", "Arsenal"),
        });
    }
    ProgramFolder dir;
};

TEST_F(UserSetFileTest, FindsBlocksBySkippingWholeBlocks)
{
    UserSetFile file(dir.folders(), "alice", RecordFile::Mode::Read);
    const auto arsenal = file.findBlock("Arsenal", UserSetFile::Match::SetNameAndDelineator);
    ASSERT_TRUE(arsenal);
    // Limited's delineator and its three cards fill records 0 to 3, so Arsenal's block starts at
    // 4.
    EXPECT_EQ(4, arsenal->start);
    EXPECT_EQ(1, arsenal->count);
    EXPECT_FALSE(file.findBlock("Counterstrike", UserSetFile::Match::SetName));
    EXPECT_FALSE(file.findBlock("arsenal", UserSetFile::Match::SetName)); // set names compare exactly
}

TEST_F(UserSetFileTest, FindsCardsByBinarySearchIgnoringCase)
{
    UserSetFile file(dir.folders(), "alice", RecordFile::Mode::Read);
    // A block is given by its delineator's index and card count; its cards are the records after
    // the delineator.
    const UserSetBlock limited{0, 3};
    EXPECT_EQ(1, file.findCard(limited, "ATLAS"));
    EXPECT_EQ(2, file.findCard(limited, "Hunchback"));
    // The file stores zeus in lower case, and the search still finds it.
    EXPECT_EQ(3, file.findCard(limited, "Zeus"));
    EXPECT_FALSE(file.findCard(limited, "Bushwacker")); // in the file, but not in this block
}

TEST_F(UserSetFileTest, DamagedBlockCountsEndTheSearch)
{
    // A negative count and a count past the file's end both stop the walk before Arsenal, and
    // blocksReachEnd turns false; alice's counts land exactly on the end.
    for (std::int32_t count : {-7, 99}) {
        dir.writeUserFile("bob", {delineator("Limited", count), collected("Atlas", "Limited"), delineator("Arsenal", 0)});
        UserSetFile file(dir.folders(), "bob", RecordFile::Mode::Read);
        EXPECT_FALSE(file.findBlock("Arsenal", UserSetFile::Match::SetName)) << count;
        EXPECT_FALSE(file.blocksReachEnd()) << count;
    }
    UserSetFile file(dir.folders(), "alice", RecordFile::Mode::Read);
    EXPECT_TRUE(file.blocksReachEnd());
}

} // namespace
} // namespace strakon
