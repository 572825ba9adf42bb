/*
 * Reads one set's card file and the user's block for that set into SetReportData, then renders the
 * three set reports from it, either as CR LF text or as an HTML page written to a ReportSink. The
 * two collection reports pair card k with block record k up to the shorter list, and the two forms
 * treat a missing block differently: the text falls back to the whole card list, the page prints a
 * message. The page body sits between the head, bars and foot written by the HTML page helpers,
 * which reach header, footer and pictures through PageFiles.
 */
#include "core/reports/set_report_files.h"

#include "core/catalogue/card_index.h"
#include "core/collection/collection.h"
#include "core/collection/user_set_file.h"
#include "core/io/file_system.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {

namespace {

constexpr std::size_t kLineMax = 255; // the longest line of the report's short strings

struct ReportNames {
    const char* title;   // after the set name: text line 1, page heading
    const char* created; // after the set name in the closing line
    const char* text;    // proposed text file name
    const char* html;    // proposed page name
    const char* pageTitle;
};

// The table is indexed by the enum's value, so its rows must stay in CompleteSet, CardsNeeded,
// TradesList order.
const ReportNames& namesOf(SetReport report)
{
    static const ReportNames kNames[] = {
        {" Card List", " Card List", " Card List", "_Card_List", " - Card List"},
        {" Cards Needed", " Cards Needed List", " Cards Needed List", "_Cards_Needed", " - Cards Needed"},
        {" Trades List", " Trades List", " Trade List", "_Trades_List", " - Trades List"},
    };
    return kNames[int(report)];
}

std::string cut(std::string text)
{
    if (text.size() > kLineMax)
        text.resize(kLineMax);
    return text;
}

std::size_t pairedCount(const SetReportData& data)
{
    return data.block ? std::min(data.block->size(), data.cards.size()) : 0;
}

std::string cardLine(const CardRecord& card)
{
    return cut(card.Name + " | " + card.CardInfo + " | " + card.Rarity + " | " + artistOf(card.Author));
}

std::string tradeLine(const CardRecord& card, std::int32_t qty)
{
    // Only the text before the quantity is cut, so the number is always whole and the line may run
    // a few characters past 255.
    return cut(card.Name + " | " + card.CardInfo + " | " + card.Rarity + " | ") + std::to_string(qty);
}

std::string headingCell(const char* text, bool numberStyle)
{
    // The two styles differ only in the nesting order of the same tags.
    return numberStyle ? std::string("<TD><CENTER><B><U><FONT SIZE=-1>") + text + "</FONT></U></B></CENTER></TD>"
                       : std::string("<TD><CENTER><FONT SIZE=-1><B><U>") + text + "</U></B></FONT></CENTER></TD>";
}

void noInformation(ReportSink& out, const SetReportData& data)
{
    out.line("<CENTER><FONT SIZE=+1><B><I>No information found for the " + data.set + " set for " + data.user
             + "</I></B></FONT></CENTER>");
}

void tableRow(ReportSink& out, const char* cellStart, std::initializer_list<std::string> values)
{
    out.line("<TR>");
    for (const std::string& value : values)
        out.line(cellStart + value + "</FONT></FONT></TD>");
    out.line("</TR>");
}

void completeSetBody(ReportSink& out, const SetReportData& data)
{
    out.line("<BR><CENTER><TABLE BORDER=1 CELLPADDING=2>");
    out.line("<TR>");
    for (const char* heading : {"Number", "Card Title", "Type", "Artist", "Rarity"})
        out.line(headingCell(heading, true));
    out.line("</TR>");
    for (std::size_t k = 0; k < data.cards.size(); ++k) {
        const CardRecord& card = data.cards[k];
        // Only the two 'Mech codes are renamed; other types print as stored.
        const std::string type = card.CardType == "ISMech"     ? "'Mech-Inner Sphere"
                                 : card.CardType == "ClanMech" ? "'Mech-Clan"
                                                               : card.CardType;
        out.line("<TR>");
        // Numbers count file records, so the first card is 1 after a version header and 0 without
        // one.
        out.line("<TD><CENTER><FONT SIZE=-1>" + std::to_string(data.firstCardRecord + int(k))
                 + "</FONT></CENTER></TD>");
        out.line("<TD><FONT SIZE=-1>" + card.Name + "</FONT></TD>");
        out.line("<TD><FONT SIZE=-1>" + type + "</FONT></TD>");
        out.line("<TD><FONT SIZE=-1>" + artistOf(card.Author) + "</FONT></TD>");
        out.line("<TD><CENTER><FONT SIZE=-1>" + card.Rarity + "</FONT></CENTER></TD>");
        out.line("</TR>");
    }
}

void cardsNeededBody(ReportSink& out, const SetReportData& data)
{
    if (!data.block) {
        noInformation(out, data);
        return;
    }
    // The needed cards are gathered first so that an empty result prints a message instead of an
    // empty table.
    std::vector<const CardRecord*> needed;
    for (std::size_t k = 0; k < pairedCount(data); ++k)
        if (!(*data.block)[k].Collected)
            needed.push_back(&data.cards[k]);
    if (needed.empty()) {
        out.line("<CENTER><FONT SIZE=+1><B><I>No cards needed for the " + data.set + " set</I></B></FONT></CENTER>");
        return;
    }
    out.line("<CENTER><TABLE BORDER CELLPADDING=2 CELLSPACING=0>");
    out.line("<TR>");
    for (const char* heading : {"Card Name", "Keywords", "Artist", "Rarity"})
        out.line(headingCell(heading, false));
    out.line("</TR>");
    for (const CardRecord* card : needed)
        tableRow(out, "<TD><FONT FACE=\"Univers\"><FONT SIZE=-2>",
                 {card->Name, card->CardInfo, artistOf(card->Author), card->Rarity});
}

void tradesListBody(ReportSink& out, const SetReportData& data)
{
    if (!data.block) {
        noInformation(out, data);
        return;
    }
    out.line("<CENTER><TABLE BORDER CELLPADDING=2 CELLSPACING=0>");
    out.line("<TR>");
    for (const char* heading : {"Card Title", "Keywords", "Rarity", "Qty"})
        out.line(headingCell(heading, false));
    out.line("</TR>");
    for (std::size_t k = 0; k < pairedCount(data); ++k) {
        const CardRecord& card = data.cards[k];
        tableRow(out, "<TD><FONT FACE=\"Univers\"><FONT SIZE=-1>",
                 {card.Name, card.CardInfo, card.Rarity, std::to_string((*data.block)[k].TradeQty)});
    }
}

} // namespace

