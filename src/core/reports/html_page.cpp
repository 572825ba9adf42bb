/*
 * Writes the page parts around a report's own lines: writePageHead first, then the caller's lines
 * and bars, then writePageFoot. Pictures named by the style are copied beside the page through
 * PageFiles and referred to by bare file name. Header and footer files are copied in line by line.
 */
#include "core/reports/html_page.h"

#include <cstdio>

namespace strakon {

std::string htmlColor(std::uint32_t value)
{
    // Six digits plus the terminator. The low byte is red, so 0x00FF8000 gives "0080FF".
    char digits[7];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X", unsigned(value & 0xFF), unsigned((value >> 8) & 0xFF),
                  unsigned((value >> 16) & 0xFF));
    return digits;
}

std::string fileNamePart(const std::string& path)
{
    const auto cut = path.find_last_of("/\\");
    // A path with no separator is returned whole.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

static void writeFileLines(ReportSink& out, const std::string& path, const PageFiles& files)
{
    for (const std::string& line : files.readLines(path))
        out.line(line);
}

void writePageHead(ReportSink& out, const std::string& generator, const std::string& title,
                   const HtmlStyleRecord& style, const PageFiles& files)
{
    out.line("<HTML>");
    out.line("<HEAD>");
    out.line("   <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">");
    out.line("   <META NAME=\"GENERATOR\" CONTENT=\"" + generator + "\">");
    out.line("   <TITLE>" + title + "</TITLE>");
    out.line("</HEAD>");
    // The body tag is built from several writes with no line end; one of the branches below closes
    // it.
    out.write("<BODY TEXT=\"#" + htmlColor(style.TextColor) + "\"");
    out.write(" BGCOLOR=\"#" + htmlColor(style.BGColor) + "\"");
    out.write(" LINK=\"#" + htmlColor(style.LinkColor) + "\"");
    // The active-link colour repeats the followed-link colour.
    out.write(" VLINK=\"#" + htmlColor(style.FLinkColor) + "\" ALINK=\"#" + htmlColor(style.FLinkColor) + "\"");
    if (style.UseBGImage) {
        const std::string name = fileNamePart(style.BGImageFile);
        files.copyBeside(style.BGImageFile, name);
        out.line(" BACKGROUND=\"" + name + "\">");
    } else {
        out.line(">");
    }
    if (style.UseHeader)
        writeFileLines(out, style.HeaderFile, files);
}

void writeBar(ReportSink& out, const HtmlStyleRecord& style, const PageFiles& files, bool copy)
{
    const std::string name = fileNamePart(style.BarFile);
    if (copy)
        files.copyBeside(style.BarFile, name);
    out.line("<BR><CENTER><IMG SRC=\"" + name + "\"></CENTER>");
}

void writePageFoot(ReportSink& out, const std::string& created, const HtmlStyleRecord& style,
                   const PageFiles& files)
{
    if (style.UseFooter) {
        out.line("<BR>");
        writeFileLines(out, style.FooterFile, files);
    }
    out.line("<BR><CENTER><FONT SIZE=-1><B>" + created + " created with the <A HREF=\"" + kHomePage
             + "\">Strakon Deck Builder</A></B></FONT></CENTER>");
    out.line(std::string("<CENTER><FONT SIZE=-1><B>") + kMakerCredit + "</B></FONT></CENTER>");
    out.line("</BODY>");
    out.line("</HTML>");
}

} // namespace strakon
