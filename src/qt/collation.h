#pragma once

#include "core/io/text.h"

class QLocale;

namespace strakon {

// The system locale's case-insensitive comparison, as sorted lists on the screen use it.
Collation systemCollation();
// The same for any locale. A locale that names no language (C, POSIX) compares by the
// language-neutral order, so that accented names sit beside their plain forms.
Collation collationFor(const QLocale& locale);

} // namespace strakon
