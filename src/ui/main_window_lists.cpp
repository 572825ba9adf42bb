// The keys and context menus of the main window's card lists. In every list Enter or Insert adds
// the current card as a double-click on the card list does, Shift+Enter asks how many copies, and
// Delete or Backspace takes one copy out of the deck; the context menu holds the same and
// "Show Card", the card shown large.

#include "ui/main_window.h"

#include "core/deck/deck_rules.h"
#include "ui/pages.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace strakon {
namespace {

QAction* listAction(QListWidget* list, const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, list);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    list->addAction(action);
    return action;
}

} // namespace

void MainWindow::connectCardListActions()
{
    for (QListWidget* list : cardLists_) {
        QAction* add = listAction(list, "&Add", {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Insert});
        QAction* several = listAction(list, "Add &Several...",
                                      {QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});
        QAction* remove = listAction(list, "&Remove", {Qt::Key_Delete, Qt::Key_Backspace});
        connect(add, &QAction::triggered, this, [this, list] { addAsDoubleClick(cardOf(list), 1); });
        connect(several, &QAction::triggered, this,
                [this, list] { addAsDoubleClick(cardOf(list), kShiftDragQuantity); });
        // One copy of the card's entry, wherever the card is chosen.
        connect(remove, &QAction::triggered, this, [this, list] {
            const std::string card = cardOf(list);
            removeEntryCopies(card.empty() ? -1 : state_.deck.indexOfName(card), 1);
        });
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](QPoint at) { showCardListMenu(list, at); });
    }
}

void MainWindow::showCardListMenu(QListWidget* list, QPoint at)
{
    // The menu acts on the card under the pointer.
    if (const QListWidgetItem* item = list->itemAt(at))
        selectCardListRow(list, list->row(item));
    const std::string card = cardOf(list);
    const QList<QAction*> actions = list->actions();
    QMenu menu(this);
    for (QAction* action : actions) {
        action->setEnabled(!card.empty());
        menu.addAction(action);
    }
    actions.at(2)->setEnabled(!card.empty() && state_.deck.indexOfName(card) >= 0);
    menu.addSeparator();
    menu.addAction(ShowCard1);
    menu.exec(list->viewport()->mapToGlobal(at));
    // The keys act whenever there is something to act on; the menu only showed what applies.
    for (QAction* action : actions)
        action->setEnabled(true);
}

} // namespace strakon
