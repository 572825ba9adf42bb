#pragma once

// The program's text is single-byte Windows-1252, as its files store it. These turn it into
// Unicode and back; a character the code page has no byte for has no conversion at all, so text
// is never silently changed into something else.

#include <optional>
#include <string>
#include <string_view>

namespace strakon {

char16_t unicodeOfCp1252(unsigned char byte);
// The byte of a Unicode character; nothing when the code page cannot hold it.
std::optional<unsigned char> cp1252OfUnicode(char32_t c);

std::string utf8FromCp1252(std::string_view text);
// Nothing for bytes that are not UTF-8 or characters the code page cannot hold.
std::optional<std::string> cp1252FromUtf8(std::string_view utf8);

// What the program says when a text typed into `field` ("user name") holds a character that its
// text, and so its files, cannot hold: the text is refused, never stored with the character lost.
std::string unstorableTextMessage(const std::string& field);

// A character folded to lower case as the system's file names are compared: A-Z, the accented
// capitals and the four of 0x8A..0x9F.
unsigned char foldCp1252(unsigned char byte);

} // namespace strakon
