// Plain-text deck lists in the main window: the File menu's import, paste, export and copy.

#include "ui/main_window.h"

#include "core/deck/deck_list.h"
#include "core/reports/deck_export.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/error_form.h"
#include "ui/report_dialogs.h"
#include "ui/system_message.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>

namespace strakon {

void MainWindow::addDeckListItems(QMenu* file)
{
    file->addAction("Import Deck List...", this, &MainWindow::ImportDeckList1Click);
    // Not the paste key itself: a menu's shortcut would take it from every text field.
    file->addAction("Paste Deck List", QKeySequence("Ctrl+Shift+V"), this, &MainWindow::PasteDeckList1Click);
    file->addAction("Export Deck List...", this, &MainWindow::ExportDeckList1Click);
    file->addAction("Copy Deck List", QKeySequence("Ctrl+Shift+C"), this, &MainWindow::CopyDeckList1Click);
    chooseDeckListFile = [this] {
        return QFileDialog::getOpenFileName(this, "Import Deck List", shownPath(state_.folders.program),
                                            "Text Files (*.txt);;All Files (*)");
    };
}

void MainWindow::ImportDeckList1Click()
{
    const QString path = chooseDeckListFile();
    std::string text;
    if (!path.isEmpty() && guarded(this, [&] { text = readDeckListFile(pathOf(path)); }))
        importDeckListText("Import Deck List", text);
}

void MainWindow::PasteDeckList1Click()
{
    importDeckListText("Paste Deck List", QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::importDeckListText(const QString& what, const std::string& utf8)
{
    DeckListImport import;
    changeDeck(what, [&] { import = importDeckList(state_, utf8); });
    // Nothing is asked on the way: what was refused is told once, at the end.
    QStringList summary;
    for (const std::string& line : importSummary(import))
        summary << fromCp1252(line);
    if (!summary.isEmpty())
        errorForm_->showMessage(summary.join('\n'));
}

void MainWindow::ExportDeckList1Click()
{
    const QString path = chooseExportFile(fromCp1252(proposedDeckTextName(state_.deck.name)), kTextFileFilter, "txt");
    if (!path.isEmpty())
        guarded(this, [&] { writeDeckListFile(pathOf(path), state_.deck); });
}

void MainWindow::CopyDeckList1Click()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(deckListText(state_.deck)));
}

} // namespace strakon