SetReportData readSetReportData(const Folders& folders, const std::string& set, const std::string& user)
{
    SetReportData data{set, user, {}, 0, std::nullopt};
    {
        // The set file lives only in this inner scope, so its lifetime ends before the user file
        // is opened.
        const RecordFile file(setFilePath(folders, cardFileSetOf(set)), CardRecord::kSize, RecordFile::Mode::Read);
        RecordScanner scan(file, 0);
        CardRecord::Bytes bytes;
        while (scan.next(bytes)) {
            CardRecord card = CardRecord::decode(bytes);
            // Only the first record is checked for the version header; a match anywhere later is
            // kept as a card.
            if (scan.position() == 1 && isSetVersionHeader(card))
                data.firstCardRecord = 1;
            else
                data.cards.push_back(std::move(card));
        }
    }
    // With no user file there is no block, which the reports show as a message or a fallback list.
    if (!fileExists(userFilePath(folders, user)))
        return data;
    const UserSetFile file(folders, user, RecordFile::Mode::Read);
    const std::string wanted = lowerAscii(set);
    // The user file is a run of blocks, each a head naming the set whose TradeQty counts the card
    // records after it; for example a head at 0 with TradeQty 3 owns records 1 to 3, and the next
    // head is at 4.
    for (std::int64_t p = 0; p < file.count();) {
        const UserSetRecord head = file.read(p);
        if (lowerAscii(head.SetName) == wanted) {
            std::vector<UserSetRecord> block;
            // A block that claims more records than the file holds is cut at the file's end.
            for (std::int64_t k = 1; k <= head.TradeQty && p + k < file.count(); ++k)
                block.push_back(file.read(p + k));
            data.block = std::move(block);
            // The first head that matches the set wins.
            break;
        }
        // A negative count cannot lead to a next head, so the search stops without a block.
        if (head.TradeQty < 0)
            break;
        p += std::int64_t(head.TradeQty) + 1;
    }
    return data;
}

