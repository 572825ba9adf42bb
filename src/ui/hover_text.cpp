/*
 * A label that acts as a button. Pointer enter and leave switch its text colour between the hover
 * and rest colours through the palette, and a mouse release inside it emits clicked.
 */
#include "ui/hover_text.h"

#include <QMouseEvent>

namespace strakon {

HoverText::HoverText(const QString& text, const QColor& rest, const QColor& hover, QWidget* parent, const QString& family)
    : QLabel(text, parent), rest_(rest), hover_(hover)
{
    QFont f(family);
    f.setPointSize(14);
    f.setBold(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    // Starting as not hovered puts the rest colour in the palette at once.
    setHovered(false);
}

void HoverText::setHovered(bool hovered)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hovered ? hover_ : rest_);
    setPalette(p);
}

void HoverText::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QLabel::enterEvent(event);
}

void HoverText::leaveEvent(QEvent* event)
{
    setHovered(false);
    QLabel::leaveEvent(event);
}

void HoverText::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a release inside the label's rectangle counts, so pressing and dragging off it emits
    // nothing.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace strakon
