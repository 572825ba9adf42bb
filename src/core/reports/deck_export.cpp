/*
 * Builds a deck's plain-text summary and its HTML page, and proposes the save dialogs' file names.
 * deckText gathers every line in memory and exportDeckText writes the result in one step.
 * writeDeckHtml sends lines one at a time to a ReportSink, between writePageHead and
 * writePageFoot. Both layouts walk the same kGroups table, so the card-type sections have the same
 * order and headings in each. quantitySuffix gets each listed name's quantity from the deck's raw
 * entries.
 */
#include "core/reports/deck_export.h"

#include "core/deck/affiliations.h"
#include "core/io/file_system.h"

#include <array>

namespace strakon {

namespace {

// One card-type section: the counter whose text follows the heading, and the per-type list whose
// names fill it. The table's order is the section order in both outputs.
struct Group {
    Counter count;
    TypeList names;
    const char* heading; // text heading; the HTML cell ends in the same words
};
constexpr std::array<Group, 5> kGroups{{
    {CommandQty, CommandCards, "Command Cards: "},
    {MechQty, MechCards, "BattleMech Cards: "},
    {MissionQty, MissionCards, "Mission Cards: "},
    {VehicleQty, VehicleCards, "Vehicle Cards: "},
    {BAQty, BattleArmorCards, "Battle Armor Cards: "},
}};

// Thirteen pictures for affiliations 3 to 15, looked up at index affiliation - 3.
constexpr const char* kPictures[] = {
    "ghostbear.gif", "jadefalcon.gif", "csj.gif",     "steelviper.gif", "cw.gif",
    "davion.gif",    "kurita.gif",     "liao.gif",    "marik.gif",      "steiner.gif",
    "rasalhague.gif", "stives.gif",    "comstar.gif",
};

std::string affiliationTextOf(int affiliation)
{
    return affiliation >= 0 && affiliation < int(std::size(kDeckAffiliations)) ? kDeckAffiliations[affiliation] : "";
}

// Rejects each byte below 32 and each character in the listed set. Bytes from 128 up pass, since
// each is read as unsigned.
bool canNameFile(const std::string& name)
{
    for (unsigned char c : name)
        if (c < 32 || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos)
            return false;
    return true;
}

std::string proposed(const std::string& base, const std::string& extension)
{
    return base.empty() || !canNameFile(base) ? "newdeck" + extension : base + extension;
}

} // namespace

std::string affiliationPicture(int affiliation)
{
    return affiliation >= 3 && affiliation < 16 ? kPictures[affiliation - 3] : "";
}

// The quantity comes from the last entry whose text, two characters after its first dash, equals
// the card name. The quantity is that entry's text up to its first blank. For "3 - Scout" and
// "Scout", the dash is at 2 and the text from 4 is "Scout", so the quantity is "3" and the suffix
// is " (x3)". "1 - Scout" gives "".
std::string quantitySuffix(const Deck& deck, const std::string& cardName)
{
    std::string quantity;
    for (const std::string& entry : deck.entries) {
        const auto dash = entry.find('-');
        if (dash == std::string::npos || entry.compare(std::min(dash + 2, entry.size()), std::string::npos, cardName) != 0)
            continue;
        quantity = entry.substr(0, entry.find(' '));
    }
    return quantity == "1" ? "" : " (x" + quantity + ")";
}

// The search for '<' starts at index 1, so a leading '<' opens no address. The name is what
// precedes the bracket, less one trailing blank. skip counts the name, one blank and the bracket.
// For a field of the form name, blank, <address>, the address is the text between the brackets.
// The size check keeps substr in range when nothing follows.
AuthorParts splitAuthor(const std::string& author)
{
    const auto open = author.empty() ? std::string::npos : author.find('<', 1);
    AuthorParts parts{author.substr(0, open), ""};
    if (!parts.name.empty() && parts.name.back() == ' ')
        parts.name.pop_back();
    if (open != std::string::npos) {
        const std::size_t skip = parts.name.size() + 2;
        if (author.size() > skip)
            parts.address = author.substr(skip, author.size() - skip - 1);
    }
    return parts;
}

std::string proposedDeckTextName(const std::string& deckName)
{
    return proposed(deckName, ".txt");
}

std::string proposedDeckHtmlName(const std::string& deckName)
{
    // Blanks become underscores before the file-name check.
    std::string base = deckName;
    for (char& c : base)
        if (c == ' ')
            c = '_';
    return proposed(base, ".html");
}

// Writes the header, the settings block, then every kGroups section (even one with no names), the
// two memos and the closing credits.
std::string deckText(const Deck& deck, const SettingsRecord& settings, const ReportStamp& stamp)
{
    StringSink out;
    out.line(deck.name);
    out.line(affiliationTextOf(deck.affiliation));
    out.line(deck.author);
    out.line("");
    out.line("Deck Settings/Statistics");
    out.line("   Maximum Deck Size: " + std::to_string(settings.MaxDeck));
    out.line("   Actual Deck Size: " + deck.counters[TotalQty]);
    out.line("   Maximum Duplicates Allowed: " + std::to_string(settings.DupMax));
    out.line(std::string("   Allow more than one of each Unique: ") + (settings.AllowUnique ? "True" : "False"));
    out.line("   Unique Cards in Deck: " + deck.counters[UniqueQty]);
    out.line(std::string("   Allow Banned Cards in Deck: ") + (settings.AllowBanned ? "True" : "False"));
    out.line("");
    for (const Group& group : kGroups) {
        out.line(group.heading + deck.counters[group.count]);
        for (const std::string& name : deck.typeLists[group.names])
            out.line("   " + name + quantitySuffix(deck, name));
        out.line("");
    }
    // An empty memo is left out entirely. Otherwise each CR LF separated line becomes its own
    // output line, and a blank line follows.
    auto memo = [&out](const char* title, const std::string& text) {
        if (text.empty())
            return;
        out.line(title);
        for (const std::string& line : splitCrLf(text))
            out.line(line);
        out.line("");
    };
    memo("Strategies", deck.strategies);
    memo("Miscelaneous", deck.misc);
    out.line("Created with the Strakon Deck Builder");
    out.line(stamp.text());
    out.line(kMakerCredit);
    return out.text;
}

void writeDeckHtml(ReportSink& out, const Deck& deck, const HtmlStyleRecord& style, const PageFiles& files)
{
    writePageHead(out, "Strakon Deck Builder v2.00e", "Strakon:CCG - " + deck.name, style, files);
    out.line("<CENTER><H1>" + deck.name + "</H1></CENTER>");
    const std::string picture = affiliationPicture(deck.affiliation);
    if (!picture.empty()) {
        files.copyBeside(picture, picture); // a shipped picture
        out.line("<BR><CENTER><IMG SRC=\"" + picture + "\"></CENTER>");
    }
    // Only this first bar copies the bar picture; the closing bar refers to that copy.
    writeBar(out, style, files, true);

    // An address turns the name into a mailto link. Without one, the name part is shown. An empty
    // field leaves just the label.
    const AuthorParts author = splitAuthor(deck.author);
    if (!author.address.empty())
        out.line("<CENTER><I>Author: <A HREF=\"mailto:" + author.address + "\">" + author.name + "</A></I></CENTER>");
    else if (!deck.author.empty())
        out.line("<CENTER><I>Author: " + author.name + "</I></CENTER>");
    else
        out.line("<CENTER><I>Author:</I></CENTER>");
    out.line("<CENTER><I>Affiliation: " + affiliationTextOf(deck.affiliation) + "</I></CENTER>");

    out.line("<BR><CENTER><TABLE CELLSPACING=5>");
    for (const Group& group : kGroups) {
        const auto& names = deck.typeLists[group.names];
        // Unlike the text summary, an empty section is left out of the table.
        if (names.empty())
            continue;
        out.line("<TR>");
        out.line(std::string("<TD><FONT FACE=\"Univers\"><FONT SIZE=-1><B>") + group.heading + deck.counters[group.count]);
        // The Battle Armor prefix lacks the last semicolon, as pages written before always had.
        const char* prefix = group.names == BattleArmorCards ? "<BR>&nbsp;&nbsp;&nbsp;&nbsp "
                                                            : "<BR>&nbsp;&nbsp;&nbsp;&nbsp; ";
        for (const std::string& name : names)
            out.line(prefix + name + quantitySuffix(deck, name));
        out.line("</B></FONT></FONT></TD>");
        out.line("</TR>");
    }
    out.line("</TABLE></CENTER>");

    constexpr const char* kIndent = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; ";
    if (!deck.strategies.empty()) {
        out.line("<CENTER><TABLE COLS=1 WIDTH=\"580\">");
        out.line("<TR><TD>");
        out.line("<FONT FACE=\"Univers\"><FONT SIZE=-1><B>Strategies:<BR>");
        // The strategy lines are joined with nothing between them, so the whole memo is one output
        // line after the indent.
        std::string joined = kIndent;
        for (const std::string& line : splitCrLf(deck.strategies))
            joined += line;
        out.line(joined + "</B></FONT></FONT></TD></TR>");
        out.line("</TABLE></CENTER>");
    }
    if (!deck.misc.empty()) {
        out.line("<CENTER><TABLE COLS=1 WIDTH=\"580\">");
        out.line("<TR><TD>");
        out.line("<FONT FACE=\"Univers\"><FONT SIZE=-1><B>Miscelaneous:<BR>");
        // The indent is written without a line end, so it starts the first misc line; later lines
        // each get their own output line.
        out.write(kIndent);
        for (const std::string& line : splitCrLf(deck.misc))
            out.line(line);
        out.line("</B></FONT></FONT></TD></TR>");
        out.line("</TABLE></CENTER>");
    }
    writeBar(out, style, files, false);
    writePageFoot(out, deck.name, style, files);
}

void exportDeckText(const Path& path, const Deck& deck, const SettingsRecord& settings,
                    const ReportStamp& stamp)
{
    writeReportFile(path, deckText(deck, settings, stamp));
}

void exportDeckHtml(const Path& path, const Deck& deck, const HtmlStyleRecord& style, const Folders& folders)
{
    FileSink out(path);
    writeDeckHtml(out, deck, style, pageFilesBeside(path, folders));
    out.close();
}

} // namespace strakon
