#include "ui/system_message.h"

#include "ui/dialog_seam.h"

#include <QMessageBox>

namespace strakon {

void showSystemMessage(QWidget* parent, const QString& text)
{
    if (DialogSeam::messages) {
        DialogSeam::messages->append(text);
        return;
    }
    QMessageBox::critical(parent, "Deck Builder", text);
}

} // namespace strakon
