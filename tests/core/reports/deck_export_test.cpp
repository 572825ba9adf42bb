/*
 * Checks the deck reports against exact expected output. deckText builds the plain-text listing,
 * quantitySuffix and splitAuthor supply each card's quantity and the author's name and address,
 * and the proposed-name helpers pick export file names. writeDeckHtml writes the HTML page through
 * a PageFiles pair that reads header or footer lines and copies pictures. Most tests share
 * smallDeck, and the HTML tests pass FakeFiles, so no disk is touched and every requested copy is
 * recorded in order. The last test runs exportDeckHtml on a real program folder to see which
 * pictures land beside the page and how far a page gets when its header file is gone.
 */
#include "core/reports/deck_export.h"

#include "core/io/file_error.h"
#include "support/program_folder.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace strakon {
namespace {

using test::crlf;

// A fixed stamp keeps the date and time line of the text report the same on every run.
const ReportStamp kStamp{"03/04/2024", "10:11:12 AM"};

// Clan Wolf, a split author, four copies of one 'Mech, one of a Command card, three-line memos;
// no Mission, Vehicle or Battle Armor cards.
Deck smallDeck()
{
    // The counters are strings filled by hand to agree with the entries: 1 + 4 copies give a total
    // of 5, and two names give 2 unique. Memos separate their lines with CRLF.
    Deck deck;
    deck.name = "Wolf Pack";
    deck.affiliation = 7;
    deck.author = "Jane Doe <jane@example.org>";
    deck.entries = {"1 - Supply Depot", "4 - Timber Wolf"};
    deck.typeLists[CommandCards] = {"Supply Depot"};
    deck.typeLists[MechCards] = {"Timber Wolf"};
    deck.counters[CommandQty] = "1";
    deck.counters[MechQty] = "4";
    deck.counters[TotalQty] = "5";
    deck.counters[UniqueQty] = "2";
    deck.strategies = "Rush\r\nHold\r\nWin";
    deck.misc = "One\r\nTwo\r\nThree";
    return deck;
}

TEST(DeckText, WritesEveryGroupAndTheQuantityRule)
{
    // Only AllowUnique departs from the defaults, so its line reads True while size 60, 6
    // duplicates and banned False come from the defaults.
    SettingsRecord settings = SettingsRecord::defaults();
    settings.AllowUnique = true;
    // Every group heading is printed even when its group is empty. Each name carries the suffix
    // quantitySuffix finds in the entries: Supply Depot's single copy gets none, Timber Wolf's
    // four give " (x4)". Memo lines come out one per line.
    const std::string expected = crlf({
        "Wolf Pack", "Clan Wolf", "Jane Doe <jane@example.org>", "",
        "Deck Settings/Statistics",
        "   Maximum Deck Size: 60",
        "   Actual Deck Size: 5",
        "   Maximum Duplicates Allowed: 6",
        "   Allow more than one of each Unique: True",
        "   Unique Cards in Deck: 2",
        "   Allow Banned Cards in Deck: False",
        "",
        "Command Cards: 1", "   Supply Depot", "",
        "BattleMech Cards: 4", "   Timber Wolf (x4)", "",
        "Mission Cards: 0", "",
        "Vehicle Cards: 0", "",
        "Battle Armor Cards: 0", "",
        "Strategies", "Rush", "Hold", "Win", "",
        "Miscelaneous", "One", "Two", "Three", "",
        "Created with the Strakon Deck Builder",
        "03/04/2024 - 10:11:12 AM",
        kMakerCredit,
    });
    EXPECT_EQ(deckText(smallDeck(), settings, kStamp), expected);
}

TEST(DeckText, LeavesOutEmptyMemosAndNamesNoAffiliation)
{
    Deck deck;
    // With empty memos the Strategies and Miscelaneous sections are left out, so the blank line
    // after the last group runs straight into the credit line.
    const std::string text = deckText(deck, SettingsRecord::defaults(), kStamp);
    EXPECT_EQ(text.substr(0, 6), "\r\n\r\n\r\n"); // name, affiliation, author all empty
    EXPECT_NE(text.find("Battle Armor Cards: 0\r\n\r\nCreated with the Strakon Deck Builder\r\n"), std::string::npos);
}

TEST(DeckExport, QuantityOfTheLastMatchingEntry)
{
    // Atlas appears twice and the later "3 - Atlas" wins, giving " (x3)". Names match whole, so
    // "Atlas II" is not taken for Atlas. A quantity of 1 gives no suffix, and a hyphen inside a
    // name or a two-digit count still parses.
    Deck deck;
    deck.entries = {"2 - Atlas", "1 - Atlas II", "3 - Atlas", "1 - Jade-Hawk", "10 - Elemental"};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Atlas", " (x3)"}, {"Atlas II", ""}, {"Jade-Hawk", ""}, {"Elemental", " (x10)"}};
    for (const auto& [name, suffix] : cases)
        EXPECT_EQ(quantitySuffix(deck, name), suffix) << name;
}

TEST(DeckExport, SplitsTheAuthor)
{
    struct Case {
        std::string field, name, address;
    };
    // An address is taken only from a closed <...> after a name. Trailing blanks are dropped from
    // the name, an unclosed "<" is cut off with them, and a field that starts with "<" is kept
    // whole as the name.
    const Case cases[] = {
        {"Jane Doe <jane@example.org>", "Jane Doe", "jane@example.org"},
        {"Jane Doe ", "Jane Doe", ""},
        {"Jane <", "Jane", ""},
        {"<jane>", "<jane>", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const AuthorParts parts = splitAuthor(c.field);
        EXPECT_EQ(parts.name, c.name) << c.field;
        EXPECT_EQ(parts.address, c.address) << c.field;
    }
}

TEST(DeckExport, ProposedFileNames)
{
    // The text name keeps blanks, while the HTML name turns each blank, a trailing one too, into
    // an underscore. An empty name, or one holding a character such as '?' or '/', falls back to
    // newdeck.
    EXPECT_EQ(proposedDeckTextName("Wolf Pack"), "Wolf Pack.txt");
    EXPECT_EQ(proposedDeckHtmlName("Wolf Pack"), "Wolf_Pack.html");
    EXPECT_EQ(proposedDeckHtmlName("Pack "), "Pack_.html");
    EXPECT_EQ(proposedDeckTextName(""), "newdeck.txt");
    EXPECT_EQ(proposedDeckHtmlName(""), "newdeck.html");
    EXPECT_EQ(proposedDeckTextName("Why?"), "newdeck.txt");
    EXPECT_EQ(proposedDeckHtmlName("A/B"), "newdeck.html");
}

// Stands in for the page's file access: the first function returns the lines of a header or
// footer, and the second records each (source, name) copy. The copy function captures this, so a
// FakeFiles must outlive the PageFiles it hands out.
struct FakeFiles {
    std::vector<std::pair<std::string, std::string>> copies;
    PageFiles files()
    {
        return {
            [](const std::string& path) {
                // The header yields a line and then an empty line, and any other file (the footer)
                // yields the single line "bottom", so the test can see each one written verbatim.
                return path == "/style/head.txt" ? std::vector<std::string>{"<P>top</P>", ""}
                                                 : std::vector<std::string>{"bottom"};
            },
            [this](const std::string& source, const std::string& name) { copies.emplace_back(source, name); },
        };
    }
};

HtmlStyleRecord styleWithEverything()
{
    HtmlStyleRecord style = HtmlStyleRecord::defaults(Folders::forProgramFolder("/prog"));
    // The colour is written low byte first: 0x123456 becomes BGCOLOR="#563412" in the page.
    style.BGColor = 0x123456;
    style.UseHeader = true;
    style.HeaderFile = "/style/head.txt";
    style.UseFooter = true;
    style.FooterFile = "/style/foot.txt";
    style.UseBGImage = true;
    style.BGImageFile = "/style/stars.jpg";
    return style;
}

TEST(DeckHtml, WholePageWithHeaderFooterAndPictures)
{
    FakeFiles fake;
    StringSink out;
    // The background is named by its bare file name because the picture is copied beside the page,
    // and the author's address becomes a mailto link around the name.
    writeDeckHtml(out, smallDeck(), styleWithEverything(), fake.files());
    const std::string expected = crlf({
        "<HTML>",
        "<HEAD>",
        "   <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">",
        "   <META NAME=\"GENERATOR\" CONTENT=\"Strakon Deck Builder v2.00e\">",
        "   <TITLE>Strakon:CCG - Wolf Pack</TITLE>",
        "</HEAD>",
        "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#563412\" LINK=\"#00FF00\" VLINK=\"#FF0000\" ALINK=\"#FF0000\""
        " BACKGROUND=\"stars.jpg\">",
        "<P>top</P>",
        "",
        "<CENTER><H1>Wolf Pack</H1></CENTER>",
        "<BR><CENTER><IMG SRC=\"cw.gif\"></CENTER>",
        "<BR><CENTER><IMG SRC=\"3dbar.gif\"></CENTER>",
        "<CENTER><I>Author: <A HREF=\"mailto:jane@example.org\">Jane Doe</A></I></CENTER>",
        "<CENTER><I>Affiliation: Clan Wolf</I></CENTER>",
        "<BR><CENTER><TABLE CELLSPACING=5>",
        "<TR>",
        "<TD><FONT FACE=\"Univers\"><FONT SIZE=-1><B>Command Cards: 1",
        "<BR>&nbsp;&nbsp;&nbsp;&nbsp; Supply Depot",
        "</B></FONT></FONT></TD>",
        "</TR>",
        "<TR>",
        "<TD><FONT FACE=\"Univers\"><FONT SIZE=-1><B>BattleMech Cards: 4",
        "<BR>&nbsp;&nbsp;&nbsp;&nbsp; Timber Wolf (x4)",
        "</B></FONT></FONT></TD>",
        "</TR>",
        "</TABLE></CENTER>",
        "<CENTER><TABLE COLS=1 WIDTH=\"580\">",
        "<TR><TD>",
        "<FONT FACE=\"Univers\"><FONT SIZE=-1><B>Strategies:<BR>",
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; RushHoldWin</B></FONT></FONT></TD></TR>",
        "</TABLE></CENTER>",
        "<CENTER><TABLE COLS=1 WIDTH=\"580\">",
        "<TR><TD>",
        "<FONT FACE=\"Univers\"><FONT SIZE=-1><B>Miscelaneous:<BR>",
        "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; One",
        "Two",
        "Three",
        "</B></FONT></FONT></TD></TR>",
        "</TABLE></CENTER>",
        "<BR><CENTER><IMG SRC=\"3dbar.gif\"></CENTER>",
        "<BR>",
        "bottom",
        std::string("<BR><CENTER><FONT SIZE=-1><B>Wolf Pack created with the <A HREF=\"") + kHomePage
            + "\">Strakon Deck Builder</A></B></FONT></CENTER>",
        std::string("<CENTER><FONT SIZE=-1><B>") + kMakerCredit + "</B></FONT></CENTER>",
        "</BODY>",
        "</HTML>",
    });
    EXPECT_EQ(out.text, expected);
    // Copies come in page order: background, affiliation picture, then the bar. The bar appears
    // twice on the page but is copied once.
    const std::vector<std::pair<std::string, std::string>> copies = {
        {"/style/stars.jpg", "stars.jpg"}, {"cw.gif", "cw.gif"}, {"/prog/3dbar.gif", "3dbar.gif"}}; // a bare name: the program folder's
    EXPECT_EQ(fake.copies, copies);
}

TEST(DeckHtml, PlainStyleGenericAffiliationAndBattleArmorPrefix)
{
    Deck deck;
    deck.name = "Armor";
    // Affiliation 2 prints a generic text and no affiliation picture, and "Sam " with no address
    // gives a trimmed name without a link.
    deck.affiliation = 2;
    deck.author = "Sam ";
    deck.entries = {"2 - Elemental"};
    deck.typeLists[BattleArmorCards] = {"Elemental"};
    deck.counters[BAQty] = "2";
    FakeFiles fake;
    StringSink out;
    // The default style gives a black background, no BACKGROUND attribute and no header or footer
    // lines.
    writeDeckHtml(out, deck, HtmlStyleRecord::defaults(Folders::forProgramFolder("/prog")), fake.files());
    const std::string& page = out.text;
    EXPECT_NE(page.find("<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#000000\" LINK=\"#00FF00\" VLINK=\"#FF0000\" "
                        "ALINK=\"#FF0000\">\r\n<CENTER><H1>Armor</H1></CENTER>\r\n"
                        "<BR><CENTER><IMG SRC=\"3dbar.gif\"></CENTER>\r\n"
                        "<CENTER><I>Author: Sam</I></CENTER>\r\n"
                        "<CENTER><I>Affiliation: Inner Sphere (Generic)</I></CENTER>\r\n"),
              std::string::npos);
    EXPECT_NE(page.find("<TD><FONT FACE=\"Univers\"><FONT SIZE=-1><B>Battle Armor Cards: 2\r\n"
                        "<BR>&nbsp;&nbsp;&nbsp;&nbsp Elemental (x2)\r\n"),
              std::string::npos);
    EXPECT_EQ(page.find("Strategies"), std::string::npos);
    // With no memo sections, the last group table is followed directly by the closing bar and the
    // credit.
    EXPECT_NE(page.find("</TABLE></CENTER>\r\n<BR><CENTER><IMG SRC=\"3dbar.gif\"></CENTER>\r\n<BR><CENTER><FONT"),
              std::string::npos);
    ASSERT_EQ(fake.copies.size(), 1u); // the bar only, once
}

TEST(DeckHtml, FilesBesideThePage)
{
    test::ProgramFolder folder;
    const auto write = [&folder](const Path& path, const std::string& text) {
        folder.writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    };
    write(folder.programFile("cw.gif"), "wolf picture");
    write(folder.programFile("3dbar.gif"), "bar picture");
    write(folder.programFile("head.txt"), "");
    const Path page = folder.artFile("page.html");
    write(folder.artFile("cw.gif"), "kept"); // already beside the page: never replaced

    HtmlStyleRecord style = HtmlStyleRecord::defaults(folder.folders());
    style.UseHeader = true;
    style.HeaderFile = folder.programFile("head.txt").native();
    style.UseBGImage = true;
    style.BGImageFile = folder.programFile("missing.jpg").native(); // a failed copy is silent
    // This export goes through the real folder: cw.gif, already beside the page, keeps its
    // content, while the bar is copied from the program folder.
    exportDeckHtml(page, smallDeck(), style, folder.folders());

    const auto text = [&folder](const Path& path) {
        const auto bytes = folder.readBytes(path);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text(folder.artFile("cw.gif")), "kept");
    EXPECT_EQ(text(folder.artFile("3dbar.gif")), "bar picture");
    EXPECT_NE(text(page).find("BACKGROUND=\"missing.jpg\">\r\n\r\n<CENTER><H1>"), std::string::npos); // empty header: one line
    EXPECT_TRUE(text(page).ends_with("</HTML>\r\n"));

    // A header that is gone stops the page after the body line, with the platform's message.
    style.HeaderFile = folder.programFile("gone.txt").native();
    const Path second = folder.artFile("second.html");
    try {
        exportDeckHtml(second, smallDeck(), style, folder.folders());
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The error keeps the kind of the platform's failure, NotFound for the missing header.
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    }
    // The body line was already written when the header read failed, so the second page holds
    // everything up to that line and nothing after it.
    EXPECT_TRUE(text(second).ends_with("BACKGROUND=\"missing.jpg\">\r\n"));
}

} // namespace
} // namespace strakon
