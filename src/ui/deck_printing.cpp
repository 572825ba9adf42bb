/*
 * Prints the deck in one of two ways: through a print preview in front of the program's printer,
 * or straight into a PDF file. The dialogs here work on that same printer, so they change what
 * later printouts use. Both printing paths give printDeck the deck, the settings and a look-up
 * built from the folders, so each card's name and type are found the same way.
 */
#include "ui/deck_printing.h"

#include "core/catalogue/card_index.h"
#include "core/reports/deck_printout.h"
#include "qt/print_surface_qt.h"
#include "ui/dialog_seam.h"
#include "ui/print_preview.h"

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
    // The folders are copied into the lambda, so the look-up does not depend on the caller's state
    // after it is built. A name that is not found gives no card rather than an error.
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
    // A function-local static is built on first use and shared by every later call, so each dialog
    // keeps its choices for the rest of the run.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void previewDeckPrintout(QWidget* parent, const AppState& state)
{
    previewThenPrint(parent, "Print Deck", [&](PrintSurface& surface) {
        printDeck(surface, state.deck, state.settings, lookupIn(state.folders));
    });
}

bool choosePrinter(QWidget* parent)
{
    int answer = 0;
    // A queued test answer stands in for the dialog's buttons, and the dialog is then never built.
    if (DialogSeam::takeAnswer(answer))
        return answer == QDialog::Accepted;
    QPrintDialog dialog(&programPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}

void printDeckToPdfFile(const AppState& state, const QString& path)
{
    // Every file name the surface asks for becomes `path`, so the whole printout goes into that
    // one file.
    QtPrintSurface surface([path](const std::string&) { return path; });
    printDeck(surface, state.deck, state.settings, lookupIn(state.folders));
}

void printerSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&programPrinter(), parent);
    dialog.exec();
}

} // namespace strakon
