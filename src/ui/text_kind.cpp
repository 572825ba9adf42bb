#include "ui/text_kind.h"

#include "qt/appearance.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

namespace strakon {

void applyTextKind(QWidget* w, const TextKindFont& kind, std::optional<std::uint32_t> background)
{
    const QFont font = fontOf(kind);
    w->setFont(font);
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colorFromStored(kind.color));
    p.setColor(QPalette::WindowText, colorFromStored(kind.color));
    if (background)
        p.setColor(QPalette::Base, colorFromStored(*background));
    auto* combo = qobject_cast<QComboBox*>(w);
    if (combo) {
        // A drop-down list draws its face as a button.
        p.setColor(QPalette::ButtonText, colorFromStored(kind.color));
        if (background)
            p.setColor(QPalette::Button, colorFromStored(*background));
    }
    w->setPalette(p);
    if (combo) {
        // Its pop-up list is a window of its own, which takes nothing from the box.
        combo->view()->setFont(font);
        combo->view()->setPalette(p);
    }
}

} // namespace strakon
