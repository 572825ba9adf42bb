/*
 * A frameless, screen-centred yes/no dialog with a card picture beside the question. ask puts the
 * question in Label1, records the safe answer and runs the dialog modally. Clicking YES or NO,
 * typing Y or N, and Enter, Esc or closing all end the dialog through done with a result code.
 */
#include "ui/no_user_form.h"

#include "ui/dialog_seam.h"
#include "ui/hover_text.h"
#include "ui/screen_centre.h"
#include "widgets/card_fan.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace strakon {

NoUserForm::NoUserForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The picture column takes 120 of the 525 pixels; the question and buttons share the rest.
    setFixedSize(525, 190);
    keepCentredOnScreen(this);
    setStyleSheet("QDialog { background: black; border: 2px solid #808080; }");

    Label1 = new QLabel(this);
    Label1->setWordWrap(true);
    QFont font("Lucida Sans");
    font.setPointSize(12);
    font.setItalic(true);
    Label1->setFont(font);
    Label1->setStyleSheet("color: red;");

    auto* yes = new HoverText("YES", Qt::yellow, Qt::green, this);
    auto* no = new HoverText("NO", Qt::yellow, Qt::green, this);
    connect(yes, &HoverText::clicked, this, [this] { done(Yes); });
    connect(no, &HoverText::clicked, this, [this] { done(No); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addSpacing(120);
    buttons->addWidget(no);
    buttons->addStretch();
    Picture = new CardFan(this);
    Picture->setFixedWidth(120);
    auto* text = new QVBoxLayout;
    text->addWidget(Label1, 1);
    text->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 16, 24, 14);
    layout->addWidget(Picture);
    layout->addLayout(text, 1);
}

int NoUserForm::ask(const QString& question, int safeAnswer)
{
    Label1->setText(question);
    safeAnswer_ = safeAnswer;
    // When DialogSeam::takeAnswer supplies an answer, ask returns it as given, without showing the
    // dialog or turning it into Yes or No.
    int answer = No;
    if (DialogSeam::takeAnswer(answer))
        return answer;
    // A result other than Yes comes back as No, whatever code ended the dialog.
    const int result = exec();
    return result == Yes ? Yes : No;
}

void NoUserForm::keyPressEvent(QKeyEvent* event)
{
    // key() ignores modifiers, so Ctrl+Y or Shift+N answer as Y and N do.
    switch (event->key()) {
    case Qt::Key_Y:
        done(Yes);
        return;
    case Qt::Key_N:
        done(No);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(safeAnswer_);
        return;
    default:
        QDialog::keyPressEvent(event); // Esc: reject(), the safe answer too
    }
}

} // namespace strakon
