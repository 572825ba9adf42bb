/*
 * Wraps one save-mode QFileDialog; only the first selected file is returned, and an empty string
 * when it is cancelled.
 */
#include "ui/save_dialog.h"

#include <QFileDialog>

namespace strakon {

QString askSaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    const QString& suffix, const QString& proposal)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposal);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace strakon
