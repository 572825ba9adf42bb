/*
 * Makes Tab leave a window's editable plain-text memos and Ctrl+Tab type a tab: the constructor
 * turns on tab-changes-focus and installs itself as each memo's event filter, which intercepts
 * Ctrl+Tab.
 */
#include "ui/memo_keys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace strakon {

MemoKeys::MemoKeys(QWidget* window) : QObject(window)
{
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        if (memo->window() == window && !memo->isReadOnly()) {
            memo->setTabChangesFocus(true);
            memo->installEventFilter(this);
        }
}

bool MemoKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            // The cast holds because the filter is installed only on QPlainTextEdit memos.
            static_cast<QPlainTextEdit*>(watched)->insertPlainText("\t");
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace strakon
