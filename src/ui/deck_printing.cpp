#include "ui/deck_printing.h"

#include "core/catalogue/card_index.h"
#include "core/reports/deck_printout.h"
#include "qt/print_surface_qt.h"
#include "ui/dialog_seam.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <exception>

namespace strakon {
namespace {

PrintedCardLookup lookupIn(const Folders& folders)
{
    return [folders](const std::string& name) -> std::optional<PrintedCard> {
        const FoundEntry found = findEntry(folders, name);
        if (!found.found)
            return std::nullopt;
        return PrintedCard{found.entry.Name, readCard(folders, found.entry).CardType};
    };
}

} // namespace

QPrinter& programPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void previewDeckPrintout(QWidget* parent, const AppState& state)
{
    QPrintPreviewDialog preview(&programPrinter(), parent);
    // The preview paints from inside Qt, so a look-up error is carried out and thrown after it.
    std::exception_ptr failure;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* printer) {
        try {
            QtPrintSurface surface(*printer);
            printDeck(surface, state.deck, state.settings, lookupIn(state.folders));
        } catch (...) {
            failure = std::current_exception();
        }
    });
    int answer = 0;
    if (DialogSeam::takeAnswer(answer)) {
        // A test's answer: the preview is drawn into a throw-away PDF instead of shown.
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("preview.pdf"));
        emit preview.paintRequested(&printer);
    } else {
        preview.exec();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void printDeckWithDialog(QWidget* parent, const AppState& state)
{
    QPrintDialog dialog(&programPrinter(), parent);
    if (dialog.exec() == QDialog::Accepted)
        previewDeckPrintout(parent, state);
}

void printDeckToPdfFile(const AppState& state, const QString& path)
{
    QtPrintSurface surface([path](const std::string&) { return path; });
    printDeck(surface, state.deck, state.settings, lookupIn(state.folders));
}

void printerSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&programPrinter(), parent);
    dialog.exec();
}

} // namespace strakon
