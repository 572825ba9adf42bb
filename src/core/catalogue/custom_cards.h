#pragma once

#include "core/catalogue/card_record.h"
#include "core/io/path.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace strakon {

// A number field whose text is not a whole number: "'%s' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
};

// The text of a whole number as one byte: only the low eight bits are kept ("300" is 44, "-1"
// is 255). Anything else throws ConversionError.
std::uint8_t byteOfWholeNumber(const std::string& text);

// What the editor's controls hold, as typed. Codes are the stored characters (' ' for "N/A" or
// no choice); `type` is the stored card type.
struct CustomCardFields {
    std::string name, image, info, author;
    std::string cost = "0", assembly = "0", logistics = "0", munitions = "0", politics = "0", tactics = "0";
    std::string armor = "0", structure = "0";
    std::string attack = "0";
    std::string mass;
    std::array<std::string, 5> flavor;
    char resource1 = ' ', resource2 = ' ', speed = ' ', clanIs = ' ';
    std::string type = "Command";
    std::array<std::string, 3> affiliation;
    bool unique = false;

    bool operator==(const CustomCardFields&) const = default;
};

// The editor's choices: the item shown and what the card stores.
struct CodeChoice {
    const char* caption;
    char code;
};
inline constexpr CodeChoice kResourceChoices[] = {{"Assembly", 'A'}, {"Logistics", 'L'}, {"Munitions", 'M'},
                                                  {"Politics", 'P'}, {"Tactics", 'T'},   {"N/A", ' '}};
inline constexpr CodeChoice kSpeedChoices[] = {{"Fast", 'F'}, {"Medium", 'M'}, {"Slow", 'S'}, {"N/A", ' '}};
inline constexpr CodeChoice kClanIsChoices[] = {{"Clan", 'C'}, {"Inner Sphere", 'I'}}; // none: ' '
struct TypeChoice {
    const char* caption;
    const char* stored;
};
inline constexpr TypeChoice kCardTypeChoices[] = {{"Command", "Command"}, {"IS Mech", "ISMech"},
                                                  {"Clan Mech", "ClanMech"}, {"Mission", "Mission"},
                                                  {"Vehicle", "Vehicle"}, {"Battle Armor", "Battle Armor"}};
// The factions a card can name ("" is no choice).
inline constexpr const char* kCardAffiliations[] = {
    "Clan Ghost Bear", "Clan Jade Falcon", "Clan Smoke Jaguar", "Clan Steel Viper", "Clan Wolf",
    "House Davion",    "House Kurita",     "House Liao",        "House Marik",      "House Steiner",
    "Rasalhague",      "St. Ives Compact", "ComStar",
};

// The controls after "Clear Stats": as a fresh form, but with an empty attack.
CustomCardFields clearedFields();

// The card the controls describe, written over `card`: each field the editor has a control for
// comes from the controls, cut to what it keeps; the others (the set, the rarity) stay as `card`
// has them. Throws ConversionError for the first number field that is not a whole number.
CardRecord cardFromFields(const CustomCardFields& fields, CardRecord card);
// A new card of the editor: of the set "Custom", without rarity.
CardRecord newCustomCard(const CustomCardFields& fields);
CustomCardFields fieldsOfCard(const CardRecord& card);

// Browsing a card file of `count` records from `current` (-1: nothing shown, stays -1).
int nextRecord(int current, int count);     // "Up1": after the last, the first
int previousRecord(int current, int count); // "Down1": before the first, the last
int tenForward(int current, int count);     // "Up10": ten on while inside the file, else the first
int tenBack(int current, int count);        // "Down10": ten back while not below 0, else the last

// A custom card file: card records in index name order, without header.
class CustomCardFile {
public:
    explicit CustomCardFile(Path path) : path_(std::move(path)) {}
    const Path& path() const { return path_; }

    // Creates the file empty when it is not there.
    void ensureExists() const;
    int count() const;
    CardRecord read(int recordNo) const;

    // Inserts before the first card whose name sorts after the new one (equal names stay before);
    // the file is rewritten whole. Returns the new card's record number.
    int add(const CardRecord& card) const;
    // Replaces record `recordNo`; a card whose new name sorts elsewhere moves to its sorted place
    // (after the cards of an equal name), so the file stays in order. Returns its record number.
    int modify(int recordNo, const CardRecord& card) const;
    // Removes record `recordNo`, rewriting the file whole.
    void remove(int recordNo) const;

private:
    Path path_;
};

} // namespace strakon
