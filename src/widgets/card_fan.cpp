#include "widgets/card_fan.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace strakon {

CardFan::CardFan(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void CardFan::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Cards of 5 : 7, turned about a point below the hand, the whole fan fitted to the widget.
    const double cardHeight = std::min(height() * 0.78, width() * 0.62);
    const double cardWidth = cardHeight * 5 / 7;
    const QPointF pivot(width() / 2.0, height() * 0.5 + cardHeight * 0.55);
    const QColor faces[] = {QColor(90, 96, 104), QColor(120, 126, 134), QColor(168, 172, 178)};
    const double angles[] = {-22, 22, 0}; // the upright card in front
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(angles[i]);
        const QRectF card(-cardWidth / 2, -cardHeight * 1.05, cardWidth, cardHeight);
        QLinearGradient metal(card.topLeft(), card.bottomRight());
        metal.setColorAt(0, faces[i].lighter(135));
        metal.setColorAt(1, faces[i].darker(125));
        p.setPen(QPen(QColor(20, 20, 20), 1.5));
        p.setBrush(metal);
        p.drawRoundedRect(card, cardWidth * 0.08, cardWidth * 0.08);
        // A red band across the top and a gold ring in the middle, as on the card backs.
        const QRectF band(card.left() + 3, card.top() + cardHeight * 0.1, cardWidth - 6, cardHeight * 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 20, 20));
        p.drawRect(band);
        p.setPen(QPen(QColor(212, 175, 55), std::max(1.5, cardWidth * 0.05)));
        p.setBrush(Qt::NoBrush);
        const double ring = cardWidth * 0.24;
        p.drawEllipse(card.center() + QPointF(0, cardHeight * 0.08), ring, ring);
        p.restore();
    }
}

} // namespace strakon
