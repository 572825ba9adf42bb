/*
 * Tests of the set reports: the plain-text Card List, Cards Needed and Trades List from
 * setReportText, the proposed file names, the HTML pages from writeSetReportHtml, and reading a
 * set with a user's block from a program folder. A three-card set, with or without a tracked
 * block, is fed through each report, and the whole output is compared with text built by textHead
 * for text reports and by pageHead, pageFoot, headingRow and cells for HTML pages. The block
 * decides which cards are needed and what trade quantities appear. Without a block, the text
 * reports still list cards, while the HTML reports show a message instead.
 */
#include "core/reports/set_report_files.h"

#include "support/program_folder.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::crlf;

// Fixed date and time, so the header's third line reads "03/04/2024 - 10:11:12 AM" in every
// expected text.
const ReportStamp kStamp{"03/04/2024", "10:11:12 AM"};

// Builds a card through test::card, then sets the rarity and author that the reports print.
CardRecord makeCard(const std::string& name, const std::string& type, const std::string& info,
                    const std::string& rarity, const std::string& author)
{
    CardRecord c = test::card(name, type, info);
    c.Rarity = rarity;
    c.Author = author;
    return c;
}

// A set file with its version header; the user collected Atlas and offers two Atlas and one Nova.
SetReportData smallSet(bool tracked = true)
{
    SetReportData data;
    data.set = "Alpha";
    data.user = "Kim";
    data.firstCardRecord = 1;
    data.cards = {makeCard("Atlas", "ISMech", "ISMech-Assault", "Rare", "Illus. Kim Lee"),
                  makeCard("Supply Depot", "Command", "Command-Resource", "Common", "Bo Ray"),
                  makeCard("Nova", "ClanMech", "ClanMech-Medium", "Uncommon", "Illus. Al")};
    if (tracked)
        data.block = std::vector<UserSetRecord>{test::collected("Atlas", "Alpha", true, 2),
                                                test::collected("Supply Depot", "Alpha", false, 0),
                                                test::collected("Nova", "Alpha", false, 1)};
    return data;
}

// Expected opening of a text report: the title, the credit line, the date and time joined by " -
// ", and a blank line, each ending in CRLF.
std::string textHead(const std::string& title)
{
    return crlf({title, "Created with the Strakon Deck Builder by Orvane Software", "03/04/2024 - 10:11:12 AM", ""});
}

TEST(SetReportText, EveryReportTrackedAndUntracked)
{
    // Each line is name | info | rarity | artist, and the artist loses a leading "Illus. ", so
    // "Illus. Kim Lee" becomes "Kim Lee" and "Illus. Al" becomes "Al".
    const std::string atlas = "Atlas | ISMech-Assault | Rare | Kim Lee";
    const std::string depot = "Supply Depot | Command-Resource | Common | Bo Ray";
    const std::string nova = "Nova | ClanMech-Medium | Uncommon | Al";
    struct Case {
        SetReport report;
        bool tracked;
        std::string expected;
    };
    // When tracked, Cards Needed drops the collected Atlas; when untracked, it lists all three
    // cards. Trades List prints the block's TradeQty in place of the artist, or 0 for every card
    // when there is no block.
    const Case cases[] = {
        {SetReport::CompleteSet, true, textHead("Alpha Card List") + crlf({atlas, depot, nova})},
        {SetReport::CardsNeeded, true, textHead("Alpha Cards Needed List") + crlf({depot, nova})},
        {SetReport::CardsNeeded, false, textHead("Alpha Cards Needed List") + crlf({atlas, depot, nova})},
        {SetReport::TradesList, true,
         textHead("Alpha Trades List")
             + crlf({"Atlas | ISMech-Assault | Rare | 2", "Supply Depot | Command-Resource | Common | 0",
                     "Nova | ClanMech-Medium | Uncommon | 1"})},
        {SetReport::TradesList, false,
         textHead("Alpha Trades List")
             + crlf({"Atlas | ISMech-Assault | Rare | 0", "Supply Depot | Command-Resource | Common | 0",
                     "Nova | ClanMech-Medium | Uncommon | 0"})},
    };
    // The streamed report number and tracked flag name the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(setReportText(c.report, smallSet(c.tracked), kStamp), c.expected)
            << int(c.report) << " tracked " << c.tracked;
}

