#pragma once

#include "core/io/text.h"

namespace strakon {

// The system locale's case-insensitive comparison, as sorted lists on the screen use it.
Collation systemCollation();

} // namespace strakon
