#pragma once

#include <QDialog>

class QLineEdit;

namespace strakon {

// "Card Add?": how many copies a Shift-drag adds. Only a whole number of at least 0 closes it.
class CardQtyForm : public QDialog {
public:
    explicit CardQtyForm(QWidget* parent = nullptr);
    // Shown with its bottom-right corner at `corner` (screen coordinates).
    int ask(const QPoint& corner);

    QLineEdit* CardQty;

protected:
    void reject() override {} // no way out but a number

private:
    void okClick();
    int answer_ = 0;
};

} // namespace strakon
