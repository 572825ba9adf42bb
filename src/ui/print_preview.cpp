/*
 * Runs a print job twice. The first run draws a preview: a modal dialog around Qt's preview
 * widget, or a throw-away PDF when a test has queued an answer. The second run goes onto the
 * program's printer, and only if the preview was accepted. An error thrown while the preview
 * paints is caught inside Qt's paint callback and kept in an exception pointer. previewThenPrint
 * then rethrows it after the dialog has closed, instead of letting it unwind through Qt.
 */
#include "ui/print_preview.h"

#include "qt/print_surface_qt.h"
#include "ui/deck_printing.h"
#include "ui/dialog_seam.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <exception>

namespace strakon {
namespace {

// Paints the run as one document on `printer`, keeping an error of the run for after Qt's call.
void paintRun(QPrinter& printer, const std::function<void(PrintSurface&)>& run, std::exception_ptr& failure)
{
    try {
        // OneDocument gathers every job of the run into this one printer document for the preview;
        // the real print below builds its surface without it.
        QtPrintSurface surface(printer, QtPrintSurface::Jobs::OneDocument);
        run(surface);
    } catch (...) {
        // Qt calls this from its paint signal, so the error is stored rather than thrown through
        // Qt; a later failing paint replaces the earlier error.
        failure = std::current_exception();
    }
}

// The preview window; true when "Print" closed it.
bool showPreview(QWidget* parent, const QString& title, const std::function<void(PrintSurface&)>& run,
                 std::exception_ptr& failure)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.resize(720, 820);
    auto* preview = new QPrintPreviewWidget(&programPrinter(), &dialog);
    // Qt emits this whenever the preview needs its pages, so the run may be painted more than once
    // while the dialog is open.
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested,
                     [&](QPrinter* printer) { paintRun(*printer, run, failure); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    buttons->addButton("Print", QDialogButtonBox::AcceptRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(preview, 1);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted;
}

// A test's answer stands for the preview's buttons; the preview is drawn into a throw-away PDF.
bool answerPreview(int answer, const std::function<void(PrintSurface&)>& run, std::exception_ptr& failure)
{
    // The directory and the PDF inside it are removed when dir goes out of scope at the end of
    // this function.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("preview.pdf"));
    paintRun(printer, run, failure);
    return answer == QDialog::Accepted;
}

} // namespace

bool previewThenPrint(QWidget* parent, const QString& title, const std::function<void(PrintSurface&)>& run)
{
    std::exception_ptr failure;
    int answer = 0;
    const bool print = DialogSeam::takeAnswer(answer) ? answerPreview(answer, run, failure)
                                                      : showPreview(parent, title, run, failure);
    // A failed preview is passed on before anything is printed, even when Print was pressed.
    if (failure)
        std::rethrow_exception(failure);
    if (!print)
        return false;
    // The run is painted again from the start here, so the preview's pages are not reused.
    QtPrintSurface surface(programPrinter());
    run(surface);
    return true;
}

} // namespace strakon
