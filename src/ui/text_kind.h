#pragma once

#include "core/app/settings_record.h"

#include <optional>

class QWidget;

namespace strakon {

// Gives a control the font, text colour and (when given) background of a text kind.
void applyTextKind(QWidget* widget, const TextKindFont& kind, std::optional<std::uint32_t> background);

} // namespace strakon
