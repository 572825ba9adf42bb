#include "ui/text_kind.h"

#include "qt/appearance.h"

#include <QWidget>

namespace strakon {

void applyTextKind(QWidget* w, const TextKindFont& kind, std::optional<std::uint32_t> background)
{
    w->setFont(fontOf(kind));
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colorFromStored(kind.color));
    p.setColor(QPalette::WindowText, colorFromStored(kind.color));
    if (background)
        p.setColor(QPalette::Base, colorFromStored(*background));
    w->setPalette(p);
}

} // namespace strakon
