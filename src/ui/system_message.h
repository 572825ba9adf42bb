#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace strakon {

// The system's message box: file errors and the picture loader's errors, in the system's words.
void showSystemMessage(QWidget* parent, const QString& text);

// Runs the work of an event handler. A file error, a number that does not convert or a printer
// that does not start ends it with the system's message box: no exception may leave a handler
// through Qt's event loop, which would leave a modal dialog half closed. False when the work
// ended that way.
bool guarded(QWidget* parent, const std::function<void()>& work);

} // namespace strakon