std::string artistOf(const std::string& author)
{
    // When "Illus." appears anywhere, the first seven characters, the label and a space, are
    // dropped: "Illus. A B" gives "A B".
    return author.find("Illus.") == std::string::npos ? author : author.substr(std::min<std::size_t>(7, author.size()));
}

std::string proposedSetReportName(SetReport report, const std::string& set, bool html)
{
    // Text names use spaces and page names underscores, as the names table holds them.
    return set + (html ? namesOf(report).html : namesOf(report).text);
}

std::string setReportText(SetReport report, const SetReportData& data, const ReportStamp& stamp)
{
    StringSink out;
    out.line(data.set + (report == SetReport::CompleteSet   ? " Card List"
                         : report == SetReport::CardsNeeded ? " Cards Needed List"
                                                            : " Trades List"));
    // Every text report opens with the same four lines: title, credit line, stamp and a blank
    // line.
    out.line("Created with the Strakon Deck Builder by Orvane Software");
    out.line(stamp.text());
    out.line("");
    switch (report) {
    case SetReport::CompleteSet:
        for (const CardRecord& card : data.cards)
            out.line(cardLine(card));
        break;
    case SetReport::CardsNeeded:
        // Without a block the text form lists every card, where the page prints a message.
        if (!data.block) {
            for (const CardRecord& card : data.cards)
                out.line(cardLine(card));
        } else {
            bool any = false;
            for (std::size_t k = 0; k < pairedCount(data); ++k)
                if (!(*data.block)[k].Collected) {
                    out.line(cardLine(data.cards[k]));
                    any = true;
                }
            if (!any)
                out.line("No cards needed for this Set!");
        }
        break;
    case SetReport::TradesList:
        // Without a block every card is listed with a quantity of 0.
        if (!data.block) {
            for (const CardRecord& card : data.cards)
                out.line(tradeLine(card, 0));
        } else {
            for (std::size_t k = 0; k < pairedCount(data); ++k)
                out.line(tradeLine(data.cards[k], (*data.block)[k].TradeQty));
        }
        break;
    }
    return out.text;
}

void writeSetReportHtml(ReportSink& out, SetReport report, const SetReportData& data, const HtmlStyleRecord& style,
                        const PageFiles& files)
{
    const ReportNames& names = namesOf(report);
    writePageHead(out, "Strakon Deck Builder v1.95a", "Strakon:CCG - " + data.set + names.pageTitle, style, files);
    out.line("<CENTER><H1>" + data.set + names.title + "</H1></CENTER>");
    writeBar(out, style, files, true);
    // Only the two collection reports get a break before their table.
    if (report != SetReport::CompleteSet)
        out.line("<BR>");
    switch (report) {
    case SetReport::CompleteSet: completeSetBody(out, data); break;
    case SetReport::CardsNeeded: cardsNeededBody(out, data); break;
    case SetReport::TradesList: tradesListBody(out, data); break;
    }
    // These closing tags follow every body, including one that printed only a message.
    out.line("</TABLE></CENTER>");
    writeBar(out, style, files, false);
    writePageFoot(out, data.set + names.created, style, files);
}

void exportSetReportText(const Path& path, SetReport report, const SetReportData& data, const ReportStamp& stamp)
{
    // The text is built whole in memory and then written in one piece.
    writeReportFile(path, setReportText(report, data, stamp));
}

void exportSetReportHtml(const Path& path, SetReport report, const SetReportData& data, const HtmlStyleRecord& style,
                         const Folders& folders)
{
    FileSink out(path);
    // pageFilesBeside aims picture copies at the folder of `path`.
    writeSetReportHtml(out, report, data, style, pageFilesBeside(path, folders));
    out.close();
}

} // namespace strakon
