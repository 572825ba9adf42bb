// Printer output of the command line: each print job becomes a PDF file.

#include "cli/command_line.h"

#include "core/catalogue/card_index.h"
#include "core/reports/deck_printout.h"
#include "core/reports/set_report_run.h"
#include "core/reports/trade_printout.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "qt/print_surface_qt.h"

#include <QDir>
#include <QGuiApplication>
#include <map>
#include <memory>

namespace strakon::cli {
namespace {

// Fonts need the window system; a command that did not ask for it at start gets it here.
void ensureWindowSystem()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the program's messages only.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "deckbuilder-cli";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    registerFontSubstitutions();
}

// Jobs of the same title are numbered from the second on, so copies do not overwrite each other.
std::function<QString(const std::string&)> filesInto(const Path& dir)
{
    auto seen = std::make_shared<std::map<std::string, int>>();
    return [dir, seen](const std::string& title) {
        const int n = ++(*seen)[title];
        const std::string name = n == 1 ? title : title + " " + std::to_string(n);
        return QDir(shownPath(dir)).filePath(fromCp1252(name) + ".pdf");
    };
}

} // namespace

int printDeckToPdf(AppState& state, const Path& pdfPath)
{
    ensureWindowSystem();
    const PrintedCardLookup lookup = [&state](const std::string& name) -> std::optional<PrintedCard> {
        const FoundEntry found = findEntry(state.folders, name);
        if (!found.found)
            return std::nullopt;
        return PrintedCard{found.entry.Name, readCard(state.folders, found.entry).CardType};
    };
    QtPrintSurface surface([pdfPath](const std::string&) { return shownPath(pdfPath); });
    printDeck(surface, state.deck, state.settings, lookup);
    return kDone;
}

int printSetReport(const SetReportRun& run, bool grid, const Path& outDir)
{
    ensureWindowSystem();
    QtPrintSurface surface(filesInto(outDir));
    run.print(surface, grid);
    return kDone;
}

int printTradeReport(const std::optional<std::vector<TradeFields>>& trades, const std::string& user,
                     const std::vector<std::string>& partners, int copies, const Path& outDir)
{
    ensureWindowSystem();
    QtPrintSurface surface(filesInto(outDir));
    strakon::printTradeReport(surface, trades, user, partners, copies);
    return kDone;
}

} // namespace strakon::cli
