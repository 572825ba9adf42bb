#pragma once

// What the two report dialogs (sets and trades) share: how they are shown and how they ask
// where a report file goes.

#include "core/app/folders.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

namespace strakon {

// Shows `dialog` modally and returns how it closed. A test's queued answer stands for its
// buttons instead: Accepted runs `ok`, as the OK button does.
int showReportDialog(QDialog& dialog, const std::function<void()>& ok);

inline constexpr const char* kTextFileFilter = "Text file (*.txt)";
inline constexpr const char* kHtmlFilesFilter = "HTML Files (*.html *.htm)";

// Where to save a report proposed as `fileName` in the program folder; empty when cancelled. A
// name typed without an ending gets `suffix`. A test's queued answer takes the proposal
// (Accepted) or cancels.
QString askReportPath(QWidget* parent, const Folders& folders, const std::string& fileName, const QString& filter,
                      const QString& suffix);

} // namespace strakon
