#pragma once

#include <QString>

class QWidget;

namespace strakon {

// The system's message box: file errors and the picture loader's errors, in the system's words.
void showSystemMessage(QWidget* parent, const QString& text);

} // namespace strakon
