#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace strakon {

// The program's single-byte text (Windows-1252) to and from Unicode. Characters that the code
// page cannot hold become '?'.
QString fromCp1252(const std::string& bytes);
char16_t unicodeOf(unsigned char cp1252);
std::string toCp1252(const QString& text);
// A whole list at once, for filling a list or drop-down in one step.
QStringList fromCp1252(const std::vector<std::string>& lines);

} // namespace strakon
