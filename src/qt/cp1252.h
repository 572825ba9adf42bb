#pragma once

#include <QString>
#include <string>

namespace strakon {

// The program's single-byte text (Windows-1252) to and from Unicode. Characters that the code
// page cannot hold become '?'.
QString fromCp1252(const std::string& bytes);
std::string toCp1252(const QString& text);

} // namespace strakon
