#include "ui/no_user_form.h"

#include "ui/dialog_seam.h"
#include "ui/hover_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace strakon {

NoUserForm::NoUserForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(525, 190);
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 14);
    layout->addWidget(Label1, 1);
    layout->addLayout(buttons);
}

int NoUserForm::ask(const QString& question)
{
    Label1->setText(question);
    int answer = No;
    if (DialogSeam::takeAnswer(answer))
        return answer;
    const int result = exec();
    return result == Yes ? Yes : No;
}

} // namespace strakon
