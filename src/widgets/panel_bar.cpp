/*
 * Lays out sunken label panels in rows across the bar and can cover the first row with a message
 * label. Every change of text, message or size ends in arrange(). arrange() moves each panel into
 * place, wraps a panel to a new row when it would pass the right margin, and sets the bar's height
 * from the number of rows.
 */
#include "widgets/panel_bar.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace strakon {
namespace {

constexpr int kMargin = 1;
constexpr int kSpacing = 2;

} // namespace

PanelBar::PanelBar(const QFont& font, QWidget* parent) : QWidget(parent)
{
    setFont(font);
    setFixedHeight(kRowHeight);
}

QLabel* PanelBar::addPanel(const QString& text, int width)
{
    auto* panel = new QLabel(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panels_.push_back(panel);
    setPanelText(panel, text, width);
    return panel;
}

void PanelBar::setPanelText(QLabel* panel, const QString& text, int leastWidth)
{
    panel->setText(text);
    // The width is set before arrange() runs, because arrange() places panels by their current
    // widths. Example: text 40 pixels wide and leastWidth 30 give 45.
    panel->setFixedWidth(std::max(leastWidth, QFontMetrics(panel->font()).horizontalAdvance(text) + 5));
    arrange();
}

void PanelBar::showMessage(const QString& text)
{
    // The message label is made on first use and reused after that.
    if (!message_) {
        message_ = new QLabel(this);
        message_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        message_->setAutoFillBackground(true);
    }
    message_->setText(text);
    message_->setToolTip(text);
    message_->show();
    // raise() keeps the message above panels that were added after it was made.
    message_->raise();
    arrange();
}

void PanelBar::clearMessage()
{
    // Hiding keeps the label's text, but message() reports an empty string while the label is
    // hidden.
    if (message_)
        message_->hide();
}

QString PanelBar::message() const { return message_ && !message_->isHidden() ? message_->text() : QString(); }

void PanelBar::resizeEvent(QResizeEvent*) { arrange(); }

void PanelBar::arrange()
{
    int x = kMargin;
    int row = 0;
    for (QLabel* panel : panels_) {
        // The x > kMargin test keeps the first panel of a row on that row even when it is wider
        // than the bar, so no empty row is made. Example: width 100 and panels 60 and 50 wide: the
        // second would start at 63, and 63 + 50 > 99, so it goes to row 1.
        if (x > kMargin && x + panel->width() > width() - kMargin) {
            ++row;
            x = kMargin;
        }
        panel->move(x, row * kRowHeight + kMargin);
        panel->setFixedHeight(kRowHeight - 2 * kMargin);
        x += panel->width() + kSpacing;
    }
    // With two rows the bar becomes 40 pixels high.
    setFixedHeight((row + 1) * kRowHeight);
    if (message_)
        message_->setGeometry(kMargin, kMargin, width() - 2 * kMargin, kRowHeight - 2 * kMargin);
}

} // namespace strakon
