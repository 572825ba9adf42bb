/*
 * Asks before a user set is deleted, in a fixed-size dialog kept centred on the screen. Its Yes
 * and No buttons end it with done(Yes) or done(No). ask returns a waiting DialogSeam answer when
 * there is one. Otherwise it runs the dialog and reduces the result to Yes or No.
 */
#include "ui/confirmation_form.h"

#include "ui/dialog_seam.h"
#include "ui/screen_centre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace strakon {

ConfirmationForm::ConfirmationForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Are you sure?");
    setFixedSize(196, 109);
    keepCentredOnScreen(this);

    Label1 = new QLabel("WARNING!", this);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setStyleSheet("color: red;");
    auto* line1 = new QLabel("You are about to delete a User Set", this);
    auto* line2 = new QLabel("Are you sure you want to do this?", this);

    YesButton = new QPushButton("Yes", this);
    NoButton = new QPushButton("No", this);
    // No is the default button, so pressing Enter does not delete.
    NoButton->setDefault(true);
    connect(YesButton, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(NoButton, &QPushButton::clicked, this, [this] { done(No); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(YesButton);
    buttons->addWidget(NoButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(2);
    layout->addWidget(Label1, 0, Qt::AlignHCenter);
    layout->addWidget(line1, 0, Qt::AlignHCenter);
    layout->addWidget(line2, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
}

int ConfirmationForm::ask()
{
    int answer = No;
    if (DialogSeam::takeAnswer(answer))
        return answer;
    // Any result other than Yes counts as No, including the result of Escape or the close box.
    return exec() == Yes ? Yes : No;
}

} // namespace strakon
