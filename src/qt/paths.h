#pragma once

// Paths between Qt and the core: a QString path goes to the file system in the system's own
// encoding, never through the program's single-byte text.

#include "core/app/folders.h"
#include "core/io/path.h"

#include <QString>

namespace strakon {

Path pathOf(const QString& path);
QString shownPath(const Path& path);

// $XDG_DATA_HOME and $HOME of the user who started the program; without $HOME, the home folder
// the system has for that user.
UserEnvironment userEnvironment();

} // namespace strakon
