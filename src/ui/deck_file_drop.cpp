#include "ui/deck_file_drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace strakon {

QString draggedDeckFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(".dkf", Qt::CaseInsensitive))
            return url.toLocalFile();
    return QString();
}

DeckFileDrop::DeckFileDrop(QWidget* window, std::function<void(const QString& path)> open)
    : QObject(window), window_(window), open_(std::move(open))
{
    // Every control of the window sees drags first, the lists and text fields included.
    window_->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

bool DeckFileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = draggedDeckFile(drop->mimeData());
    if (!widget || widget->window() != window_ || file.isEmpty())
        return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Opening may ask about unsaved changes: not while the file manager waits for the drop to end.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, file] { open_(file); });
    return true;
}

} // namespace strakon
