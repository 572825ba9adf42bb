/*
 * Lists custom card files, lets the user pick some, and merges the picked ones. FileListBox1 shows
 * one line per file and paths_ holds the full path behind the same line number; the two are always
 * cleared and filled together. Each show rebuilds the list from the program folder, replacing any
 * earlier search result. Merge passes the selected lines' paths to mergeCustomFiles and closes
 * only when that succeeds.
 */
#include "ui/custom_card_merge_form.h"

#include "core/catalogue/custom_install.h"
#include "core/io/file_system.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/system_message.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace strakon {

CustomCardMergeForm::CustomCardMergeForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle("Merge Custom Card File(s)");
    setFixedSize(320, 300);
    auto* label = new QLabel("Select the file(s) you would like to Merge from the list below", this);
    label->setWordWrap(true);
    FileListBox1 = new QListWidget(this);
    // Extended selection lets several files be merged at once.
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Button1 = new QPushButton("Search for file(s)...", this);
    BitBtn1 = new QPushButton("Merge", this);
    BitBtn2 = new QPushButton("Cancel", this);
    BitBtn1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &CustomCardMergeForm::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &CustomCardMergeForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(FileListBox1, 1);
    layout->addWidget(Button1);
    layout->addLayout(buttons);

    // Only existing files can be picked, starting in the program folder; a cancel yields an empty
    // list.
    chooseFiles = [this] {
        QFileDialog dialog(this, "Select Card file(s)", shownPath(state_.folders.program), "Card Files (*.dbc)");
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setDefaultSuffix("dbc");
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    };
}

void CustomCardMergeForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void CustomCardMergeForm::FormShow()
{
    FileListBox1->clear();
    paths_.clear();
    guarded(this, [this] {
        for (const Path& name : customFilesToMerge(state_.folders)) {
            FileListBox1->addItem(shownPath(name));
            // The listed names are relative to the program folder, so the full path joins them to
            // it.
            paths_ << shownPath(state_.folders.program / name);
        }
    });
}

void CustomCardMergeForm::Button1Click()
{
    const QStringList chosen = chooseFiles();
    // A cancelled search keeps the current list and its selection.
    if (chosen.isEmpty())
        return;
    FileListBox1->clear();
    paths_.clear();
    // Each file is merged from the folder it was chosen in.
    for (const QString& path : chosen) {
        FileListBox1->addItem(QFileInfo(path).fileName());
        // Each file found by search starts selected, ready to merge.
        FileListBox1->item(FileListBox1->count() - 1)->setSelected(true);
        paths_ << path;
    }
}

void CustomCardMergeForm::BitBtn1Click()
{
    std::vector<Path> files;
    // Paths are collected in list order from the selected lines only; with nothing selected an
    // empty list is passed on.
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected())
            files.push_back(pathOf(paths_[i]));
    // The dialog closes only if guarded reports that the merge succeeded.
    if (guarded(this, [&] { mergeCustomFiles(state_.folders, files, *state_.progress); }))
        accept();
}

} // namespace strakon
