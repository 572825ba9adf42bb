#pragma once

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>

class QPlainTextEdit;

namespace strakon {

class ErrorForm;

// What the user typed or chose, taken into the program's text to be stored. A text the program's
// text cannot hold is refused: the error window names `field` ("user name") and nothing comes back.
std::optional<std::string> storedText(const QString& typed, const std::string& field, ErrorForm& errors);

// The same for a window that reports through exceptions: RefusedText carries the message.
struct RefusedText : std::runtime_error {
    using std::runtime_error::runtime_error;
};
std::string storedTextOrThrow(const QString& typed, const std::string& field);

// Memos break lines with LF; the program's files keep CR LF. The stored text as a memo shows it,
// and a memo's text with the line ends it is stored with.
QString memoText(const std::string& stored);
QString crLfText(const QPlainTextEdit* memo);

} // namespace strakon
