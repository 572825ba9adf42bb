#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace strakon {

// "Are you sure?": the last question before a user set is deleted, Yes (6) or No (7).
class ConfirmationForm : public QDialog {
public:
    static constexpr int Yes = 6;
    static constexpr int No = 7;

    explicit ConfirmationForm(QWidget* parent = nullptr);
    int ask();

    QLabel* Label1;
    QPushButton* YesButton;
    QPushButton* NoButton;
};

} // namespace strakon
