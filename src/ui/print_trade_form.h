#pragma once

#include "core/app/app_state.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace strakon {

class PrintSurface;

// "Trade Printing": one user's trades, for all or some partners, to the printer or "Trades.txt".
class PrintTradeForm : public QDialog {
public:
    PrintTradeForm(AppState& state, QWidget* parent = nullptr);

    // Shows the dialog modally; a test's queued answer stands for the button pressed.
    int ask();

    void FormShow();
    void TradeUsersListChange();
    void RadioButton1Click();
    void RadioButton2Click();
    void SendToListChange();
    void PrintCopiesExit();
    void BitBtn1Click();

    // The checked partners in list order.
    std::vector<std::string> checkedPartners() const;

    QComboBox* TradeUsersList;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QListWidget* TradeListBox;
    QComboBox* SendToList;
    QLineEdit* PrintCopies;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // Where print jobs go instead of the program's printer (tests).
    PrintSurface* printerOverride = nullptr;

private:
    void checkAll(bool checked);

    AppState& state_;
};

} // namespace strakon
