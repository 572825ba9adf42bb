#include "ui/card_view.h"

#include <QPainter>

namespace strakon {

CardView::CardView(QWidget* parent) : QWidget(parent) { resize(kCardWidth, kCardHeight); }

PaintedCard CardView::showCard(const Folders& folders, const CardRecord& card)
{
    shown_ = Shown{folders, card, nextStars(), std::make_shared<CardPictures>()};
    update();
    return paint();
}

void CardView::showSameCard(const CardView& other)
{
    shown_ = other.shown_;
    update();
    if (shown_)
        paint();
}

QSize CardView::pixels() const { return (QSizeF(size()) * devicePixelRatioF()).toSize(); }

PaintedCard CardView::paint()
{
    PaintedCard painted =
        paintCardImage(shown_->folders, shown_->card, shown_->stars, pixels(), shown_->pictures.get());
    image_ = painted.image;
    image_.setDevicePixelRatio(devicePixelRatioF());
    return painted;
}

void CardView::resizeEvent(QResizeEvent*)
{
    // A picture that cannot be found was told of when the card was first shown. The card painted
    // before the view was first shown is already of its size.
    if (shown_ && image_.size() != pixels())
        paint();
}

void CardView::paintEvent(QPaintEvent*)
{
    if (shown_ && image_.size() != pixels())
        paint(); // moved to a screen of other pixels per point
    QPainter p(this);
    if (shown_)
        p.drawImage(rect(), image_);
    else
        p.fillRect(rect(), QColor(64, 64, 64));
}

} // namespace strakon
