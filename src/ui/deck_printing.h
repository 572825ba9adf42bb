#pragma once

#include "core/app/app_state.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace strakon {

// The printer of the whole run: its settings are those chosen last in the print or set-up dialogs.
QPrinter& programPrinter();

// Shows the deck printout in a print preview in front of the printer; printing from it prints
// the deck. Card look-up errors are thrown as FileError.
void previewDeckPrintout(QWidget* parent, const AppState& state);
// The platform's print dialog over the program's printer: true when confirmed. A test's queued
// answer stands for its buttons.
bool choosePrinter(QWidget* parent);
// The deck printout written to a PDF file.
void printDeckToPdfFile(const AppState& state, const QString& path);
// The printer set-up dialog; nothing else.
void printerSetup(QWidget* parent);

} // namespace strakon