TEST(SetReportText, NothingNeededAndLongLinesCut)
{
    // With every record collected, Cards Needed prints one message line instead of cards.
    SetReportData data = smallSet();
    for (UserSetRecord& r : *data.block)
        r.Collected = true;
    EXPECT_EQ(setReportText(SetReport::CardsNeeded, data, kStamp),
              textHead("Alpha Cards Needed List") + crlf({"No cards needed for this Set!"}));

    // One card whose fields alone make 100 + 3 + 100 + 3 + 50 = 256 characters before the artist.
    data.cards = {makeCard(std::string(100, 'N'), "Command", std::string(100, 'I'), std::string(50, 'R'), "Artist")};
    // The record's name "N" does not match the card's, yet its quantity 7 is printed, so the
    // pairing here does not rest on names.
    data.block = std::vector<UserSetRecord>{test::collected("N", "Alpha", false, 7)};
    const std::string prefix = std::string(100, 'N') + " | " + std::string(100, 'I') + " | " + std::string(50, 'R');
    // Lines are cut to 255 characters, so the artist and the last 'R' fall off the Complete Set
    // line.
    EXPECT_EQ(setReportText(SetReport::CompleteSet, data, kStamp), textHead("Alpha Card List") + crlf({(prefix + " | A").substr(0, 255)}));
    // In the Trades List the cut is made before the quantity is appended, so "7" survives as the
    // 256th character.
    EXPECT_EQ(setReportText(SetReport::TradesList, data, kStamp),
              textHead("Alpha Trades List") + crlf({(prefix + " | ").substr(0, 255) + "7"}));
}

TEST(SetReportFiles, ProposedNames)
{
    // The flag picks between two naming styles that differ in more than separators: with spaces
    // the name is "Trade List", while with underscores it is "Trades_List" and Cards Needed drops
    // "List".
    EXPECT_EQ(proposedSetReportName(SetReport::CompleteSet, "Big Set", false), "Big Set Card List");
    EXPECT_EQ(proposedSetReportName(SetReport::CardsNeeded, "Big Set", false), "Big Set Cards Needed List");
    EXPECT_EQ(proposedSetReportName(SetReport::TradesList, "Big Set", false), "Big Set Trade List");
    EXPECT_EQ(proposedSetReportName(SetReport::CompleteSet, "Big Set", true), "Big Set_Card_List");
    EXPECT_EQ(proposedSetReportName(SetReport::CardsNeeded, "Big Set", true), "Big Set_Cards_Needed");
    EXPECT_EQ(proposedSetReportName(SetReport::TradesList, "Big Set", true), "Big Set_Trades_List");
    // artistOf removes a leading "Illus. " and leaves other names unchanged.
    EXPECT_EQ(artistOf("Illus. Kim Lee"), "Kim Lee");
    EXPECT_EQ(artistOf("Kim Lee"), "Kim Lee");
}

// Expected HTML prologue: the head with the page title, the body colours, the centred H1 heading
// and a bar image. br adds one more "<BR>" line, which the Cards Needed and Trades List pages have
// and the Card List page does not.
std::string pageHead(const std::string& title, const std::string& heading, bool br)
{
    return crlf({"<HTML>", "<HEAD>",
                 "   <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">",
                 "   <META NAME=\"GENERATOR\" CONTENT=\"Strakon Deck Builder v1.95a\">",
                 "   <TITLE>Strakon:CCG - Alpha - " + title + "</TITLE>", "</HEAD>",
                 "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#000000\" LINK=\"#00FF00\" VLINK=\"#FF0000\" ALINK=\"#FF0000\">",
                 "<CENTER><H1>Alpha " + heading + "</H1></CENTER>",
                 "<BR><CENTER><IMG SRC=\"3dbar.gif\"></CENTER>"})
           + (br ? "<BR>\r\n" : "");
}

