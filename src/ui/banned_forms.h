#pragma once

#include "core/app/app_state.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;

namespace strakon {

class ErrorForm;

// "Add banned Card": picks the card to ban from the card list as it stood after start-up.
class AddBannedForm : public QDialog {
public:
    explicit AddBannedForm(QWidget* parent = nullptr);
    QComboBox* BannedChoose;
};

// "Strakon Banned Cards": the banned list, with its include and remove buttons.
class BannedCardsForm : public QDialog {
    Q_OBJECT
public:
    BannedCardsForm(AppState& state, ErrorForm& errors, QWidget* parent = nullptr);

    // Shows the lists as the state holds them.
    void showLists();
    void BitBtn1Click();
    void BitBtn2Click();

    QListWidget* BannedCardsList;
    QPushButton *BitBtn1, *BitBtn2, *Button1;
    AddBannedForm* addBannedForm;

signals:
    void cardChosen(const QString& name);

private:
    AppState& state_;
    ErrorForm& errors_;
};

} // namespace strakon
