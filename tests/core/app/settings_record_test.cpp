/*
 * Tests the byte layouts of SettingsRecord (2004 bytes) and HtmlStyleRecord (1044 bytes). Defaults
 * encode to fixed bytes, every field sits at its own offset, and decode brings out-of-range values
 * into their ranges. decodeOld reads the 1996-byte old layout and gives the options after it their
 * defaults. The expected bytes are laid by hand with test::lay32 and test::layText.
 */
#include "core/app/html_style_record.h"
#include "core/app/settings_record.h"

#include "support/layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace strakon {
namespace {

using test::lay32;
using test::layText;


// The default preferences as the layout puts them down.
std::vector<std::uint8_t> defaultSettingsBytes()
{
    // Every byte that is not laid below stays zero, so the font colours at 512 to 531 are zero by
    // default.
    std::vector<std::uint8_t> b(2004, 0);
    // The five font names sit 51 bytes apart: Form, Standard, Command, Mech, Mission.
    for (std::size_t at : {256, 307, 358, 409, 460})
        layText(b, at, "Times New Roman");
    // These are the background colours of Mission, Mech, Command and Standard.
    for (std::size_t at : {532, 536, 540, 544})
        lay32(b, at, 0xFFFFFF);
    b[552] = 1; // Form: bold
    for (std::size_t at : {556, 560, 564, 568})
        lay32(b, at, 10);
    // The sizes of Mission, Mech, Command and Standard are 10, and the size at 572 is Form's, 9.
    lay32(b, 572, 9);
    layText(b, 1925, "v2.00e");
    b[1996] = 1;   // alphabetical card list
    b[1997] = 1;   // tournament rules
    b[2000] = 'A'; // deck order
    b[2001] = 60;
    b[2002] = 6;
    b[2003] = 10;
    return b;
}

TEST(SettingsRecord, DefaultsEncodeToTheFixedLayout)
{
    const auto bytes = SettingsRecord::defaults().encode();
    EXPECT_EQ(defaultSettingsBytes(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// A damaged or hand-edited file may hold values no dialog allows: they are brought into their
// ranges as the record is read, so the rules and the lists keep working.
TEST(SettingsRecord, ValuesOutOfRangeAreClampedWhenRead)
{
    // A too-low size becomes the range's low end and a too-high one its high end. The style keeps
    // its low four bits, so 0xFF gives 0x0F, and a colour keeps its low 24 bits. An unknown deck
    // order becomes 'A', MaxDeck 0 becomes 60, DupMax 0 becomes 3 and VehicleMax 200 becomes 30.
    auto b = defaultSettingsBytes();
    lay32(b, 556, 0xFFFFFFFF); // Mission size -1
    lay32(b, 568, 2000000);    // Standard size
    b[548] = 0xFF;             // Mission style: unknown bits
    lay32(b, 532, 0xFF123456); // a colour's high byte
    b[2000] = 0xFF;            // deck order
    b[2001] = 0;               // MaxDeck
    b[2002] = 0;               // DupMax
    b[2003] = 200;             // VehicleMax
    const SettingsRecord s = SettingsRecord::decode(b);
    EXPECT_EQ(kFontSizeRange.low, s.Mission.size);
    EXPECT_EQ(kFontSizeRange.high, s.Standard.size);
    EXPECT_EQ(0x0F, s.Mission.style);
    EXPECT_EQ(0x123456u, s.MissionBackColor);
    EXPECT_EQ('A', s.DeckOrder);
    EXPECT_EQ(60, s.MaxDeck);
    EXPECT_EQ(3, s.DupMax);
    EXPECT_EQ(30, s.VehicleMax);
    // Values in their ranges come through as they are.
    EXPECT_EQ(SettingsRecord::defaults(), SettingsRecord::decode(defaultSettingsBytes()));
}

TEST(SettingsRecord, EveryFieldLandsAtItsOffset)
{
    SettingsRecord s = SettingsRecord::defaults();
    s.Wallpaper = "wall.jpg";
    s.Form = {"Arial", 0x000011, 3, 12};
    s.Standard = {"Std", 0x000022, 2, 13};
    s.Command = {"Cmd", 0x000033, 4, 14};
    s.Mech = {"Mech", 0x000044, 8, 15};
    s.Mission = {"Mis", 0x000055, 1, 16};
    s.MissionBackColor = 0x66;
    s.MechBackColor = 0x77;
    s.CommandBackColor = 0x88;
    s.StandardBackColor = 0x99;
    s.InstalledSets[0] = "Limited.set";
    s.InstalledSets[18] = "Arsenal.set";
    s.AlphOrder = false;
    s.DCIRules = false;
    s.AllowBanned = true;
    s.AllowUnique = true;
    s.DeckOrder = 'M';
    s.MaxDeck = 120;
    s.DupMax = 15;
    s.VehicleMax = 30;

    std::vector<std::uint8_t> b(2004, 0);
    layText(b, 0, "wall.jpg");
    layText(b, 256, "Arial");
    layText(b, 307, "Std");
    layText(b, 358, "Cmd");
    layText(b, 409, "Mech");
    layText(b, 460, "Mis");
    // colours, styles and sizes run Mission, Mech, Command, Standard, Form
    const std::uint32_t colors[] = {0x55, 0x44, 0x33, 0x22, 0x11};
    const std::uint8_t styles[] = {1, 8, 4, 2, 3};
    const std::uint32_t sizes[] = {16, 15, 14, 13, 12};
    // Colours start at 512, styles at 548 and sizes at 556, all in the same font order.
    for (std::size_t i = 0; i < 5; ++i) {
        lay32(b, 512 + 4 * i, colors[i]);
        b[548 + i] = styles[i];
        lay32(b, 556 + 4 * i, sizes[i]);
    }
    // The background colours follow the font colours, at 532.
    const std::uint32_t backs[] = {0x66, 0x77, 0x88, 0x99};
    for (std::size_t i = 0; i < 4; ++i)
        lay32(b, 532 + 4 * i, backs[i]);
    layText(b, 576, "Limited.set");
    // Set names take 71 bytes each from offset 576, so index 18 is the last of the 19 slots before
    // the version at 1925.
    layText(b, 576 + 71 * 18, "Arsenal.set");
    layText(b, 1925, "v2.00e");
    // The options run AlphOrder, DCIRules, AllowBanned, AllowUnique, DeckOrder, MaxDeck, DupMax
    // and VehicleMax.
    const std::uint8_t options[] = {0, 0, 1, 1, 'M', 120, 15, 30};
    std::memcpy(b.data() + 1996, options, 8);

    const auto bytes = s.encode();
    EXPECT_EQ(b, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    // Decoding the encoded bytes gives back the same record.
    EXPECT_EQ(s, SettingsRecord::decode(bytes));
}

TEST(SettingsRecord, OldLayoutKeepsItsFieldsAndTakesDefaultOptions)
{
    SettingsRecord old = SettingsRecord::defaults();
    old.Wallpaper = "w.bmp";
    old.Mech = {"Mech", 0x123456, 2, 11};
    old.InstalledSets[0] = "Limited.set";
    old.SettingsVersion = "v2.00a";
    old.AlphOrder = false;
    old.MaxDeck = 99;
    const auto bytes = old.encode();

    // first(1996) hands over just the old record's length.
    const SettingsRecord read = SettingsRecord::decodeOld(std::span(bytes).first(1996));
    SettingsRecord expected = old;
    // The options past 1996 bytes take their defaults, while the version string v2.00a comes
    // through as stored.
    expected.AlphOrder = true;
    expected.MaxDeck = 60;
    EXPECT_EQ(expected, read);
}

TEST(HtmlStyleRecord, DefaultsEncodeToTheFixedLayout)
{
    // The four colours sit at 0 to 12, and the bar file's text sits at 528.
    std::vector<std::uint8_t> b(1044, 0);
    lay32(b, 0, 0x000000);
    lay32(b, 4, 0xFFFFFF);
    lay32(b, 8, 0x00FF00);
    lay32(b, 12, 0x0000FF);
    layText(b, 528, "/games/DeckBuilder/3dbar.gif");

    const HtmlStyleRecord style = HtmlStyleRecord::defaults(Folders::forProgramFolder("/games/DeckBuilder"));
    const auto bytes = style.encode();
    EXPECT_EQ(b, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));

    HtmlStyleRecord custom = style;
    custom.HeaderFile = "/h.txt";
    custom.FooterFile = "/f.txt";
    custom.BGImageFile = "/bg.jpg";
    custom.UseHeader = custom.UseBGImage = true;
    const auto customBytes = custom.encode();
    // Each text starts with its length: 6 for the header at 16 and the footer at 272, and 7 for
    // the background image at 784. The two ticked flags show as 1 at 1040 and 1042.
    EXPECT_EQ(6, customBytes[16]);
    EXPECT_EQ(6, customBytes[272]);
    EXPECT_EQ(7, customBytes[784]);
    EXPECT_EQ((std::array<std::uint8_t, 4>{1, 0, 1, 0}), (std::array<std::uint8_t, 4>{customBytes[1040], customBytes[1041], customBytes[1042], customBytes[1043]}));
    EXPECT_EQ(custom, HtmlStyleRecord::decode(customBytes));
}

} // namespace
} // namespace strakon
