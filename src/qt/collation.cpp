#include "qt/collation.h"

#include "core/io/cp1252.h"
#include "qt/cp1252.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <vector>

namespace strakon {
namespace {

// A name as UTF-16 for the collator. Sorting the card list compares every name many times, so a
// name that fits is converted on the stack rather than into a new string each time.
class Utf16Name {
public:
    explicit Utf16Name(const std::string& name)
    {
        if (name.size() > buffer_.size()) {
            long_ = fromCp1252(name);
            view_ = long_;
            return;
        }
        for (std::size_t i = 0; i < name.size(); ++i)
            buffer_[i] = unicodeOfCp1252(static_cast<unsigned char>(name[i]));
        view_ = QStringView(buffer_.data(), qsizetype(name.size()));
    }
    QStringView view() const { return view_; }

private:
    std::array<char16_t, 128> buffer_;
    QString long_;
    QStringView view_;
};

} // namespace

Collation systemCollation() { return collationFor(QLocale::system()); }

Collation collationFor(const QLocale& locale)
{
    // Qt compares the C locale's names code unit by code unit, which puts "Éclair" after "zulu".
    // English has no collation rules of its own: its order is ICU's root, the language-neutral one.
    const bool noLanguage = locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage;
    auto collator = std::make_shared<QCollator>(noLanguage ? QLocale(QLocale::English) : locale);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    auto compare = [collator](const std::string& a, const std::string& b) {
        const int order = collator->compare(Utf16Name(a).view(), Utf16Name(b).view());
        // Names the locale holds equal keep a fixed order.
        return order != 0 ? order : caselessCompare(a, b);
    };
    // A long list is sorted by keys made once per name, whose order is the collator's: comparing
    // two keys costs a byte comparison, comparing two names the collator's whole work.
    auto sort = [collator](std::vector<std::string>& names) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(names.size());
        for (const std::string& name : names)
            keys.push_back(collator->sortKey(fromCp1252(name)));
        std::vector<std::size_t> order(names.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int byKey = keys[a].compare(keys[b]);
            return byKey != 0 ? byKey < 0 : caselessCompare(names[a], names[b]) < 0;
        });
        std::vector<std::string> sorted;
        sorted.reserve(names.size());
        for (const std::size_t i : order)
            sorted.push_back(std::move(names[i]));
        names = std::move(sorted);
    };
    return Collation(compare, sort);
}

} // namespace strakon
