#pragma once

#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace strakon {

// The full data of one card: the record of the set files and of the custom card files.
struct CardRecord {
    static constexpr std::size_t kSize = 1961;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::string Name;      // string[100]
    std::string ImageFile; // string[100]
    std::string CardInfo;  // string[100], the keyword line
    std::array<std::string, 5> Flavor; // string[255] each
    std::uint8_t Cost = 0;
    std::uint8_t Assembly = 0;
    std::uint8_t Logistics = 0;
    std::uint8_t Munitions = 0;
    std::uint8_t Politics = 0;
    std::uint8_t Tactics = 0;
    std::uint8_t Armor = 0;
    std::uint8_t Structure = 0;
    std::string Attack; // string[3]
    std::string Mass;   // string[3]
    char ResourceType = ' ';
    char ResourceType2 = ' ';
    char Speed = ' ';
    char ISClan = ' ';
    std::string SetName;  // string[50]
    std::string CardType; // string[50]
    std::array<std::string, 3> Affiliation; // string[50] each
    std::string Rarity; // string[50]
    std::string Author; // string[50]
    bool Unique = false;

    static CardRecord decode(ConstByteSpan bytes);
    Bytes encode() const;

    bool operator==(const CardRecord&) const = default;
};

// What places a card in the index (its name and set) and tells a set file's version header apart,
// read without the rest of its record.
struct CardIndexFields {
    std::string Name;
    std::string CardInfo;
    std::string SetName;

    // Reads the fields of a card record, into the strings they had (a scan reads many).
    void read(ConstByteSpan bytes);
};

// The first record of a set file may carry the set's version instead of a card.
inline constexpr const char* kSetVersionInfo = "Set version number";
inline bool isSetVersionHeader(const CardRecord& r) { return r.CardInfo == kSetVersionInfo; }
inline bool isSetVersionHeader(const CardIndexFields& r) { return r.CardInfo == kSetVersionInfo; }

enum class CardKind { Command, Resource, BattleMech, Vehicle, BattleArmor, Mission, Unknown };
CardKind cardKind(const CardRecord& card);

} // namespace strakon
