#pragma once

// Paths between Qt and the core: a QString path goes to the file system in the system's own
// encoding, never through the program's single-byte text.

#include "core/io/path.h"

#include <QString>

namespace strakon {

Path pathOf(const QString& path);
QString shownPath(const Path& path);

} // namespace strakon
