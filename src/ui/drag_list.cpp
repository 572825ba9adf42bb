/*
 * A card list that starts its own drags and takes drops only from lists of its own class. A left
 * press records where it began and how many copies it carries. A move past the platform's drag
 * distance then sends that count under a private MIME type. The receiving list reports the source,
 * the count, the row under the drop and the screen point through its dropped signal.
 */
#include "ui/drag_list.h"

#include "core/deck/deck_rules.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace strakon {
namespace {

// Drags carrying any other format are not accepted, so files or text dragged from elsewhere never
// reach the dropped signal.
constexpr const char* kMime = "application/x-strakon-card";

} // namespace

DragList::DragList(QWidget* parent) : QListWidget(parent)
{
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One line per card: the list need not measure thousands of names to lay them out.
    setUniformItemSizes(true);
}

void DragList::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    pressed_ = event->button() == Qt::LeftButton;
    pressPos_ = event->position().toPoint();
    // The quantity is read at the press, so letting go of Shift during the drag does not change
    // it.
    dragQuantity_ = (event->modifiers() & Qt::ShiftModifier) ? kShiftDragQuantity : 1;
}

// The second press of a double-click starts no drag, even when it is held and moved.
void DragList::mouseDoubleClickEvent(QMouseEvent* event)
{
    pressed_ = false;
    dragQuantity_ = (event->modifiers() & Qt::ShiftModifier) ? kShiftDragQuantity : 1;
    QListWidget::mouseDoubleClickEvent(event);
}

void DragList::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = false;
    QListWidget::mouseReleaseEvent(event);
}

void DragList::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) || currentRow() < 0
        || (event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // This is cleared before exec, which blocks until the drop ends, so later moves of the same
    // press start no second drag.
    pressed_ = false;
    auto* mime = new QMimeData;
    mime->setData(kMime, QByteArray::number(dragQuantity_));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setDragCursor(style()->standardPixmap(dragQuantity_ > 1 ? QStyle::SP_FileDialogListView : QStyle::SP_FileIcon)
                            .scaled(24, 24),
                        Qt::MoveAction);
    drag->exec(Qt::MoveAction);
}

void DragList::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kMime))
        event->acceptProposedAction();
}

void DragList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kMime))
        event->acceptProposedAction();
}

void DragList::dropEvent(QDropEvent* event)
{
    auto* source = qobject_cast<DragList*>(event->source());
    if (!source || !event->mimeData()->hasFormat(kMime))
        return;
    event->acceptProposedAction();
    const QModelIndex under = indexAt(event->position().toPoint());
    // A drop below the last item, e.g. in a list of 3 items, gives index 3.
    const int index = under.isValid() ? under.row() : count();
    emit dropped(source, event->mimeData()->data(kMime).toInt(), index, mapToGlobal(event->position().toPoint()));
}

} // namespace strakon
