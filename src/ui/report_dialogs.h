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

// Where to save a report proposed as `fileName`; empty when cancelled. A test's queued answer
// takes the proposal in the program folder (Accepted) or cancels.
QString askReportPath(QWidget* parent, const Folders& folders, const std::string& fileName, const QString& filter);

} // namespace strakon
