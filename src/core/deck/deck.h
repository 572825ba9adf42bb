#pragma once

#include "core/io/path.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace strakon {

// The nineteen statistics counters, in the order the deck file stores them.
enum Counter {
    CommandQty, ResourceQty, AssemblyQty, LogisticsQty, MunitionsQty, PoliticsQty, TacticsQty,
    MechQty, FastQty, MediumQty, SlowQty, MissionQty, VehicleQty, VFastQty, VMediumQty, VSlowQty,
    BAQty, TotalQty, UniqueQty,
    kCounterCount
};
inline constexpr const char* kCounterNames[kCounterCount] = {
    "CommandQty", "ResourceQty", "AssemblyQty", "LogisticsQty", "MunitionsQty", "PoliticsQty", "TacticsQty",
    "MechQty", "FastQty", "MediumQty", "SlowQty", "MissionQty", "VehicleQty", "VFastQty", "VMediumQty", "VSlowQty",
    "BAQty", "TotalQty", "UniqueQty",
};

// The five per-type name lists, in the order the deck file stores them.
enum TypeList { CommandCards, MechCards, MissionCards, VehicleCards, BattleArmorCards, kTypeListCount };

// The type groups of a deck ordered by type, in their order.
inline constexpr int kTypeGroupCount = 6;
// The group of a card type: Command, ISMech, ClanMech, Vehicle, Battle Armor, Mission; -1 for any other.
int typeGroupOf(const std::string& cardType);

inline constexpr const char* kCurrentDeckVersion = "v2.00e";
inline constexpr std::size_t kDeckNameMax = 30;

// The one deck the program edits: its header, entries, per-type lists, counters and file state.
struct Deck {
    int affiliation = -1; // index into kDeckAffiliations; -1 none
    std::string name;     // at most kDeckNameMax characters
    std::string author;
    std::string strategies; // lines separated by CR LF
    std::string misc;
    std::vector<std::string> entries; // "N - name", in display order
    std::array<std::vector<std::string>, kTypeListCount> typeLists; // each sorted ignoring case
    std::array<std::string, kCounterCount> counters;                 // decimal text
    std::array<std::int32_t, kTypeGroupCount> groupEnds{};           // insertion ends of the type groups

    bool modified = false;
    bool hasFileName = false;
    Path fileName;
    std::string fileVersion;

    Deck() { counters.fill("0"); }

    // Counters are text; one that is not a number counts as 0 in arithmetic.
    std::int64_t counter(Counter c) const;
    void addToCounter(Counter c, std::int64_t delta);
    std::int64_t totalCopies() const; // of the entries, by their full counts

    // Empties the deck as New does (header, lists, counters, entries, group ends); the file state
    // and the modified flag are left to the caller.
    void clearContents();

    int indexOfName(const std::string& cardName) const; // the entry of a card, -1 when none
};

// The order of the per-type lists: ascending, ignoring letter case.
bool typeListBefore(const std::string& a, const std::string& b);

// Entry texts: the number of copies, " - ", the card name.
std::string makeEntry(std::int64_t count, const std::string& cardName);
// The card name of an entry: what follows the count and " - "; for a text of another shape, the
// text from its first ASCII letter on.
std::string entryName(const std::string& entry);
// The whole number before the first blank (0 when there is none).
std::int64_t entryCount(const std::string& entry);
// The first two characters, right-trimmed, as a number: what adding and removing read.
std::int64_t entryCountShort(const std::string& entry);
std::string incrementEntry(const std::string& entry);
std::string decrementEntry(const std::string& entry);

// The five Support cards, exempt from the duplicate limit.
bool isSupportCard(const std::string& cardName);

} // namespace strakon
