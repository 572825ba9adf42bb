/*
 * A frameless dialog that asks for the name of a new user set. The OK and CANCEL hover texts end
 * it with the codes 1 and 2. ask() takes an answer from DialogSeam when one is there, and
 * otherwise runs the dialog modally. Each showing starts with an empty name.
 */
#include "ui/add_user_form.h"

#include "ui/dialog_seam.h"
#include "ui/hover_text.h"
#include "ui/screen_centre.h"
#include "widgets/card_fan.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace strakon {

AddUserForm::AddUserForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(182, 346);
    keepCentredOnScreen(this);
    setStyleSheet("QDialog { background: black; border: 2px solid #808080; }");

    Label1 = new QLabel("     Enter the User's name for the set below, then click Ok to create the set. Or click "
                        "cancel to exit.",
                        this);
    Label1->setWordWrap(true);
    QFont font("Bookman Old Style");
    font.setPointSize(12);
    font.setItalic(true);
    Label1->setFont(font);
    Label1->setStyleSheet("color: aqua;");

    NewName = new QLineEdit(this);
    OkButton = new HoverText("OK", Qt::yellow, Qt::green, this);
    CancelButton = new HoverText("CANCEL", Qt::yellow, Qt::red, this);
    // done() with these codes gives the value that exec() in ask() returns.
    connect(OkButton, &HoverText::clicked, this, [this] { done(Ok); });
    connect(CancelButton, &HoverText::clicked, this, [this] { done(Cancel); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OkButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto* picture = new CardFan(this);
    picture->setFixedHeight(96);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 14);
    layout->addWidget(picture);
    layout->addWidget(Label1, 1);
    layout->addWidget(NewName);
    layout->addSpacing(16);
    layout->addLayout(buttons);
}

int AddUserForm::ask()
{
    int answer = Cancel;
    // When DialogSeam supplies the answer the dialog is never shown, so the name is cleared here
    // as showEvent would clear it.
    if (DialogSeam::takeAnswer(answer)) {
        NewName->clear();
        return answer;
    }
    // Escape or closing the window ends through reject, which gives 0 rather than either code.
    return exec();
}

void AddUserForm::showEvent(QShowEvent* event)
{
    // Each time the dialog comes up it starts without a name.
    NewName->clear();
    NewName->setFocus();
    // Clears any highlight left on a button from the last showing.
    OkButton->setHovered(false);
    CancelButton->setHovered(false);
    QDialog::showEvent(event);
}

} // namespace strakon
