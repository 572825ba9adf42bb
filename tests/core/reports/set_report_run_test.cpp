#include "core/reports/set_report_run.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "support/program_folder.h"
#include "support/recording_progress.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace strakon {
namespace {

using test::card;
using test::collected;
using test::delineator;
using test::ProgramFolder;
using test::RecordingProgress;
using Names = std::vector<std::string>;

// Alpha (a header and three cards, tracked by Ann with one card collected) and Beta (two cards
// without a header, untracked).
class SetReportRunTest : public ::testing::Test {
protected:
    SetReportRunTest()
    {
        dir.writeSet("Alpha", {card("A1"), card("A2"), card("A3")});
        dir.writeSet("Beta", {card("B1"), card("B2")}, std::nullopt);
        dir.writeUserFile("Ann", {delineator("Alpha", 3), collected("A1", "Alpha", true), collected("A2", "Alpha"),
                                  collected("A3", "Alpha")});
    }
    SetReportRun run(const std::string& set, const std::string& report) const
    {
        return SetReportRun(dir.folders(), {"All Sets", "Alpha", "Beta"}, set, report, "Ann");
    }

    ProgramFolder dir;
};

TEST_F(SetReportRunTest, PrintingStepsOncePerCardRecordUpToTheGaugeMaximum)
{
    test::RecordingSurface surface(1800, 2200);
    RecordingProgress progress;
    const SetReportRun all = run("All Sets", "All Reports");

    all.print(surface, true, progress);

    // Alpha: its 4 records less one, three times; Beta (2 records, no header): one, three times,
    // taken as its two cards by Complete Set, one by the untracked Cards Needed and none by the
    // untracked Trades List.
    EXPECT_EQ(all.gaugeMaximum(), 9 + 3);
    EXPECT_EQ(progress.summary(), (Names{"begin 12", "12 steps", "end"}));
    EXPECT_EQ(progress.titles, Names{kSetPrintingTitle});
    EXPECT_EQ(progress.statuses, (Names{"Printing Card List Report for the Alpha Set",
                                        "Printing Cards Needed Report for the Alpha Set",
                                        "Printing Trades List Report for the Alpha Set",
                                        "Printing Card List Report for the Beta Set",
                                        "Printing Cards Needed Report for the Beta Set",
                                        "Printing Trades List Report for the Beta Set"}));
    EXPECT_EQ(surface.jobs.size(), 6u);
}

TEST_F(SetReportRunTest, FilesGoWhereTheyAreToldAndASkippedOneDoesNotStep)
{
    RecordingProgress progress;
    Names written;
    run("Beta", "All Reports")
        .writeFiles(SetReportFormat::Text, HtmlStyleRecord{}, ReportStamp{},
                    [&](SetReport report, const std::string& set) -> std::optional<Path> {
                        if (report == SetReport::CardsNeeded)
                            return std::nullopt;
                        written.push_back(proposedSetReportName(report, set, false));
                        return dir.programFile(written.back() + ".txt");
                    },
                    progress);

    EXPECT_EQ(written, (Names{"Beta Card List", "Beta Trade List"}));
    EXPECT_TRUE(fileExists(dir.programFile("Beta Trade List.txt")));
    // The untracked Trades List as text walks both cards.
    EXPECT_EQ(progress.summary(), (Names{"begin 3", "4 steps", "end"}));
}

TEST_F(SetReportRunTest, AMissingSetFileIsToldBeforeAnyReport)
{
    deleteFile(dir.artFile("Beta.set"));
    EXPECT_THROW(run("All Sets", "Complete Set"), FileError);
}

} // namespace
} // namespace strakon
