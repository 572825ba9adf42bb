/*
 * Keeps Undo and Redo keys away from the line edits, plain text edits and spin boxes of one
 * window. An event filter on each field claims those keys, so the field's own text history never
 * reacts and the window's shortcuts handle them.
 */
#include "ui/undo_keys.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace strakon {
namespace {

bool isUndoOrRedo(const QKeyEvent* key)
{
    // Ctrl+Y is tested separately because the standard Redo binding need not include it.
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
        || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

} // namespace

UndoKeys::UndoKeys(QWidget* window) : QObject(window)
{
    // Fields inside other top-level windows under this one are skipped, because their window()
    // differs.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window
            && (qobject_cast<QLineEdit*>(child) || qobject_cast<QPlainTextEdit*>(child)
                || qobject_cast<QAbstractSpinBox*>(child)))
            child->installEventFilter(this);
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    // Every other event goes on to the field unchanged.
    if (!key || !isUndoOrRedo(static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    // Left unclaimed, the override lets the window's shortcut act; a key no shortcut took is dropped.
    event->ignore();
    return true;
}

} // namespace strakon
