/*
 * Paints a round lamp as an antialiased ellipse filled with a radial gradient, dark when unlit;
 * each setter stores its value and asks for a repaint.
 */
#include "widgets/lamp.h"

#include <QPainter>
#include <QRadialGradient>

namespace strakon {

Lamp::Lamp(QWidget* parent) : QWidget(parent) { setFixedSize(20, 20); }

void Lamp::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Lamp::setLit(bool lit)
{
    lit_ = lit;
    update();
}

void Lamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // An unlit lamp keeps its hue but darker(300) takes it much darker.
    const QColor base = lit_ ? color_ : color_.darker(300);
    // The gradient's centre sits a fifth of the size up and to the left of the middle, which puts
    // the highlight there.
    QRadialGradient glow(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() / 1.5);
    glow.setColorAt(0, base.lighter(170));
    glow.setColorAt(1, base);
    p.setBrush(glow);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(r);
}

} // namespace strakon
