#include "ui/system_message.h"

#include "ui/dialog_seam.h"
#include "ui/screen_centre.h"

#include <QMessageBox>

namespace strakon {

void showSystemMessage(QWidget* parent, const QString& text)
{
    if (DialogSeam::messages) {
        DialogSeam::messages->append(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, "Deck Builder", text, QMessageBox::Ok, parent);
    keepCentredOnScreen(&box);
    box.exec();
}

} // namespace strakon
