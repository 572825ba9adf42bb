/*
 * Builds the Trade Printing dialog and produces a trade report for one user, on the printer or in
 * a text file. FormShow resets the dialog on each showing and selects the first user.
 * TradeUsersListChange then reads that user's trade partners from the trade log into a checkable
 * list. The radio buttons decide whether every partner is checked and the list locked, or the user
 * checks partners by hand. checkedPartners collects the checked ones for BitBtn1Click, which the
 * Print button runs through guarded, closing the dialog only when it returns true.
 */
#include "ui/print_trade_form.h"

#include "core/reports/report_output.h"
#include "core/reports/trade_printout.h"
#include "core/reports/trade_report_text.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "qt/print_surface_qt.h"
#include "ui/deck_printing.h"
#include "ui/print_preview.h"
#include "ui/report_dialogs.h"
#include "ui/screen_centre.h"
#include "ui/system_message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace strakon {

PrintTradeForm::PrintTradeForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle("Trade Printing");
    setFixedSize(225, 334);
    keepCentredOnScreen(this);

    TradeUsersList = new QComboBox(this);
    RadioButton1 = new QRadioButton("Print information for all trades", this);
    RadioButton2 = new QRadioButton("Print information for specific trades", this);
    RadioButton1->setChecked(true);
    TradeListBox = new QListWidget(this);
    SendToList = new QComboBox(this);
    SendToList->addItems({"Printer", "ASCII File"});
    // Copies matter only for the printer; SendToListChange greys this field when the file medium
    // is chosen.
    PrintCopies = new QLineEdit("1", this);
    BitBtn1 = new QPushButton("Print", this);
    BitBtn2 = new QPushButton("Cancel", this);

    auto* userRow = new QHBoxLayout;
    userRow->addWidget(new QLabel("User - ", this));
    userRow->addWidget(TradeUsersList, 1);
    auto* options = new QGridLayout;
    options->addWidget(new QLabel("Send To", this), 0, 0);
    options->addWidget(SendToList, 0, 1);
    options->addWidget(new QLabel("Number of copies", this), 1, 0);
    options->addWidget(PrintCopies, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(userRow);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(TradeListBox, 1);
    layout->addLayout(options);
    layout->addLayout(buttons);

    connect(TradeUsersList, &QComboBox::activated, this, &PrintTradeForm::TradeUsersListChange);
    connect(RadioButton1, &QRadioButton::clicked, this, &PrintTradeForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &PrintTradeForm::RadioButton2Click);
    connect(SendToList, &QComboBox::activated, this, &PrintTradeForm::SendToListChange);
    connect(PrintCopies, &QLineEdit::editingFinished, this, &PrintTradeForm::PrintCopiesExit);
    // A report that cannot be read or written is told, and the dialog stays open.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (guarded(this, [this] { BitBtn1Click(); }))
            accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

int PrintTradeForm::ask()
{
    FormShow();
    return showReportDialog(*this, [this] { BitBtn1->click(); });
}

void PrintTradeForm::FormShow()
{
    // The user list is the one of start-up, taken on the first showing.
    if (TradeUsersList->count() == 0) {
        for (const std::string& user : state_.tradeUsersList.names())
            TradeUsersList->addItem(fromCp1252(user));
        // No user is current while the list is filled; the first one is selected further down.
        TradeUsersList->setCurrentIndex(-1);
    }
    // Each showing starts again from all trades, the printer and the first user, whatever was
    // chosen the last time.
    TradeListBox->clear();
    RadioButton1->setChecked(true);
    TradeListBox->setEnabled(false);
    SendToList->setCurrentIndex(0);
    // activated is emitted only for the user's own choice, so a change made in code must call its
    // handler itself.
    SendToListChange();
    if (TradeUsersList->count() > 0) {
        TradeUsersList->setCurrentIndex(0);
        TradeUsersListChange();
    }
}

void PrintTradeForm::TradeUsersListChange()
{
    TradeListBox->clear();
    std::optional<std::vector<TradeFields>> trades;
    // If reading the log fails inside guarded, trades stays empty and the partner list is left
    // empty.
    guarded(this, [&] { trades = readTradeLog(state_.folders); });
    if (trades) {
        for (const std::string& partner :
             tradePartnerList(*trades, toCp1252(TradeUsersList->currentText()), state_.collation)) {
            auto* item = new QListWidgetItem(fromCp1252(partner), TradeListBox);
            // Each partner gets a check box, unchecked until the radio choice below decides.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // In all-trades mode every partner must be checked, since checkedPartners is what gets
    // printed.
    if (RadioButton1->isChecked())
        checkAll(true);
}

void PrintTradeForm::RadioButton1Click()
{
    TradeListBox->setEnabled(false);
    checkAll(true);
}

void PrintTradeForm::RadioButton2Click()
{
    TradeListBox->setEnabled(true);
    checkAll(false);
}

void PrintTradeForm::SendToListChange() { PrintCopies->setEnabled(SendToList->currentText() == "Printer"); }

void PrintTradeForm::PrintCopiesExit()
{
    // Any text that is not a whole number, an empty field included, is set back to 1.
    bool whole = false;
    PrintCopies->text().toInt(&whole);
    if (!whole)
        PrintCopies->setText("1");
}

std::vector<std::string> PrintTradeForm::checkedPartners() const
{
    std::vector<std::string> partners;
    for (int i = 0; i < TradeListBox->count(); ++i)
        if (TradeListBox->item(i)->checkState() == Qt::Checked)
            partners.push_back(toCp1252(TradeListBox->item(i)->text()));
    return partners;
}

void PrintTradeForm::checkAll(bool checked)
{
    for (int i = 0; i < TradeListBox->count(); ++i)
        TradeListBox->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void PrintTradeForm::BitBtn1Click()
{
    const std::string user = toCp1252(TradeUsersList->currentText());
    // The log is read again here rather than reused from the list; the optional is handed on as it
    // is, empty or not.
    const std::optional<std::vector<TradeFields>> trades = readTradeLog(state_.folders);
    if (SendToList->currentText() == "Printer") {
        bool whole = false;
        // The field is checked again here, since it can change without its editing finishing; a
        // text such as "two" prints one copy.
        const int copies = PrintCopies->text().toInt(&whole);
        const auto run = [&](PrintSurface& surface) {
            // checkedPartners is called inside the run, so it is read each time the preview or the
            // printer paints.
            printTradeReport(surface, trades, user, checkedPartners(), whole ? copies : 1, *state_.progress);
        };
        if (printerOverride)
            run(*printerOverride);
        else
            previewThenPrint(this, "Trade Printing", run);
        return;
    }
    // The file medium always proposes kTradeReportFileName in the program folder; an empty path
    // means the user cancelled, and nothing is written.
    const QString path = askReportPath(this, state_.folders, kTradeReportFileName, kTextFileFilter, "txt");
    if (path.isEmpty())
        return;
    writeReportFile(pathOf(path), tradeReportText(user, checkedPartners(), trades, *state_.progress));
}

} // namespace strakon
