/*
 * Path keeps the system's bytes untouched, and the program's cp1252 text meets it only through
 * fromText and toText. Joining and splitting work on '/' bytes. File names are compared
 * case-folded through foldCp1252, with the exact bytes breaking ties, so two different names never
 * compare equal.
 */
#include "core/io/path.h"

#include "core/io/cp1252.h"

namespace strakon {
Path Path::fromNative(std::string bytes)
{
    Path p;
    p.bytes_ = std::move(bytes);
    return p;
}

Path Path::fromText(std::string_view text) { return fromNative(utf8FromCp1252(text)); }

std::optional<std::string> Path::toText() const { return cp1252FromUtf8(bytes_); }

Path Path::operator/(const Path& name) const
{
    // An empty folder adds nothing, so "" / "a.set" is "a.set", not "/a.set".
    if (bytes_.empty())
        return name;
    return fromNative(bytes_.back() == '/' ? bytes_ + name.bytes_ : bytes_ + "/" + name.bytes_);
}

Path Path::folder() const
{
    const auto slash = bytes_.find_last_of('/');
    if (slash == std::string::npos)
        return Path();
    // A slash at index 0 keeps the root: "/x" gives "/", not "".
    return fromNative(bytes_.substr(0, slash == 0 ? 1 : slash));
}

// With no slash, npos + 1 wraps to 0, so the whole path is the name.
Path Path::fileName() const { return fromNative(bytes_.substr(bytes_.find_last_of('/') + 1)); }

bool Path::endsWithIgnoringCase(std::string_view suffix) const
{
    if (bytes_.size() < suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (foldCp1252(static_cast<unsigned char>(bytes_[bytes_.size() - suffix.size() + i]))
            != foldCp1252(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

std::string foldedFileName(const Path& name)
{
    // In the program's text where it can be held, else its bytes.
    std::string folded = cp1252FromUtf8(name.native()).value_or(name.native());
    for (char& c : folded)
        c = char(foldCp1252(static_cast<unsigned char>(c)));
    return folded;
}

bool sameFileName(const Path& a, const Path& b) { return foldedFileName(a) == foldedFileName(b); }

int compareFileNames(const Path& a, const Path& b)
{
    // Names that fold alike, such as "A.SET" and "a.set", fall through to a byte comparison, where
    // 'A' sorts before 'a'.
    const int folded = foldedFileName(a).compare(foldedFileName(b));
    if (folded != 0)
        return folded < 0 ? -1 : 1;
    const int exact = a.native().compare(b.native());
    return (exact > 0) - (exact < 0);
}

} // namespace strakon
