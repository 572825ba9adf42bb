/*
 * Converts typed Qt text to the stored code page, refusing text it cannot hold either through the
 * error window or by throwing. It also turns memo line ends between LF and the stored CR LF.
 */
#include "ui/stored_text.h"

#include "core/io/cp1252.h"
#include "qt/cp1252.h"
#include "ui/error_form.h"

#include <QPlainTextEdit>

namespace strakon {

// An unconvertible text comes back empty after the error is shown.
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

// For example, stored "a\r\nb" shows as "a\nb", and crLfText turns it back.
QString memoText(const std::string& stored) { return fromCp1252(stored).replace("\r\n", "\n"); }

QString crLfText(const QPlainTextEdit* memo) { return memo->toPlainText().replace("\n", "\r\n"); }

} // namespace strakon
