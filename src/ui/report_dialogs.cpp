#include "ui/report_dialogs.h"

#include "core/io/file_system.h"
#include "qt/cp1252.h"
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
        return answer == QDialog::Accepted ? fromCp1252(joinPath(folders.program, fileName)) : QString();
    return askSaveFile(parent, "Save As", fromCp1252(folders.program), filter, suffix, fromCp1252(fileName));
}

} // namespace strakon