// Expected HTML epilogue: it closes the table, adds the bar, the credit line naming the report and
// linking kHomePage, and kMakerCredit.
std::string pageFoot(const std::string& created)
{
    return crlf({"</TABLE></CENTER>", "<BR><CENTER><IMG SRC=\"3dbar.gif\"></CENTER>",
                 "<BR><CENTER><FONT SIZE=-1><B>Alpha " + created + " created with the <A HREF=\"" + kHomePage
                     + "\">Strakon Deck Builder</A></B></FONT></CENTER>",
                 std::string("<CENTER><FONT SIZE=-1><B>") + kMakerCredit + "</B></FONT></CENTER>", "</BODY>",
                 "</HTML>"});
}

// Renders one HTML report into a string with default styles for a program folder at "/prog". Both
// PageFiles callbacks are stubs: one returns no names and the other does nothing.
std::string page(SetReport report, const SetReportData& data)
{
    StringSink out;
    const PageFiles files{[](const std::string&) { return std::vector<std::string>(); },
                          [](const std::string&, const std::string&) {}};
    writeSetReportHtml(out, report, data, HtmlStyleRecord::defaults(Folders::forProgramFolder("/prog")), files);
    return out.text;
}

TEST(SetReportHtml, CompleteSetNumbersFromTheHeader)
{
    // Heading cell of the Card List table; the other two pages use headingRow's different markup.
    auto heading = [](const std::string& t) { return "<TD><CENTER><B><U><FONT SIZE=-1>" + t + "</FONT></U></B></CENTER></TD>"; };
    auto row = [](int n, const std::string& name, const std::string& type, const std::string& artist,
                  const std::string& rarity) {
        return crlf({"<TR>", "<TD><CENTER><FONT SIZE=-1>" + std::to_string(n) + "</FONT></CENTER></TD>",
                     "<TD><FONT SIZE=-1>" + name + "</FONT></TD>", "<TD><FONT SIZE=-1>" + type + "</FONT></TD>",
                     "<TD><FONT SIZE=-1>" + artist + "</FONT></TD>",
                     "<TD><CENTER><FONT SIZE=-1>" + rarity + "</FONT></CENTER></TD>", "</TR>"});
    };
    // Rows are numbered 1 to 3 in card order, and the Type column shows a readable type: ISMech
    // becomes "'Mech-Inner Sphere", ClanMech becomes "'Mech-Clan", and Command stays as it is.
    const std::string expected =
        pageHead("Card List", "Card List", false)
        + crlf({"<BR><CENTER><TABLE BORDER=1 CELLPADDING=2>", "<TR>", heading("Number"), heading("Card Title"),
                heading("Type"), heading("Artist"), heading("Rarity"), "</TR>"})
        + row(1, "Atlas", "'Mech-Inner Sphere", "Kim Lee", "Rare") + row(2, "Supply Depot", "Command", "Bo Ray", "Common")
        + row(3, "Nova", "'Mech-Clan", "Al", "Uncommon") + pageFoot("Card List");
    EXPECT_EQ(page(SetReport::CompleteSet, smallSet()), expected);
}

// Opening of the table used by the Cards Needed and Trades List pages, with one bold, underlined
// heading cell per title.
std::string headingRow(std::initializer_list<std::string> titles)
{
    std::string text = "<CENTER><TABLE BORDER CELLPADDING=2 CELLSPACING=0>\r\n<TR>\r\n";
    for (const std::string& t : titles)
        text += "<TD><CENTER><FONT SIZE=-1><B><U>" + t + "</U></B></FONT></CENTER></TD>\r\n";
    return text + "</TR>\r\n";
}

// One table row with a Univers cell per value at the given font size; Cards Needed uses "-2" and
// Trades List uses "-1".
std::string cells(const std::string& size, std::initializer_list<std::string> values)
{
    std::string text = "<TR>\r\n";
    for (const std::string& v : values)
        text += "<TD><FONT FACE=\"Univers\"><FONT SIZE=" + size + ">" + v + "</FONT></FONT></TD>\r\n";
    return text + "</TR>\r\n";
}

