/*
 * Checks the banned-card list, kept both as the on-screen NameList and as banned.crd, a run of
 * 71-byte records made of a length byte and up to 70 characters. Bans append a record and add the
 * name, refusing duplicates ignoring case. Removal rewrites the file without every exact copy of
 * the selected name, through a temporary file that must not remain afterwards. Failed writes must
 * throw FileError and leave the list unchanged.
 */
#include "core/deck/banned_list.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "support/layout.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace strakon {
namespace {

using test::layText;
using test::ProgramFolder;

// One 71-byte record per name: its length byte, then the name, then zeros.
std::vector<std::uint8_t> records(const std::vector<std::string>& names)
{
    // The zeroed buffer gives each record zero padding after its name, so whole files can be
    // compared byte for byte.
    std::vector<std::uint8_t> bytes(names.size() * 71, 0);
    for (std::size_t i = 0; i < names.size(); ++i)
        layText(bytes, i * 71, names[i]);
    return bytes;
}

const std::string kNoneSelected = "     You are trying to remove a Banned Card from the list, but have yet to select "
                                  "one.  Choose a card, then try again.";

class BannedList : public ::testing::Test {
protected:
    Path path() const { return dir.programFile("banned.crd"); }
    std::vector<std::uint8_t> fileBytes() const { return dir.readBytes(path()); }
    void startWith(const std::vector<std::uint8_t>& bytes)
    {
        dir.writeBytes(path(), bytes);
        // Loads the list through readBannedFile so it starts as the program would show it.
        for (const std::string& name : readBannedFile(dir.folders()))
            banned.add(name);
    }

    ProgramFolder dir;
    NameList banned{true};
};

TEST_F(BannedList, WithoutAFileTheListIsEmptyAndTheFirstBanCreatesIt)
{
    EXPECT_TRUE(readBannedFile(dir.folders()).empty());
    EXPECT_EQ(std::nullopt, includeBannedCard(dir.folders(), banned, "Mad Dog"));
    EXPECT_EQ(std::nullopt, includeBannedCard(dir.folders(), banned, "Atlas"));

    EXPECT_EQ(records({"Mad Dog", "Atlas"}), fileBytes()); // in the order of banning
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Mad Dog"}), banned.names()); // sorted
    EXPECT_EQ((std::vector<std::string>{"Mad Dog", "Atlas"}), readBannedFile(dir.folders()));
}

TEST_F(BannedList, BanningTwiceIsRefusedIgnoringCase)
{
    startWith(records({"Mad Dog", "Atlas"}));
    for (const char* again : {"Atlas", "ATLAS"}) {
        // The message quotes the name as typed, here ATLAS as well, not the stored spelling.
        EXPECT_EQ(std::string("     ") + again + " is already in the banned cards list.  Select a different card to ban!",
                  includeBannedCard(dir.folders(), banned, again));
    }
    EXPECT_EQ(records({"Mad Dog", "Atlas"}), fileBytes());
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Mad Dog"}), banned.names());
}

TEST_F(BannedList, LongNamesAreCutTo70Characters)
{
    const std::string longName = std::string(70, 'x') + "yyyyy";
    const std::string cut(70, 'x');
    EXPECT_EQ(std::nullopt, includeBannedCard(dir.folders(), banned, longName));
    EXPECT_EQ(records({cut}), fileBytes());
    EXPECT_EQ((std::vector<std::string>{cut}), banned.names());
    EXPECT_EQ((std::vector<std::string>{cut}), readBannedFile(dir.folders()));

    // The second ban compares after cutting, so it is refused, while the message keeps the full
    // 75-character name.
    EXPECT_EQ("     " + longName + " is already in the banned cards list.  Select a different card to ban!",
              includeBannedCard(dir.folders(), banned, longName));
    EXPECT_EQ(records({cut}), fileBytes());
}

TEST_F(BannedList, RemovingDropsEveryExactCopyAndKeepsTheRestInOrder)
{
    std::vector<std::uint8_t> start = records({"Atlas", "Mad Dog", "Atlas", "atlas", "Atlas II", "Ambush", "Atlas"});
    // Offset 10 of the third record lies past its five-character Atlas, in the padding.
    start[2 * 71 + 10] = 0x5A; // bytes after a name are not part of it
    startWith(start);
    // Loading listed every record; the list shows "Atlas" three times.
    const int atlas = banned.indexOf("Atlas");
    ASSERT_GE(atlas, 0);

    // Removal compares names exactly: atlas and Atlas II stay, while all three Atlas records go.
    EXPECT_EQ(std::nullopt, removeBannedCard(dir.folders(), banned, atlas));
    EXPECT_EQ(records({"Mad Dog", "atlas", "Atlas II", "Ambush"}), fileBytes());
    EXPECT_EQ(6u, banned.size()); // only the selected item leaves the list
    EXPECT_FALSE(fileExists(dir.programFile("temp.crd")));
    EXPECT_EQ(dir.programFileNames(), std::vector<std::string>{"banned.crd"});
}

TEST_F(BannedList, RemovingWithoutASelectionChangesNothing)
{
    startWith(records({"Atlas"}));
    // -1 stands for no selection.
    EXPECT_EQ(kNoneSelected, removeBannedCard(dir.folders(), banned, -1));
    EXPECT_EQ(records({"Atlas"}), fileBytes());
    EXPECT_EQ(1u, banned.size());
}

TEST_F(BannedList, RemovingWhenTheFileIsGoneLeavesAnEmptyFile)
{
    banned.add("Atlas");
    // With no file to filter, removal still writes one, empty, and drops the item from the list.
    EXPECT_EQ(std::nullopt, removeBannedCard(dir.folders(), banned, 0));
    EXPECT_TRUE(banned.empty());
    EXPECT_TRUE(fileExists(path()));
    EXPECT_TRUE(fileBytes().empty());
}

TEST_F(BannedList, AFailedWriteLeavesTheListAlone)
{
    // A folder in the file's place makes the write fail, whoever runs the test.
    std::filesystem::create_directory(path().native());
    EXPECT_THROW(includeBannedCard(dir.folders(), banned, "Atlas"), FileError);
    EXPECT_TRUE(banned.empty());

    // So does a file without write permission.
    std::filesystem::remove(path().native());
    startWith(records({"Atlas", "Mad Dog"}));
    ::chmod(path().c_str(), 0444);
    EXPECT_THROW(includeBannedCard(dir.folders(), banned, "Zeus"), FileError);
    EXPECT_THROW(removeBannedCard(dir.folders(), banned, 0), FileError);
    // The list still shows the two loaded names in order, and the file still holds both records.
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Mad Dog"}), banned.names());
    EXPECT_EQ(records({"Atlas", "Mad Dog"}), fileBytes());
}

} // namespace
} // namespace strakon
