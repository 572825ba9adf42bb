#include "core/io/text.h"

#include <algorithm>
#include <cstring>

namespace strakon {
namespace {

unsigned char lowerByte(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

} // namespace

std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = char(lowerByte(static_cast<unsigned char>(c)));
    return out;
}

int compareIndexOrder(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    std::size_t i = 0;
    // Names in order share long beginnings, and equal bytes need no lower-casing: they are passed
    // eight at a time.
    while (i + 8 <= n && std::memcmp(a.data() + i, b.data() + i, 8) == 0)
        i += 8;
    for (; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const unsigned char x = lowerByte(static_cast<unsigned char>(a[i]));
        const unsigned char y = lowerByte(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int caselessCompare(const std::string& a, const std::string& b)
{
    const int folded = compareIndexOrder(a, b);
    return folded != 0 ? folded : a.compare(b);
}

void Collation::sort(std::vector<std::string>& names) const
{
    const auto less = [this](const std::string& a, const std::string& b) { return compare_(a, b) < 0; };
    // Names often come in order already (the index's order is the collation's for most names):
    // finding that out costs a comparison per name, where sorting costs many, or a key per name.
    if (std::is_sorted(names.begin(), names.end(), less))
        return;
    if (sort_) {
        sort_(names);
        return;
    }
    std::stable_sort(names.begin(), names.end(), less);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) { return compareIndexOrder(a, b) == 0; }

} // namespace strakon
