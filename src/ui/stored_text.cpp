#include "ui/stored_text.h"

#include "core/io/cp1252.h"
#include "qt/cp1252.h"
#include "ui/error_form.h"

namespace strakon {

std::optional<std::string> storedText(const QString& typed, const std::string& field, ErrorForm& errors)
{
    auto text = cp1252Of(typed);
    if (!text)
        errors.showMessage(fromCp1252(unstorableTextMessage(field)));
    return text;
}

std::string storedTextOrThrow(const QString& typed, const std::string& field)
{
    auto text = cp1252Of(typed);
    if (!text)
        throw RefusedText(unstorableTextMessage(field));
    return *text;
}

} // namespace strakon
