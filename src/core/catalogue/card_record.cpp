/*
 * Converts card records between the packed 1961-byte layout and CardRecord, reads just three
 * fields for fast scans, and sorts cards into kinds. Each string is a short string taking its
 * width plus one length byte, which gives the offsets. For example, five flavor lines of 256 bytes
 * from 303 end at 1583.
 */
#include "core/catalogue/card_record.h"

namespace strakon {
namespace {

// Offsets of the packed record.
constexpr std::size_t kName = 0, kImage = 101, kInfo = 202, kFlavor = 303, kFlavorWidth = 256;
// The eight one-byte numbers fill 1583 to 1590, Attack and Mass take four bytes each, and four
// single characters start at 1599.
constexpr std::size_t kCost = 1583, kAttack = 1591, kMass = 1595, kResource = 1599;
// 1705 + 3 * 51 = 1858, where Rarity begins after the three affiliations.
constexpr std::size_t kSetName = 1603, kCardType = 1654, kAffiliation = 1705, kRarity = 1858;
constexpr std::size_t kAuthor = 1909, kUnique = 1960;

} // namespace

CardRecord CardRecord::decode(ConstByteSpan b)
{
    CardRecord r;
    r.Name = getShortString(b, kName, 100);
    r.ImageFile = getShortString(b, kImage, 100);
    r.CardInfo = getShortString(b, kInfo, 100);
    for (std::size_t i = 0; i < r.Flavor.size(); ++i)
        r.Flavor[i] = getShortString(b, kFlavor + kFlavorWidth * i, 255);
    // This order must match the numbers array in encode, or the fields would swap.
    std::uint8_t* numbers[] = {&r.Cost, &r.Assembly, &r.Logistics, &r.Munitions,
                               &r.Politics, &r.Tactics, &r.Armor, &r.Structure};
    for (std::size_t i = 0; i < 8; ++i)
        *numbers[i] = b[kCost + i];
    r.Attack = getShortString(b, kAttack, 3);
    r.Mass = getShortString(b, kMass, 3);
    r.ResourceType = getChar(b, kResource);
    r.ResourceType2 = getChar(b, kResource + 1);
    r.Speed = getChar(b, kResource + 2);
    r.ISClan = getChar(b, kResource + 3);
    r.SetName = getShortString(b, kSetName, 50);
    r.CardType = getShortString(b, kCardType, 50);
    for (std::size_t i = 0; i < r.Affiliation.size(); ++i)
        r.Affiliation[i] = getShortString(b, kAffiliation + 51 * i, 50);
    r.Rarity = getShortString(b, kRarity, 50);
    r.Author = getShortString(b, kAuthor, 50);
    r.Unique = getBool(b, kUnique);
    return r;
}

void CardIndexFields::read(ConstByteSpan b)
{
    // assign() into the existing strings reuses their storage when one object reads many records.
    Name.assign(shortStringView(b, kName, 100));
    CardInfo.assign(shortStringView(b, kInfo, 100));
    SetName.assign(shortStringView(b, kSetName, 50));
}

CardRecord::Bytes CardRecord::encode() const
{
    Bytes bytes{};
    ByteSpan b(bytes);
    putShortString(b, kName, 100, Name);
    putShortString(b, kImage, 100, ImageFile);
    putShortString(b, kInfo, 100, CardInfo);
    for (std::size_t i = 0; i < Flavor.size(); ++i)
        putShortString(b, kFlavor + kFlavorWidth * i, 255, Flavor[i]);
    const std::uint8_t numbers[] = {Cost, Assembly, Logistics, Munitions, Politics, Tactics, Armor, Structure};
    for (std::size_t i = 0; i < 8; ++i)
        b[kCost + i] = numbers[i];
    putShortString(b, kAttack, 3, Attack);
    putShortString(b, kMass, 3, Mass);
    putChar(b, kResource, ResourceType);
    putChar(b, kResource + 1, ResourceType2);
    putChar(b, kResource + 2, Speed);
    putChar(b, kResource + 3, ISClan);
    putShortString(b, kSetName, 50, SetName);
    putShortString(b, kCardType, 50, CardType);
    for (std::size_t i = 0; i < Affiliation.size(); ++i)
        putShortString(b, kAffiliation + 51 * i, 50, Affiliation[i]);
    putShortString(b, kRarity, 50, Rarity);
    putShortString(b, kAuthor, 50, Author);
    putBool(b, kUnique, Unique);
    return bytes;
}

CardKind cardKind(const CardRecord& card)
{
    const std::string& t = card.CardType;
    if (t == "Command")
        return card.CardInfo.find("Resource") != std::string::npos ? CardKind::Resource : CardKind::Command;
    if (t == "ISMech" || t == "ClanMech")
        return CardKind::BattleMech;
    if (t == "Vehicle")
        return CardKind::Vehicle;
    if (t == "Battle Armor")
        return CardKind::BattleArmor;
    if (t == "Mission")
        return CardKind::Mission;
    return CardKind::Unknown;
}

} // namespace strakon
