/*
 * Asks how many copies to add in a frameless dialog that closes only on a whole number of 0 or
 * more. ask returns that number, or returns a waiting DialogSeam answer without showing the
 * dialog.
 */
#include "ui/card_qty_form.h"

#include "ui/dialog_seam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace strakon {

CardQtyForm::CardQtyForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle("Card Add?");
    setFixedSize(220, 100);
    setStyleSheet("QDialog { border: 2px solid #404040; }");
    auto* label = new QLabel("How many cards would you like to add?", this);
    CardQty = new QLineEdit(this);
    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CardQtyForm::okClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(CardQty);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

int CardQtyForm::ask(const QPoint& corner)
{
    int answer = 0;
    if (DialogSeam::takeAnswer(answer))
        return answer;
    // This puts the bottom-right corner at `corner`. For example, a corner of (500, 400) with the
    // size 220 x 100 gives a top-left of (280, 300).
    move(corner - QPoint(width(), height()));
    CardQty->setFocus();
    CardQty->selectAll();
    exec();
    return answer_;
}

void CardQtyForm::okClick()
{
    bool number = false;
    const int value = CardQty->text().trimmed().toInt(&number);
    // Text that is not a number is cleared, and the dialog stays open for another try.
    if (!number) {
        CardQty->clear();
        CardQty->setFocus();
        return;
    }
    // A negative number is left as typed, and the dialog stays open.
    if (value < 0)
        return;
    answer_ = value;
    accept();
}

} // namespace strakon
