/*
 * Builds the large card window: a card view and a card text memo on a black background. follow
 * sizes the window to the largest scale that the screen allows, copies the card into the view and
 * lays the text over it.
 */
#include "ui/large_card_view.h"

#include "qt/cp1252.h"
#include "ui/card_view.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>

namespace strakon {
namespace {

constexpr QSize kWindowFrame(16, 48); // kept free on the screen for the window's own frame

} // namespace

LargeCardView::LargeCardView(QWidget* parent) : QDialog(parent)
{
    view = new CardView(this);
    memo = makeCardTextMemo(this);
}

void LargeCardView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }

void LargeCardView::follow(const CardView& card, const CardText& text)
{
    // The parent's screen is used when there is a parent, so the window fits the screen the main
    // window is on.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    const QSize room = screen->availableGeometry().size() - kWindowFrame;
    // The scale is the smaller of the width and height ratios of free room to the framed card, so
    // the framed card fits both ways. The clamp keeps it between 1 and kLargestCardScale, so even
    // a screen too small still shows the card at its own size.
    const double fits = std::min(double(room.width()) / (kCardWidth + 2 * kCardFrameWidth),
                                 double(room.height()) / (kCardHeight + 2 * kCardFrameWidth));
    scale_ = std::clamp(fits, 1.0, kLargestCardScale);
    // The frame is scaled with the card and added on every side to make the fixed window size.
    const int border = qRound(kCardFrameWidth * scale_);
    const QRect shown(border, border, qRound(kCardWidth * scale_), qRound(kCardHeight * scale_));
    setFixedSize(shown.size() + QSize(2 * border, 2 * border));
    view->setGeometry(shown);
    view->showSameCard(card);
    placeCardText(memo, text, shown);
    fillCardText(memo, text);
    setWindowTitle(fromCp1252(card.card().Name));
}

} // namespace strakon
