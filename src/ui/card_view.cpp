#include "ui/card_view.h"

#include <QPainter>

namespace strakon {

CardView::CardView(QWidget* parent) : QWidget(parent)
{
    resize(198, 289);
    image_ = QImage(198, 289, QImage::Format_RGB32);
    image_.fill(QColor(64, 64, 64));
}

void CardView::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void CardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(rect(), image_);
}

} // namespace strakon
