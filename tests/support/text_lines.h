#pragma once

// Expected report texts, written line by line as the reports end their lines.

#include <initializer_list>
#include <string>

namespace strakon::test {

inline std::string crlf(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace strakon::test
