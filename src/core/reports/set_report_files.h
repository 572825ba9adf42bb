#pragma once

// The set reports (Complete Set, Cards Needed, Trades List) as text files and as web pages.

#include "core/app/folders.h"
#include "core/app/html_style_record.h"
#include "core/catalogue/card_record.h"
#include "core/collection/user_set_record.h"
#include "core/reports/html_page.h"
#include "core/reports/report_output.h"

#include <optional>
#include <string>
#include <vector>

namespace strakon {

enum class SetReport { CompleteSet, CardsNeeded, TradesList };

// What the reports of one set read: the set file's cards and the user's block for the set.
struct SetReportData {
    std::string set;
    std::string user;
    std::vector<CardRecord> cards; // the set file's records, its version header left out
    int firstCardRecord = 0;       // 1 when the file starts with the version header
    std::optional<std::vector<UserSetRecord>> block; // the block's card records, its delineator left out
};

// Reads the set's file ("Unlimited" reads Limited's) and finds the user's block by set name
// ignoring A-Z case. A user without a collection file has no block.
SetReportData readSetReportData(const Folders& folders, const std::string& set, const std::string& user);

// The artist of a card's Author field, its "Illus. " label removed.
std::string artistOf(const std::string& author);

// The save dialogs' initial names, without extension.
std::string proposedSetReportName(SetReport report, const std::string& set, bool html);

std::string setReportText(SetReport report, const SetReportData& data, const ReportStamp& stamp);
void writeSetReportHtml(ReportSink& out, SetReport report, const SetReportData& data, const HtmlStyleRecord& style,
                        const PageFiles& files);

void exportSetReportText(const Path& path, SetReport report, const SetReportData& data, const ReportStamp& stamp);
void exportSetReportHtml(const Path& path, SetReport report, const SetReportData& data, const HtmlStyleRecord& style,
                         const Folders& folders);

} // namespace strakon
