#pragma once

// The frame shared by the deck page and the set report pages: head, body tag with the style's
// colours, header and footer files, the bar, and the closing lines.

#include "core/app/html_style_record.h"
#include "core/reports/report_output.h"

#include <cstdint>
#include <string>

namespace strakon {

inline constexpr const char* kMakerCredit = "Copyright (C) 1998 Orvane Software";
inline constexpr const char* kHomePage = "https://strakon.example/";

// The date and time as the system formats them (short date, long time).
struct ReportStamp {
    std::string date;
    std::string time;
    std::string text() const { return date + " - " + time; }
};

// Six upper-case hexadecimal digits, red green blue, of a colour stored as 0x00BBGGRR.
std::string htmlColor(std::uint32_t value);
// The file-name part of a full path (after its last "/" or "\").
std::string fileNamePart(const std::string& path);

// Lines from <HTML> through the header file; the background picture is copied beside the page.
void writePageHead(ReportSink& out, const std::string& generator, const std::string& title,
                   const HtmlStyleRecord& style, const PageFiles& files);
// The bar line; `copy` puts the bar picture beside the page first.
void writeBar(ReportSink& out, const HtmlStyleRecord& style, const PageFiles& files, bool copy);
// The footer file, the closing line (`created` goes between <B> and the home page's address),
// the credit and the end of the page.
void writePageFoot(ReportSink& out, const std::string& created, const HtmlStyleRecord& style,
                   const PageFiles& files);

} // namespace strakon
