/*
 * Puts the test seam in front of the report dialogs: when DialogSeam holds a queued answer,
 * neither the modal dialog nor the save dialog opens.
 */
#include "ui/report_dialogs.h"

#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/dialog_seam.h"
#include "ui/save_dialog.h"

namespace strakon {

int showReportDialog(QDialog& dialog, const std::function<void()>& ok)
{
    int answer = QDialog::Rejected;
    if (DialogSeam::takeAnswer(answer)) {
        if (answer == QDialog::Accepted)
            ok();
        return answer;
    }
    return dialog.exec();
}

QString askReportPath(QWidget* parent, const Folders& folders, const std::string& fileName, const QString& filter,
                      const QString& suffix)
{
    int answer = 0;
    if (DialogSeam::takeAnswer(answer))
        return answer == QDialog::Accepted ? shownPath(folders.program / Path::fromText(fileName)) : QString();
    return askSaveFile(parent, "Save As", shownPath(folders.program), filter, suffix, fromCp1252(fileName));
}

} // namespace strakon
