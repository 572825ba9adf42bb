// The speed goals, each measured several times in one run and printed as a range (lowest to
// highest) beside its goal:
//   - the rebuild of the index from 19 x 1,050 cards, against the least work it must do on the
//     same machine in the same run (reading every set file once, writing and syncing an index of
//     the same size once), as a ratio: at most 2;
//   - the trade reports on a log of 5,000 trades with 2,500 partners: the text file under 0.5 s,
//     the PDF under 2 s.
// The start-up is timed by scripts/time-startup.sh. Timings on a shared machine are noisy: read
// the ranges, and count instructions with valgrind --tool=callgrind where a figure must be stable.
//   scripts/bench.sh

#include "generated_catalogue.h"
#include "generated_trades.h"

#include "core/app/app_state.h"
#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/set_install.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/reports/report_output.h"
#include "core/reports/trade_printout.h"
#include "core/reports/trade_report_text.h"
#include "qt/appearance.h"
#include "qt/paths.h"
#include "qt/print_surface_qt.h"

#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace strakon;
using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Range {
    std::vector<double> values;
    double low() const { return *std::min_element(values.begin(), values.end()); }
    double high() const { return *std::max_element(values.begin(), values.end()); }
    double median() const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

// What any rebuild must do: read every set file once, write an index of `indexBytes` and sync it.
void leastWork(const Folders& folders, std::int64_t indexBytes)
{
    std::vector<std::uint8_t> buffer(std::size_t(1) << 20);
    for (const std::string& file : setFilesOf(folders)) {
        const RecordFile set(setFileNamed(folders, file), 1, RecordFile::Mode::Read);
        for (std::int64_t at = 0; set.readMany(at, std::int64_t(buffer.size()), buffer) > 0;)
            at += std::int64_t(buffer.size());
    }
    const Path index = folders.program / "least-work.mbd";
    {
        RecordFile out(index, 1, RecordFile::Mode::Create);
        out.writeMany(0, std::vector<std::uint8_t>(std::size_t(indexBytes), 0));
        out.sync();
        out.close();
    }
    deleteFile(index);
}

void rebuildGoal()
{
    const bench::ScratchFolders scratch("strakon-goals-rebuild");
    const Folders& folders = scratch.folders();
    bench::writeGeneratedCatalogue(folders);
    AppState state;
    state.folders = folders;
    state.settings = *readSettingsFile(folders);
    const auto rebuild = [&] {
        deleteFile(indexPath(folders));
        state.StartupDone = false;
        rebuildIndex(state);
    };
    rebuild(); // the set files in the page cache, as for every run after
    const std::int64_t indexBytes = RecordFile(indexPath(folders), 1, RecordFile::Mode::Read).count();

    Range rebuilds, least, ratios;
    for (int run = 0; run < 15; ++run) {
        const double l = secondsOf([&] { leastWork(folders, indexBytes); });
        const double r = secondsOf(rebuild);
        least.values.push_back(l);
        rebuilds.values.push_back(r);
        ratios.values.push_back(r / l);
    }
    std::printf("Rebuild of the index, %d x %d cards (15 runs)\n", bench::kSets, bench::kCardsPerSet);
    std::printf("  rebuild %.1f-%.1f ms, least work %.1f-%.1f ms\n", rebuilds.low() * 1e3, rebuilds.high() * 1e3,
                least.low() * 1e3, least.high() * 1e3);
    std::printf("  ratio %.2f-%.2f (median %.2f)   goal: at most 2   %s\n", ratios.low(), ratios.high(),
                ratios.median(), ratios.median() <= 2.0 ? "met" : "NOT MET");
}

void tradeReportGoals()
{
    const bench::ScratchFolders scratch("strakon-goals-trades");
    const Folders& folders = scratch.folders();
    bench::writeGeneratedTradeLog(folders);
    const std::string user = bench::kTradingUser;
    const std::vector<std::string> partners = tradePartnerList(*readTradeLog(folders), user, caselessCompare);

    Range text;
    for (int run = 0; run < 7; ++run)
        text.values.push_back(secondsOf([&] {
            writeReportFile(folders.program / kTradeReportFileName,
                            tradeReportText(user, partners, readTradeLog(folders)));
        }));
    Range pdf;
    const QString pdfFolder = shownPath(folders.program);
    for (int run = 0; run < 3; ++run)
        pdf.values.push_back(secondsOf([&] {
            QtPrintSurface surface([&](const std::string&) { return QDir(pdfFolder).filePath("Trades Report.pdf"); });
            printTradeReport(surface, readTradeLog(folders), user, partners, 1);
        }));
    std::printf("Trade reports, %d trades with %zu partners\n", bench::kTrades, partners.size());
    std::printf("  text file %.3f-%.3f s (7 runs)   goal: under 0.5 s   %s\n", text.low(), text.high(),
                text.median() < 0.5 ? "met" : "NOT MET");
    std::printf("  PDF %.2f-%.2f s (3 runs)   goal: under 2 s   %s\n", pdf.low(), pdf.high(),
                pdf.median() < 2.0 ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts need the window system; none is needed on the screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    registerFontSubstitutions();

    rebuildGoal();
    tradeReportGoals();
    std::printf("Start-up on %d x %d cards: scripts/time-startup.sh   goal: under 60 ms\n", bench::kSets,
                bench::kCardsPerSet);
    return 0;
}
