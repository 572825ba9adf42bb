/*
 * Tests the helpers behind the preferences dialog. It covers the limits set by tournament rules,
 * the list of wallpapers from the shared and own folders, and the names of font styles. It also
 * covers save and cancel: a save writes settings.mbs and html.mbs and refills the card list or
 * calls the regroup callback once the list or deck order has changed.
 */
#include "core/app/preferences.h"
#include "core/app/preferences_editor.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/set_install.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;

TEST(PreferencesEditor, TournamentRulesPutBackTheirLimits)
{
    SettingsRecord s = SettingsRecord::defaults();
    // Turning the rules off first lets the limits be set outside their tournament values.
    setDciRules(s, false);
    s.MaxDeck = 100;
    s.DupMax = 10;
    s.VehicleMax = 20;
    s.AllowUnique = s.AllowBanned = true;

    // Turning the rules on sets MaxDeck, DupMax and VehicleMax back to 60, 6 and 10 and clears
    // AllowUnique and AllowBanned.
    setDciRules(s, true);
    EXPECT_TRUE(s.DCIRules);
    EXPECT_EQ((std::array<int, 3>{60, 6, 10}), (std::array<int, 3>{s.MaxDeck, s.DupMax, s.VehicleMax}));
    EXPECT_FALSE(s.AllowUnique);
    EXPECT_FALSE(s.AllowBanned);

    setDciRules(s, false);
    EXPECT_FALSE(s.DCIRules);
    EXPECT_EQ(60, s.MaxDeck); // unticking keeps the limits
}

// Wallpapers are the .bmp and .jpg pictures the program has: its own and the shipped ones.
TEST(PreferencesEditor, WallpaperChoices)
{
    ProgramFolder dir{ProgramFolder::Installed{}};
    std::filesystem::create_directories(dir.folders().program.native());
    // 3dbar.gif is not offered, and the shared mine.jpg is dropped in favour of the own Mine.jpg.
    for (const char* shared : {"Steel.bmp", "Plates.jpg", "mine.jpg", "3dbar.gif"})
        dir.writeBytes(dir.sharedFile(shared), {1});
    // own.BMP is left out of both expected lists, so an upper-case ending does not count.
    for (const char* own : {"Mine.jpg", "own.BMP", "Caf\xc3\xa9.jpg", "\xe6\x97\xa5.jpg"})
        dir.writeBytes(dir.programFile(own), {1});
    // Each name once, in name order; a name the program's text cannot hold is not offered.
    EXPECT_EQ((std::vector<std::string>{"Caf\xe9.jpg", "Mine.jpg", "Plates.jpg", "Steel.bmp"}),
              wallpaperChoices(dir.folders()));
    // Portable, the program folder has them all.
    EXPECT_EQ((std::vector<std::string>{"Caf\xe9.jpg", "Mine.jpg"}),
              wallpaperChoices(Folders::forProgramFolder(dir.folders().program)));
}

TEST(PreferencesEditor, StyleNames)
{
    // Values 0 to 3 have names, and style 4 gives an empty name.
    const char* expected[] = {"Regular", "Bold", "Italic", "Bold/Italic", ""};
    for (std::uint8_t style = 0; style < 5; ++style)
        EXPECT_EQ(expected[style], fontStyleName(style));
}

class SavePreferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Limited is installed and the card list is filled in alphabetical order before each test
        // changes the preferences.
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Zeus", "Mission"), card("Support: Assembly")});
        installSet(state, "Limited.set");
        state.StartupDone = true;
        fillCardList(state, CardListOrder::Alphabetical);
    }
    ProgramFolder dir;
    AppState state = dir.state();
};

TEST_F(SavePreferences, WritesBothFilesAndDropsUntickedFileNames)
{
    // The Standard font size of 14 must come back from the settings file.
    state.settings.Standard.size = 14;
    HtmlStyleRecord style = HtmlStyleRecord::defaults(dir.folders());
    style.HeaderFile = "/h.txt";
    style.UseHeader = false;
    style.FooterFile = "/f.txt";
    style.UseFooter = true;
    bool regrouped = false;
    // The regroup callback stays unused here, because the deck order did not change.
    savePreferences(state, style, [&] { regrouped = true; });

    EXPECT_EQ(14, readSettingsFile(dir.folders())->Standard.size);
    const HtmlStyleRecord saved = *readHtmlStyleFile(dir.folders());
    // An unticked header has its file name saved as empty text, while the ticked footer keeps its
    // name.
    EXPECT_EQ("", saved.HeaderFile);
    EXPECT_EQ("/f.txt", saved.FooterFile);
    EXPECT_EQ(saved, state.htmlStyle);
    EXPECT_FALSE(regrouped);
}

TEST_F(SavePreferences, ChangedCardListOrderRefillsOnceSavedNotOnCancel)
{
    // Type order is chosen and then cancelled. The option stays false, but the save after the
    // cancel leaves the list alphabetical.
    setCardListOrder(state, false);
    cancelPreferences(state);
    savePreferences(state, state.htmlStyle, nullptr);
    EXPECT_EQ((std::vector<std::string>{"Atlas", "Support: Assembly", "Zeus"}), state.cardList.names());
    EXPECT_FALSE(state.settings.AlphOrder); // the option itself stays changed

    // Chosen again and saved this time, the list is refilled in type order and the changed flag is
    // cleared.
    setCardListOrder(state, false);
    savePreferences(state, state.htmlStyle, nullptr);
    EXPECT_EQ((std::vector<std::string>{"Support: Assembly", "Atlas", "Zeus"}), state.cardList.names());
    EXPECT_FALSE(state.CardListOrderChanged);
}

TEST_F(SavePreferences, DeckOrderChangeRegroupsAtEverySaveAfterIt)
{
    // This save comes before any deck order change, so it does not regroup. Both saves after
    // setDeckOrder do, which makes the total 2.
    int regroups = 0;
    savePreferences(state, state.htmlStyle, [&] { ++regroups; });
    setDeckOrder(state, 'T');
    EXPECT_EQ('T', state.settings.DeckOrder);
    savePreferences(state, state.htmlStyle, [&] { ++regroups; });
    savePreferences(state, state.htmlStyle, [&] { ++regroups; });
    EXPECT_EQ(2, regroups);
}

} // namespace
} // namespace strakon
