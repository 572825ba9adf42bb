#include "qt/collation.h"

#include "qt/cp1252.h"

#include <QCollator>
#include <QLocale>
#include <memory>

namespace strakon {

Collation systemCollation()
{
    auto collator = std::make_shared<QCollator>(QLocale::system());
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator](const std::string& a, const std::string& b) {
        const int order = collator->compare(fromCp1252(a), fromCp1252(b));
        // Names the locale holds equal keep a fixed order.
        return order != 0 ? order : caselessCompare(a, b);
    };
}

} // namespace strakon
