#pragma once

// A file system path: the system's own bytes (UTF-8 here), handed to the file system unchanged.
// The program's text is single-byte (cp1252); a path meets it only where a record stores a path or
// a name becomes a file's name, through fromText and toText. Keeping the two apart as types lets
// the compiler find every place where they meet.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace strakon {

class Path {
public:
    Path() = default;
    // A name written in the program's code ("cards.mbd"): plain ASCII, the same as path and text.
    template <std::size_t N>
    Path(const char (&name)[N]) : bytes_(name)
    {
    }

    // A path as the system gives it: command line, file dialog, folder listing.
    static Path fromNative(std::string bytes);
    // A name or path held in the program's text (a user's name, a set file, a stored path).
    static Path fromText(std::string_view text);

    const std::string& native() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    bool empty() const { return bytes_.empty(); }

    // The program's text for the path; nothing when a character does not fit the code page.
    std::optional<std::string> toText() const;

    // `name` inside this folder.
    Path operator/(const Path& name) const;
    // The name with `suffix` appended ("deck.dkf" + ".bak").
    template <std::size_t N>
    Path operator+(const char (&suffix)[N]) const
    {
        return fromNative(bytes_ + suffix);
    }
    // The folder part, without its trailing separator ("" for a bare name, "/" at the root).
    Path folder() const;
    Path fileName() const;
    // Whether the name ends with the ASCII `suffix`, letter case ignored (".set" matches ".SET").
    bool endsWithIgnoringCase(std::string_view suffix) const;

    bool operator==(const Path& other) const { return bytes_ == other.bytes_; }
    bool operator<(const Path& other) const { return bytes_ < other.bytes_; }

private:
    std::string bytes_;
};

// Two file names compared as the system of the program's files compares them: letter case folded
// for every character the program's text can hold; names equal so are then ordered by their
// bytes. <0, 0 or >0.
int compareFileNames(const Path& a, const Path& b);
// Whether two file names name one file on that system: equal but for letter case.
bool sameFileName(const Path& a, const Path& b);
// A file name with its letter case folded: two names are the same file name when these are equal.
std::string foldedFileName(const Path& name);

} // namespace strakon
