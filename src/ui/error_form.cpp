#include "ui/error_form.h"

#include "ui/dialog_seam.h"
#include "ui/hover_text.h"
#include "ui/screen_centre.h"

#include <QLabel>
#include <QVBoxLayout>

namespace strakon {

ErrorForm::ErrorForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle("Error Notification");
    keepCentredOnScreen(this);
    setFixedSize(360, 170);
    setStyleSheet("QDialog { background: black; border: 2px solid #808080; }");

    ErrorNote = new QLabel(this);
    ErrorNote->setWordWrap(true);
    ErrorNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ErrorNote->setStyleSheet("color: white; font-family: 'Times New Roman'; font-size: 12pt;");
    OkButton = new HoverText("OK", Qt::yellow, Qt::green, this);
    connect(static_cast<HoverText*>(OkButton), &HoverText::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 10);
    layout->addWidget(ErrorNote, 1);
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
}

void ErrorForm::showMessage(const QString& text)
{
    if (DialogSeam::messages) {
        DialogSeam::messages->append(text);
        return;
    }
    ErrorNote->setText(text);
    static_cast<HoverText*>(OkButton)->setHovered(false);
    exec();
}

} // namespace strakon
