/*
 * Converts the settings record to and from two byte layouts: the current 2004 bytes and the older
 * 1996, which ends where the option bytes begin. decodeCommon reads the shared part on top of
 * defaults(), so decodeOld leaves the options at their defaults, and decode then reads the eight
 * option bytes at 1996. Font names are stored in one kind order, and colours, styles and sizes in
 * the reverse; both directions use eachNameKind and eachValueKind for this. Decoding masks and
 * clamps values into range, while encode writes the members as they are.
 */
#include "core/app/settings_record.h"

#include <algorithm>

namespace strakon {
namespace {

// Five 51-byte name slots starting at 256 end at byte 511, just before the colours at 512.
constexpr std::size_t kFontNames = 256; // Form, Standard, Command, Mech, Mission; 51 bytes each
// The blocks run as follows: five colours at 512–531, four back colours at 532–547, five style
// bytes at 548–552 and five sizes at 556–575. The 19 installed-set slots of 71 bytes start at 576
// and end at 1925, where the version starts. The version's 71 bytes end at 1996, where the options
// start.
constexpr std::size_t kFontColors = 512; // Mission, Mech, Command, Standard, Form
constexpr std::size_t kBackColors = 532; // Mission, Mech, Command, Standard
constexpr std::size_t kStyles = 548;     // Mission, Mech, Command, Standard, Form
constexpr std::size_t kSizes = 556;      // Mission, Mech, Command, Standard, Form
constexpr std::size_t kInstalled = 576, kVersion = 1925, kOptions = 1996;

// The kinds in the order of the name block, and in the order of the colour, style and size blocks.
template <class R, class F> void eachNameKind(R& r, F f)
{
    // Form is slot 0 here but slot 4 in the value blocks.
    f(0, r.Form); f(1, r.Standard); f(2, r.Command); f(3, r.Mech); f(4, r.Mission);
}
template <class R, class F> void eachValueKind(R& r, F f)
{
    f(0, r.Mission); f(1, r.Mech); f(2, r.Command); f(3, r.Standard); f(4, r.Form);
}

template <class R> auto backColors(R& r)
{
    // Only four kinds, because Form has no background colour.
    return std::array{&r.MissionBackColor, &r.MechBackColor, &r.CommandBackColor, &r.StandardBackColor};
}

constexpr std::uint32_t kColorBits = 0xFFFFFF;
constexpr std::uint8_t kStyleBits = 0x0F; // bold, italic, underline, strike-out

void clampFont(TextKindFont& k)
{
    k.color &= kColorBits;
    k.style &= kStyleBits;
    // A size of 200 becomes 96, and 0 becomes 4.
    k.size = std::clamp(k.size, kFontSizeRange.low, kFontSizeRange.high);
}

std::uint8_t clampedByte(std::uint8_t value, LimitRange range)
{
    // The comparison is done in int, so the result always fits a byte. For example, a MaxDeck byte
    // of 200 becomes 120 and 0 becomes 60.
    return std::uint8_t(std::clamp<int>(value, range.low, range.high));
}

// Everything but the option bytes: shared by both layouts.
SettingsRecord decodeCommon(ConstByteSpan b)
{
    // Starting from defaults gives the old layout its default options and font names for any slot
    // left unread.
    SettingsRecord r = SettingsRecord::defaults();
    r.Wallpaper = getShortString(b, 0, 255);
    eachNameKind(r, [&](std::size_t i, TextKindFont& k) { k.name = getShortString(b, kFontNames + 51 * i, 50); });
    eachValueKind(r, [&](std::size_t i, TextKindFont& k) {
        k.color = getU32(b, kFontColors + 4 * i);
        k.style = b[kStyles + i];
        k.size = getI32(b, kSizes + 4 * i);
        clampFont(k);
    });
    auto backs = backColors(r);
    for (std::size_t i = 0; i < backs.size(); ++i)
        *backs[i] = getU32(b, kBackColors + 4 * i) & kColorBits;
    for (std::size_t i = 0; i < r.InstalledSets.size(); ++i)
        r.InstalledSets[i] = getShortString(b, kInstalled + 71 * i, 70);
    // The version is read as stored, and readSettingsFile re-stamps it when it differs.
    r.SettingsVersion = getShortString(b, kVersion, 70);
    return r;
}

} // namespace

SettingsRecord SettingsRecord::defaults()
{
    SettingsRecord r;
    for (TextKindFont* k : {&r.Form, &r.Standard, &r.Command, &r.Mech, &r.Mission})
        k->name = "Times New Roman";
    r.Form.style = 1;
    r.Form.size = 9;
    r.SettingsVersion = kSettingsVersion;
    return r;
}

SettingsRecord SettingsRecord::decodeOld(ConstByteSpan b) { return decodeCommon(b); }

SettingsRecord SettingsRecord::decode(ConstByteSpan b)
{
    SettingsRecord r = decodeCommon(b);
    r.AlphOrder = getBool(b, kOptions);
    r.DCIRules = getBool(b, kOptions + 1);
    r.AllowBanned = getBool(b, kOptions + 2);
    r.AllowUnique = getBool(b, kOptions + 3);
    r.DeckOrder = getChar(b, kOptions + 4);
    // Any other character falls back to alphabetical order.
    if (r.DeckOrder != 'A' && r.DeckOrder != 'T' && r.DeckOrder != 'M')
        r.DeckOrder = 'A';
    r.MaxDeck = clampedByte(b[kOptions + 5], kMaxDeckRange);
    r.DupMax = clampedByte(b[kOptions + 6], kDupMaxRange);
    r.VehicleMax = clampedByte(b[kOptions + 7], kVehicleMaxRange);
    return r;
}

SettingsRecord::Bytes SettingsRecord::encode() const
{
    // Zero-filled, so the unused gaps (553–555 and the unused string tails) always encode as zero.
    Bytes bytes{};
    ByteSpan b(bytes);
    putShortString(b, 0, 255, Wallpaper);
    eachNameKind(*this, [&](std::size_t i, const TextKindFont& k) { putShortString(b, kFontNames + 51 * i, 50, k.name); });
    eachValueKind(*this, [&](std::size_t i, const TextKindFont& k) {
        putU32(b, kFontColors + 4 * i, k.color);
        // Nothing is masked or clamped here, so out-of-range members are written as they are.
        b[kStyles + i] = k.style;
        putI32(b, kSizes + 4 * i, k.size);
    });
    auto backs = backColors(*this);
    for (std::size_t i = 0; i < backs.size(); ++i)
        putU32(b, kBackColors + 4 * i, *backs[i]);
    for (std::size_t i = 0; i < InstalledSets.size(); ++i)
        putShortString(b, kInstalled + 71 * i, 70, InstalledSets[i]);
    putShortString(b, kVersion, 70, SettingsVersion);
    putBool(b, kOptions, AlphOrder);
    putBool(b, kOptions + 1, DCIRules);
    putBool(b, kOptions + 2, AllowBanned);
    putBool(b, kOptions + 3, AllowUnique);
    putChar(b, kOptions + 4, DeckOrder);
    b[kOptions + 5] = MaxDeck;
    b[kOptions + 6] = DupMax;
    b[kOptions + 7] = VehicleMax;
    return bytes;
}

} // namespace strakon
