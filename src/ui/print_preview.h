#pragma once

#include "core/reports/print_surface.h"

#include <QString>
#include <functional>

class QWidget;

namespace strakon {

// Shows a run of print jobs in a preview; "Print" then sends them to the program's printer, each
// job on its own. False when the preview was closed without printing. A FileError of the run, and
// a PrinterError of a printer that would not start, are passed on. A test's queued answer stands
// for the preview's buttons.
bool previewThenPrint(QWidget* parent, const QString& title, const std::function<void(PrintSurface&)>& run);

} // namespace strakon
