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

// The sort by keys gives exactly the order the comparison gives, for every locale: accents,
// letter case, digits, punctuation, empty names and names equal but for their case (cp1252:
// "\xC5" Å, "\xE5" å, "\xD6" Ö, "\xF6" ö, "\xFC" ü, "\xDF" ß, "\xE6" æ, "\xC6" Æ).
TEST(Collation, SortingByKeysKeepsTheComparisonsOrder)
{
    const std::vector<std::string> names = {
        "zulu", "\xC9" "clair", "eclair", "Eclair", "ECLAIR", "\xE9" "clair", "eagle", "Fox", "fox", "apple",
        "Banner", "banner", "10th Lyran Guards", "1st Somerset Strikers", "2nd Sword of Light", "100 Days",
        "'Lucky' Sven Harkin", "Lucky", "Man O' War", "Man-O-War", "ManOWar", "\xC5" "ngstr\xF6m", "Angstrom",
        "\xE5" "ngstr\xF6m", "\xD6" "sterreich", "Osterreich", "\xFC" "ber", "Uber", "Stra\xDF" "e", "Strasse",
        "\xE6" "ther", "\xC6" "ther", "Aether", "", " ", "Zeus", "zeus", "ZEUS", "Zeus 2", "Zeus 10", "Atlas AS7-D",
        "Atlas AS7-K", "atlas as7-d"};
    for (const char* name : {"C", "C.UTF-8", "POSIX", "en_US", "de_DE", "fr_FR", "sv_SE", "da_DK", "tr_TR", "ja_JP"}) {
        const Collation collation = collationFor(QLocale(name));
        std::vector<std::string> byKeys = names;
        collation.sort(byKeys);
        std::vector<std::string> byComparison = names;
        std::stable_sort(byComparison.begin(), byComparison.end(),
                         [&](const std::string& a, const std::string& b) { return collation(a, b) < 0; });
        EXPECT_EQ(byKeys, byComparison) << name;
    }
}

} // namespace
} // namespace strakon
