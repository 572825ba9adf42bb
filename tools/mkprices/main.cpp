// mkprices: turns a readable price list into the price file.
//   mkprices INPUT.txt OUTPUT.prc
// Each line is "Card Name = price" (the last "=" separates them; the price in the currency unit,
// with "." as the decimal point). Lines starting with "#" and blank lines are skipped. The records
// are written sorted by lower-cased name, the order the program searches them in.

#include "core/display/price_file.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Longest card name accepted, counted in bytes after trimming; a name of 101 characters fails.
constexpr std::size_t kNameMax = 100;

// Raised for a bad line; readPrices catches it to add the line number, and main reports it and
// exits with 1.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strips spaces, tabs and carriage returns from both ends, so " \tFoo \r" gives "Foo", and a line
// of only these gives an empty string.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

strakon::PriceRecord parseLine(const std::string& line)
{
    // Splitting at the last "=" lets a name contain "=": "A = B = 3.5" gives the name "A = B" and
    // the price "3.5".
    const auto equals = line.rfind('=');
    if (equals == std::string::npos)
        throw LineError("expected \"Card Name = price\"");
    strakon::PriceRecord record;
    record.Name = trimmed(line.substr(0, equals));
    const std::string price = trimmed(line.substr(equals + 1));
    if (record.Name.empty())
        throw LineError("no card name");
    if (record.Name.size() > kNameMax)
        throw LineError("card name longer than 100 characters");
    // The whole price text must be consumed, so "3.5 USD" stops short of the end and is refused.
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), record.MedianPrice);
    if (price.empty() || error != std::errc() || end != price.data() + price.size())
        throw LineError("price \"" + price + "\" is not a number");
    // from_chars accepts "inf" and "nan", so this check refuses them, along with negative amounts.
    if (!std::isfinite(record.MedianPrice) || record.MedianPrice < 0)
        throw LineError("price \"" + price + "\" is not an amount");
    // The encoding runs only to see whether the amount fits; its result is dropped, and a
    // range_error means the amount is too large.
    try {
        strakon::encodeReal48(record.MedianPrice);
    } catch (const std::range_error&) {
        throw LineError("price \"" + price + "\" is too large");
    }
    return record;
}

std::vector<strakon::PriceRecord> readPrices(std::istream& in)
{
    std::vector<strakon::PriceRecord> records;
    std::string line;
    // number counts every line read, blank and comment lines included, so messages point at the
    // right line of the file.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#')
            continue;
        try {
            records.push_back(parseLine(text));
        } catch (const LineError& e) {
            throw LineError("line " + std::to_string(number) + ": " + e.what());
        }
    }
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return strakon::compareIndexOrder(a.Name, b.Name) < 0;
    });
    // After the stable sort, names that compareIndexOrder calls equal sit side by side, so
    // adjacent_find catches any name priced twice.
    const auto twin = std::adjacent_find(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return strakon::compareIndexOrder(a.Name, b.Name) == 0;
    });
    if (twin != records.end())
        throw LineError("\"" + twin->Name + "\" is priced twice");
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit codes: 2 for usage, 3 when a file cannot be opened or written, and 1 for bad content.
    if (argc != 3) {
        std::cerr << "usage: mkprices INPUT.txt OUTPUT.prc\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 3;
    }
    std::vector<strakon::PriceRecord> records;
    try {
        records = readPrices(in);
    } catch (const LineError& e) {
        std::cerr << argv[1] << ": " << e.what() << "\n";
        return 1;
    }
    try {
        strakon::RecordFile out(strakon::Path::fromNative(argv[2]), strakon::PriceRecord::kSize, strakon::RecordFile::Mode::Create);
        strakon::RecordAppender appender(out);
        for (const strakon::PriceRecord& r : records)
            appender.add(r.encode());
        appender.flush();
        out.close();
    } catch (const strakon::FileError& e) {
        std::cerr << argv[2] << ": " << e.what() << "\n";
        // Deletes the partly written output, so a failed write leaves no price file behind.
        strakon::deleteFile(strakon::Path::fromNative(argv[2]));
        return 3;
    }
    return 0;
}
