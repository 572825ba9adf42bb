/*
 * Shared helpers of the commands. Arguments hands out one command's words in order, turning UTF-8
 * into the program's single-byte text, and wholeNumber and yesNo turn bad words into usage errors.
 * printLine and printMessage convert back for output. Messages prints each message as it is told
 * and remembers it, so that any told message makes the command's status 1.
 */
#include "cli/command_line.h"

#include "core/io/cp1252.h"
#include "qt/cp1252.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace strakon::cli {

const std::string& Arguments::next(const char* what)
{
    if (next_ >= args_.size())
        throw UsageError(std::string("missing ") + what);
    return args_[next_++];
}

std::string Arguments::take(const char* what)
{
    // A word with a character the single-byte text lacks is a usage error here. takeStored refuses
    // the same word with RefusedText and the field's message instead.
    const auto text = cp1252FromUtf8(next(what));
    if (!text)
        throw UsageError(std::string(what) + " holds characters the program's text cannot hold");
    return *text;
}

std::string Arguments::takeStored(const char* what, const char* field)
{
    const auto text = cp1252FromUtf8(next(what));
    if (!text)
        throw RefusedText(unstorableTextMessage(field));
    return *text;
}

Path Arguments::takePath(const char* what) { return Path::fromNative(next(what)); }

bool Arguments::takeFlag(const std::string& flag)
{
    // Only words not yet taken are searched, and only the first match is erased, so a repeated
    // flag is left for expectEnd to refuse.
    const auto it = std::find(args_.begin() + std::ptrdiff_t(next_), args_.end(), flag);
    if (it == args_.end())
        return false;
    args_.erase(it);
    return true;
}

void Arguments::expectEnd() const
{
    if (next_ < args_.size())
        throw UsageError("unexpected argument '" + cp1252FromUtf8(args_[next_]).value_or("?") + "'");
}

std::int64_t wholeNumber(const std::string& text, const std::string& what, std::int64_t low, std::int64_t high)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12x". from_chars accepts no '+' or spaces, and
    // a number beyond the int64 range is an error too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw UsageError(what + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high)
                         + ", not '" + text + "'");
    return value;
}

bool yesNo(const std::string& text, const std::string& what)
{
    if (text != "yes" && text != "no")
        throw UsageError(what + " takes yes or no, not '" + text + "'");
    return text == "yes";
}

std::string memoText(const std::string& typed)
{
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // A typed backslash-n and an existing CR LF each become one CR LF, with the second
        // character skipped. A lone LF becomes CR LF, and a lone CR is kept.
        if (typed.compare(i, 2, "\\n") == 0 || typed.compare(i, 2, "\r\n") == 0) {
            text += "\r\n";
            ++i;
        } else if (typed[i] == '\n') {
            text += "\r\n";
        } else {
            text += typed[i];
        }
    }
    return text;
}

std::string escapedLineBreaks(const std::string& text)
{
    std::string shown;
    for (char c : text)
        shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return shown;
}

void printLine(const std::string& programText) { std::cout << fromCp1252(programText).toStdString() << '\n'; }

void printMessage(const std::string& programText) { std::cerr << fromCp1252(programText).toStdString() << '\n'; }


void Messages::tell(const std::string& message)
{
    printMessage(message);
    told_.push_back(message);
}

void Messages::tellSystem(const std::string& utf8)
{
    // The system's text is written as it comes, with no conversion.
    std::cerr << utf8 << '\n';
    told_.push_back(utf8);
}

bool Messages::shown(const std::string& message) const
{
    return std::find(told_.begin(), told_.end(), message) != told_.end();
}

} // namespace strakon::cli
