#pragma once

// The set reports on the printer, and the order in which a "Set Printing" run produces reports.

#include "core/reports/print_surface.h"
#include "core/reports/set_report_files.h"

#include <functional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr const char* kAllSets = "All Sets";
inline constexpr const char* kAllReports = "All Reports";
// The entries of the report list, in list order.
inline constexpr const char* kSetReportChoices[] = {"All Reports", "Cards Needed", "Complete Set", "Trades List"};
inline constexpr const char* kNoUserForReports =
    "     No User currently exists, and therefore, no reports can be printed.  Create a user Set before proceding!";

// One report of a run, with the progress message shown before it.
struct SetReportStep {
    std::string set;
    SetReport report;
    std::string message;
};
// `setList` is the whole set list, "All Sets" first; `reportChoice` one of kSetReportChoices.
std::vector<SetReportStep> planSetReports(const std::vector<std::string>& setList, const std::string& setChoice,
                                          const std::string& reportChoice);
// The sets of a run in list order.
std::vector<std::string> setsOfRun(const std::vector<std::string>& setList, const std::string& setChoice);
// The gauge maximum of a set: its file's record count less one, three times for "All Reports".
int setGaugeShare(const SetReportData& data, const std::string& reportChoice);
// How far a report of any medium moves the gauge.
int setReportGaugeSteps(SetReport report, const SetReportData& data);

std::string setPrintJobTitle(SetReport report, const std::string& set);

// One print job of the report; `step` is called once for every card record examined.
void printSetReport(PrintSurface& surface, SetReport report, const SetReportData& data, bool grid,
                    const std::function<void()>& step = {});

} // namespace strakon
