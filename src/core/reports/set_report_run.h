#pragma once

// A "Set Printing" run: the reports of the chosen set (or of every set) and report choice, in
// order, with the progress of the whole run on one gauge.

#include "core/app/folders.h"
#include "core/app/html_style_record.h"
#include "core/app/progress.h"
#include "core/reports/print_surface.h"
#include "core/reports/report_output.h"
#include "core/reports/set_printout.h"
#include "core/reports/set_report_files.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr const char* kSetPrintingTitle = "Set Printing";

enum class SetReportFormat { Text, Html };
using SetReportPathFor = std::function<std::optional<Path>(SetReport report, const std::string& set)>;

class SetReportRun {
public:
    // Reads every set of the run and the user's blocks first, so that a set file that cannot be
    // read is told before any report. `setList` is the whole set list, "All Sets" first;
    // `reportChoice` one of kSetReportChoices.
    SetReportRun(const Folders& folders, const std::vector<std::string>& setList, const std::string& setChoice,
                 const std::string& reportChoice, const std::string& user);

    // The gauge maximum: the gauge shares of the sets.
    std::int64_t gaugeMaximum() const;

    // Every report as a print job of its own. The progress says which report comes next and
    // steps once for every card record examined.
    void print(PrintSurface& surface, bool grid, ProgressSink& progress = noProgress) const;
    // Every report as a text file or a web page, where `pathFor` puts it; a report without a path
    // is left out.
    void writeFiles(SetReportFormat format, const HtmlStyleRecord& style, const ReportStamp& stamp,
                    const SetReportPathFor& pathFor, ProgressSink& progress = noProgress) const;

private:
    Folders folders_;
    std::string reportChoice_;
    std::vector<SetReportStep> plan_;
    std::map<std::string, SetReportData> data_;
};

} // namespace strakon
