#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

// The program's single-byte text (Windows-1252) to and from Unicode.
QString fromCp1252(const std::string& bytes);
// A whole list at once, for filling a list or drop-down in one step.
QStringList fromCp1252(const std::vector<std::string>& lines);
// Text to be stored: nothing when a character does not fit the code page.
std::optional<std::string> cp1252Of(const QString& text);
// Text that came from the program's text, or is only looked up or shown: a character the code
// page has no byte for becomes '?' (it can then match nothing).
std::string toCp1252(const QString& text);

} // namespace strakon