TEST(SetReportHtml, CardsNeededAndTradesList)
{
    // Cards Needed shows only the two uncollected cards, with their info as keywords. Trades List
    // shows all three cards with their quantities, zero included.
    EXPECT_EQ(page(SetReport::CardsNeeded, smallSet()),
              pageHead("Cards Needed", "Cards Needed", true) + headingRow({"Card Name", "Keywords", "Artist", "Rarity"})
                  + cells("-2", {"Supply Depot", "Command-Resource", "Bo Ray", "Common"})
                  + cells("-2", {"Nova", "ClanMech-Medium", "Al", "Uncommon"}) + pageFoot("Cards Needed List"));
    EXPECT_EQ(page(SetReport::TradesList, smallSet()),
              pageHead("Trades List", "Trades List", true) + headingRow({"Card Title", "Keywords", "Rarity", "Qty"})
                  + cells("-1", {"Atlas", "ISMech-Assault", "Rare", "2"})
                  + cells("-1", {"Supply Depot", "Command-Resource", "Common", "0"})
                  + cells("-1", {"Nova", "ClanMech-Medium", "Uncommon", "1"}) + pageFoot("Trades List"));
}

TEST(SetReportHtml, MessagesInsteadOfTables)
{
    // Unlike the text form, an untracked set gives this message in both HTML reports rather than
    // listing cards or zero quantities.
    const std::string noInfo =
        "<CENTER><FONT SIZE=+1><B><I>No information found for the Alpha set for Kim</I></B></FONT></CENTER>\r\n";
    EXPECT_EQ(page(SetReport::CardsNeeded, smallSet(false)),
              pageHead("Cards Needed", "Cards Needed", true) + noInfo + pageFoot("Cards Needed List"));
    EXPECT_EQ(page(SetReport::TradesList, smallSet(false)),
              pageHead("Trades List", "Trades List", true) + noInfo + pageFoot("Trades List"));
    SetReportData all = smallSet();
    for (UserSetRecord& r : *all.block)
        r.Collected = true;
    // With every card collected, the Cards Needed page gives its own message instead of an empty
    // table.
    EXPECT_EQ(page(SetReport::CardsNeeded, all),
              pageHead("Cards Needed", "Cards Needed", true)
                  + "<CENTER><FONT SIZE=+1><B><I>No cards needed for the Alpha set</I></B></FONT></CENTER>\r\n"
                  + pageFoot("Cards Needed List"));
}

TEST(SetReportFiles, ReadsTheSetAndTheUsersBlock)
{
    test::ProgramFolder folder;
    // writeSet by default writes the version header, so the first card record is 1. Beta passes
    // std::nullopt, has no header, and its first card record is 0.
    folder.writeSet("Limited", {test::card("Atlas"), test::card("Nova")});
    folder.writeSet("Beta", {test::card("Zed")}, std::nullopt);
    // Blocks are found by set name ignoring case; "Unlimited" pairs Limited's cards.
    folder.writeUserFile("Kim", {test::delineator("beta", 1), test::collected("Zed", "beta", true, 4),
                                 test::delineator("Unlimited", 2), test::collected("Atlas", "Unlimited", false, 1),
                                 test::collected("Nova", "Unlimited", true, 0)});

    const SetReportData limited = readSetReportData(folder.folders(), "Limited", "Kim");
    EXPECT_EQ(limited.firstCardRecord, 1);
    ASSERT_EQ(limited.cards.size(), 2u);
    // Kim's file has no block named Limited.
    EXPECT_FALSE(limited.block);

    // Unlimited is read with Limited's two cards and gets the block written under its own
    // delineator, whose first record offers one Atlas.
    const SetReportData unlimited = readSetReportData(folder.folders(), "Unlimited", "Kim");
    ASSERT_EQ(unlimited.cards.size(), 2u);
    ASSERT_TRUE(unlimited.block);
    EXPECT_EQ((*unlimited.block)[0].TradeQty, 1);

    // The block was written as "beta", so the lookup ignores case.
    const SetReportData beta = readSetReportData(folder.folders(), "Beta", "Kim");
    EXPECT_EQ(beta.firstCardRecord, 0);
    ASSERT_TRUE(beta.block);
    EXPECT_EQ(setReportText(SetReport::TradesList, beta, kStamp),
              textHead("Beta Trades List") + crlf({"Zed | Command | Common | 4"}));

    // For a user with no file, block stays empty.
    EXPECT_FALSE(readSetReportData(folder.folders(), "Beta", "Nobody").block);
}

} // namespace
} // namespace strakon
