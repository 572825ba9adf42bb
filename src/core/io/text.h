#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace strakon {

// Lower-cases 'A'..'Z' only; every other byte stays as it is.
std::string lowerAscii(std::string_view s);

// The order of the card index, the collection blocks and the price file: names compared after
// lower-casing A-Z, byte by byte as unsigned values, a prefix first. Returns <0, 0 or >0.
int compareIndexOrder(std::string_view a, std::string_view b);

int caselessCompare(const std::string& a, const std::string& b);

// How a sorted list shows its names. The windows and the command line pass the system's own
// case-insensitive comparison; the default folds A-Z and compares bytes.
class Collation {
public:
    using Compare = std::function<int(const std::string&, const std::string&)>;
    // Sorts names into the comparison's order, keeping names it holds equal in their order.
    using Sort = std::function<void(std::vector<std::string>&)>;

    Collation(int (*compare)(const std::string&, const std::string&) = caselessCompare) : compare_(compare) {}
    // `sort` gives the order of `compare` at less cost, as the system's collation does with a key
    // made once per name.
    Collation(Compare compare, Sort sort) : compare_(std::move(compare)), sort_(std::move(sort)) {}

    // <0, 0 or >0.
    int operator()(const std::string& a, const std::string& b) const { return compare_(a, b); }
    void sort(std::vector<std::string>& names) const;

private:
    Compare compare_;
    Sort sort_;
};

bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace strakon
