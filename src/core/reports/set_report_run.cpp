/*
 * Builds a set-printing run. The constructor plans the report steps and reads each set's data up
 * front into a map keyed by set name. print and writeFiles then walk that plan in order and look
 * up each step's set in the map. Both output paths open one progress scope sized by gaugeMaximum,
 * post each step's message and step the gauge as reports are produced.
 */
#include "core/reports/set_report_run.h"

namespace strakon {
namespace {

// How far a report file moves the gauge: a text report walks every card of the set when the
// user's block is missing.
int fileGaugeSteps(SetReport report, const SetReportData& data, SetReportFormat format)
{
    // A text file for a report other than CompleteSet, written without the user's block, steps
    // once per card: a set of 300 cards gives 300 steps. Every other case uses
    // setReportGaugeSteps.
    if (format == SetReportFormat::Text && !data.block && report != SetReport::CompleteSet)
        return int(data.cards.size());
    return setReportGaugeSteps(report, data);
}

} // namespace

SetReportRun::SetReportRun(const Folders& folders, const std::vector<std::string>& setList,
                           const std::string& setChoice, const std::string& reportChoice, const std::string& user)
    : folders_(folders), reportChoice_(reportChoice), plan_(planSetReports(setList, setChoice, reportChoice))
{
    // If setsOfRun names a set twice, the later read replaces the earlier entry in the map.
    for (const std::string& set : setsOfRun(setList, setChoice))
        data_[set] = readSetReportData(folders, set, user);
}

std::int64_t SetReportRun::gaugeMaximum() const
{
    std::int64_t maximum = 0;
    for (const auto& [set, data] : data_)
        maximum += setGaugeShare(data, reportChoice_);
    return maximum;
}

void SetReportRun::print(PrintSurface& surface, bool grid, ProgressSink& progress) const
{
    const ProgressScope scope(progress, gaugeMaximum(), kSetPrintingTitle);
    for (const SetReportStep& s : plan_) {
        progress.status(s.message);
        printSetReport(surface, s.report, data_.at(s.set), grid, [&progress] { progress.step(); });
    }
}

void SetReportRun::writeFiles(SetReportFormat format, const HtmlStyleRecord& style, const ReportStamp& stamp,
                              const SetReportPathFor& pathFor, ProgressSink& progress) const
{
    const ProgressScope scope(progress, gaugeMaximum(), kSetPrintingTitle);
    for (const SetReportStep& s : plan_) {
        progress.status(s.message);
        const SetReportData& data = data_.at(s.set);
        const std::optional<Path> path = pathFor(s.report, s.set);
        if (!path)
            continue;
        if (format == SetReportFormat::Html)
            exportSetReportHtml(*path, s.report, data, style, folders_);
        else
            exportSetReportText(*path, s.report, data, stamp);
        // Once the file is written, the gauge advances by the file's whole share at once, not card
        // by card as in print.
        for (int k = fileGaugeSteps(s.report, data, format); k > 0; --k)
            progress.step();
    }
}

} // namespace strakon
