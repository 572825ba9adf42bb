#pragma once

// The deck as a text summary and as a web page.

#include "core/app/html_style_record.h"
#include "core/app/settings_record.h"
#include "core/deck/deck.h"
#include "core/reports/html_page.h"
#include "core/reports/report_output.h"

#include <string>

namespace strakon {

// The picture of a deck affiliation ("" for the generic ones and for none).
std::string affiliationPicture(int affiliation);

// The quantity suffix of a name of the per-type lists: "" for one copy, else " (xN)".
std::string quantitySuffix(const Deck& deck, const std::string& cardName);

// The author field split into its name and its address ("" when it holds none).
struct AuthorParts {
    std::string name;
    std::string address;
};
AuthorParts splitAuthor(const std::string& author);

// The save dialogs' initial names: the deck name + ".txt", or with blanks as "_" + ".html";
// "newdeck.txt" / "newdeck.html" when the name is empty or cannot name a file.
std::string proposedDeckTextName(const std::string& deckName);
std::string proposedDeckHtmlName(const std::string& deckName);

std::string deckText(const Deck& deck, const SettingsRecord& settings, const ReportStamp& stamp);

// Writes the page, copying its pictures through `files`; affiliation pictures are shipped ones. Header and footer failures throw FileError, leaving what was written.
void writeDeckHtml(ReportSink& out, const Deck& deck, const HtmlStyleRecord& style, const PageFiles& files);

// The two exports to files, replacing any file of that name.
void exportDeckText(const Path& path, const Deck& deck, const SettingsRecord& settings, const ReportStamp& stamp);
void exportDeckHtml(const Path& path, const Deck& deck, const HtmlStyleRecord& style, const Folders& folders);

} // namespace strakon
