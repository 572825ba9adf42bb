/*
 * Adds the card-search keys to a line edit: Esc, Enter, Return and Down are taken by the field and
 * turned into signals, and other keys edit as usual.
 */
#include "ui/search_field.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace strakon {

SearchField::SearchField(QWidget* parent) : QLineEdit(parent)
{
    setPlaceholderText("Search cards");
    setClearButtonEnabled(true);
    setToolTip("Cards whose name or text holds these letters (Ctrl+F)");
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        clear();
        emit escaped();
        // These keys return without the base handler, so the line edit never acts on them.
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        emit leaving();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void SearchField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming up takes the focus for a while; only the player's own move counts.
    const Qt::FocusReason reason = event->reason();
    // Popup, window activation and other reasons are ignored, so only a click or a tab by the
    // player can emit leftEmpty.
    const bool moved = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (moved && text().isEmpty())
        emit leftEmpty();
}

} // namespace strakon
