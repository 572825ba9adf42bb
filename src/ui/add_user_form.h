#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace strakon {

class HoverText;

// Asks for the name of a new user set: "OK" (1) or "CANCEL" (2).
class AddUserForm : public QDialog {
public:
    static constexpr int Ok = 1;
    static constexpr int Cancel = 2;

    explicit AddUserForm(QWidget* parent = nullptr);
    // Shown modally in the middle of the screen.
    int ask();

    QLabel* Label1;
    QLineEdit* NewName;
    HoverText* OkButton;
    HoverText* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace strakon
