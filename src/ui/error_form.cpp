#include "ui/error_form.h"

#include "ui/dialog_seam.h"
#include "ui/hover_text.h"
#include "ui/screen_centre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace strakon {
namespace {

constexpr int kWidth = 360, kHeight = 170;

} // namespace

ErrorForm::ErrorForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle("Error Notification");
    keepCentredOnScreen(this);
    setFixedSize(kWidth, kHeight);
    setStyleSheet("QDialog { background: black; border: 2px solid #808080; }");

    ErrorNote = new QLabel;
    ErrorNote->setWordWrap(true);
    ErrorNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ErrorNote->setStyleSheet("color: white; font-family: 'Times New Roman'; font-size: 12pt;");
    // A message taller than the screen (the summary of an imported deck list) scrolls.
    note_ = new QScrollArea(this);
    note_->setFrameShape(QFrame::NoFrame);
    note_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note_->setWidgetResizable(true);
    note_->setWidget(ErrorNote);
    ErrorNote->setAutoFillBackground(false); // the window's black shows through
    note_->viewport()->setAutoFillBackground(false);
    OkButton = new HoverText("OK", Qt::yellow, Qt::green, this);
    connect(static_cast<HoverText*>(OkButton), &HoverText::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 10);
    layout->addWidget(note_, 1);
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
}

void ErrorForm::showMessage(const QString& text)
{
    if (DialogSeam::messages) {
        DialogSeam::messages->append(text);
        return;
    }
    ErrorNote->setText(text);
    fitMessage();
    static_cast<HoverText*>(OkButton)->setHovered(false);
    exec();
}

void ErrorForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        QDialog::keyPressEvent(event); // Esc closes it as well
}

// Every message of the program fits the window as it is; a longer one makes it taller, as far
// as the screen allows.
void ErrorForm::fitMessage()
{
    const QMargins margins = layout()->contentsMargins();
    const int around = margins.top() + margins.bottom() + layout()->spacing() + OkButton->sizeHint().height();
    const int needed = ErrorNote->heightForWidth(kWidth - margins.left() - margins.right()) + around;
    const int screenHeight = screen() ? screen()->availableGeometry().height() : kHeight;
    setFixedSize(kWidth, std::clamp(needed, kHeight, std::max(kHeight, screenHeight * 9 / 10)));
}

} // namespace strakon
