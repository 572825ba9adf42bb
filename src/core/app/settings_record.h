#pragma once

#include "core/io/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace strakon {

// Font of one text kind of the main window: name, colour 0x00BBGGRR, style bits
// (1 bold, 2 italic, 4 underline, 8 strike-out) and size in points.
struct TextKindFont {
    std::string name;
    std::uint32_t color = 0;
    std::uint8_t style = 0;
    std::int32_t size = 10;
    bool operator==(const TextKindFont&) const = default;
};

// The preferences, the only record of "settings.mbs".
struct SettingsRecord {
    static constexpr std::size_t kSize = 2004;
    static constexpr std::size_t kOldSize = 1996; // the layout before the deck options
    static constexpr int kInstalledSlots = 19;
    using Bytes = std::array<std::uint8_t, kSize>;

    std::string Wallpaper; // string[255], relative to the program folder
    TextKindFont Form, Standard, Command, Mech, Mission;
    std::uint32_t MissionBackColor = 0xFFFFFF;
    std::uint32_t MechBackColor = 0xFFFFFF;
    std::uint32_t CommandBackColor = 0xFFFFFF;
    std::uint32_t StandardBackColor = 0xFFFFFF;
    std::array<std::string, kInstalledSlots> InstalledSets; // string[70] each
    std::string SettingsVersion;                            // string[70]
    bool AlphOrder = true;
    bool DCIRules = true;
    bool AllowBanned = false;
    bool AllowUnique = false;
    char DeckOrder = 'A'; // 'A' alphabetical, 'T' by type, 'M' manual
    std::uint8_t MaxDeck = 60;
    std::uint8_t DupMax = 6;
    std::uint8_t VehicleMax = 10;

    static SettingsRecord defaults();
    // Values outside their ranges (a damaged or hand-edited file) are brought into them.
    static SettingsRecord decode(ConstByteSpan bytes);
    // The older 1996-byte record: its options take their defaults.
    static SettingsRecord decodeOld(ConstByteSpan bytes);
    Bytes encode() const;

    bool operator==(const SettingsRecord&) const = default;
};

inline constexpr const char* kSettingsVersion = "v2.00e";

// The ranges of the values, as the Preferences dialog lets them be chosen.
struct LimitRange {
    int low, high;
};
inline constexpr LimitRange kMaxDeckRange{60, 120};
inline constexpr LimitRange kDupMaxRange{3, 15};
inline constexpr LimitRange kVehicleMaxRange{3, 30};
inline constexpr LimitRange kFontSizeRange{4, 96};

} // namespace strakon
