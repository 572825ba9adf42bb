#include "qt/collation.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace strakon {
namespace {

std::vector<std::string> sorted(std::vector<std::string> names, const Collation& collation)
{
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return collation(a, b) < 0; });
    return names;
}

// Names in cp1252: "\xC9" is É, "\xE9" is é.
TEST(Collation, AccentedNamesSitBesideTheirPlainFormsUnderEveryLocale)
{
    const std::vector<std::string> names = {"zulu", "\xC9" "clair", "eagle", "Fox", "apple", "Banner"};
    const std::vector<std::string> expected = {"apple", "Banner", "eagle", "\xC9" "clair", "Fox", "zulu"};
    for (const char* name : {"C", "C.UTF-8", "POSIX", "en_US", "de_DE", "fr_FR"})
        EXPECT_EQ(sorted(names, collationFor(QLocale(name))), expected) << name;
}

TEST(Collation, LetterCaseDoesNotOrderButNamesStillDiffer)
{
    for (const char* name : {"C", "C.UTF-8", "en_US"}) {
        const Collation collation = collationFor(QLocale(name));
        EXPECT_LT(collation("apple", "BANANA"), 0) << name;
        EXPECT_GT(collation("Zeus", "atlas"), 0) << name;
        // Names equal but for their case keep a fixed order, so that a sorted list is stable.
        EXPECT_NE(collation("Atlas", "atlas"), 0) << name;
        EXPECT_EQ(collation("Atlas", "atlas"), -collation("atlas", "Atlas")) << name;
        EXPECT_EQ(collation("\xE9" "clair", "\xE9" "clair"), 0) << name;
    }
}

} // namespace
} // namespace strakon
