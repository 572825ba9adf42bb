#pragma once

namespace strakon {

// The affiliations a deck can take, in the order of the deck's affiliation choice: the three
// generic ones, then the factions.
inline constexpr const char* kDeckAffiliations[] = {
    "All (Generic)",    "Clan (Generic)", "Inner Sphere (Generic)", "Clan Ghost Bear", "Clan Jade Falcon",
    "Clan Smoke Jaguar", "Clan Steel Viper", "Clan Wolf",            "House Davion",    "House Kurita",
    "House Liao",       "House Marik",    "House Steiner",          "Rasalhague",      "St. Ives Compact",
    "ComStar",
};

} // namespace strakon
