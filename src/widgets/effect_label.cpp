/*
 * Paints one line of text, centred, as a path filled with a vertical gradient. Raised, sunken and
 * shadowed looks come from offset copies filled before the face. setEffect and setGradient store
 * their values and schedule a repaint.
 */
#include "widgets/effect_label.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace strakon {

EffectLabel::EffectLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {}

void EffectLabel::setEffect(Effect effect)
{
    effect_ = effect;
    update();
}

void EffectLabel::setGradient(const QColor& top, const QColor& bottom)
{
    top_ = top;
    bottom_ = bottom;
    update();
}

QSize EffectLabel::sizeHint() const
{
    const QFontMetrics m(font());
    // The 6 extra pixels leave room around the text for the offset copies.
    return QSize(m.horizontalAdvance(text_) + 6, m.height() + 6);
}

void EffectLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics m(font());
    // The baseline centres the glyph box vertically. For example, height 30, ascent 12 and descent
    // 4 give a baseline of 19, so the text spans 7 to 23 around the middle at 15.
    const QPointF origin((width() - m.horizontalAdvance(text_)) / 2.0, (height() + m.ascent() - m.descent()) / 2.0);
    QPainterPath path;
    path.addText(origin, font(), text_);

    // The offset copies are painted first, so the gradient face drawn last covers them except at
    // their edges.
    auto offsetFill = [&](QPointF by, const QColor& color) {
        p.save();
        p.translate(by);
        p.fillPath(path, color);
        p.restore();
    };
    switch (effect_) {
    case Effect::Raised:
        offsetFill({-1, -1}, Qt::white);
        offsetFill({1, 1}, Qt::black);
        break;
    case Effect::Sunken:
        offsetFill({-1, -1}, Qt::black);
        offsetFill({1, 1}, Qt::white);
        break;
    case Effect::Shadowed:
        offsetFill({3, 3}, QColor(0, 0, 0, 140));
        break;
    case Effect::Plain:
        break;
    }
    // The gradient spans the widget's whole height, not only the text.
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, top_);
    fill.setColorAt(1, bottom_);
    p.fillPath(path, fill);
}

} // namespace strakon
