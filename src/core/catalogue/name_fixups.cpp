/*
 * Renames cards in users' collection files when a set installation writes index entries whose
 * names changed from an older spelling. The constructor keeps the rows of kFixups that match the
 * set file being installed and the previous database version. applies() and apply() then match an
 * entry by its new name to the first such row. apply() reaches each user's file through
 * forEachBlock, which hands over the set's block, plus the "Unlimited" block for a "Limited" card,
 * to either a binary-search rename or an exact linear walk.
 */
#include "core/catalogue/name_fixups.h"

#include "core/collection/user_set_file.h"
#include "core/io/text.h"

#include <functional>

namespace strakon {
namespace {

constexpr const char* kLrts = "Long Range Targeting System";
constexpr const char* kLrtsHyphen = "Long-Range Targeting System";

} // namespace

struct FixupRow {
    const char* newName;
    const char* setFile;
    // Tested as text against the version of the index being replaced.
    bool (*versionHolds)(const std::string& previous);
    const char* oldName; // nullptr: the two-step rename of the first row
};

namespace {

bool anyVersion(const std::string&) { return true; }
// Plain string comparison: "2.00b" and "2.00c" hold, "2.00d" does not.
bool from200aTo200d(const std::string& v) { return v >= "2.00a" && v < "2.00d"; }
bool is190a(const std::string& v) { return v == "1.90a"; }

// The two "Long Range Targeting System" rows have disjoint version tests ("1.90a" sorts below
// "2.00a"), so an installation picks at most one of them.
const FixupRow kFixups[] = {
    {kLrts, "Limited.set", from200aTo200d, nullptr},
    {kLrts, "Limited.set", is190a, kLrtsHyphen},
    {"Blood of Kerensky", "Counterstrike.set", anyVersion, "Blood of Keresnky"},
    {"Exterminator EXT-4D", "Commander's Edition.set", anyVersion, "Exterminator"},
    {"Covert Elemental Point", "Arsenal.set", anyVersion, "Covert Elemental Armor"},
    {"Nobori-nin C Huntsman", "Arsenal.set", anyVersion, "Nobori-nin C"},
    {"Dervish DV-6M", "Limited.set", anyVersion, "Dervis DV-6M"},
    {"Dervish DV-7D", "Limited.set", anyVersion, "Dervis DV-7D"},
    {"Koshi Prime Mist Lynx", "Limited.set", anyVersion, "Koshi Prime MistLynx"},
    {"Man O' War C Gargoyle", "Limited.set", anyVersion, "Man O' War C gargoyle"},
};

// Runs `renameIn` on the block of the entry's reference set, and on the "Unlimited" block too
// for a "Limited" card, in every user's collection.
void forEachBlock(const FixupContext& context, const CardIndexEntry& entry,
                  const std::function<void(UserSetFile&, const UserSetBlock&)>& renameIn)
{
    std::vector<std::string> sets{entry.Sets[0]};
    if (entry.Sets[0] == "Limited")
        sets.push_back("Unlimited");
    for (const std::string& user : context.users) {
        // Opened for writing; each rename is written back to the file as soon as it is made.
        UserSetFile file(context.folders, user, RecordFile::Mode::ReadWrite);
        for (const std::string& set : sets)
            if (auto block = file.findBlock(set, UserSetFile::Match::SetNameAndDelineator))
                renameIn(file, *block);
    }
}

} // namespace

void renameInCollections(const FixupContext& context, const CardIndexEntry& entry, const std::string& oldName)
{
    forEachBlock(context, entry, [&](UserSetFile& file, const UserSetBlock& block) {
        const auto m = file.findCard(block, oldName);
        if (!m)
            return;
        UserSetRecord renamed = file.read(*m);
        renamed.Name = entry.Name;
        // The hyphen-less name sorts before its neighbour: the two change places so that the
        // block stays sorted. Never past the block's first card.
        if (entry.Name == kLrts && *m - 1 > block.start) {
            // Only one step back is tried. With the block's delineator at 10 and the match at 12,
            // record 11 is compared; a match at 11 is never moved.
            const UserSetRecord before = file.read(*m - 1);
            if (compareIndexOrder(before.Name, renamed.Name) > 0) {
                file.write(*m - 1, renamed);
                file.write(*m, before);
                return;
            }
        }
        file.write(*m, renamed);
    });
}

void renameInCollectionsExact(const FixupContext& context, const CardIndexEntry& entry, const std::string& name)
{
    forEachBlock(context, entry, [&](UserSetFile& file, const UserSetBlock& block) {
        const std::int64_t end = file.count();
        // Starts after the block's own record and stops at the next delineator or the end of the
        // file, renaming only the first exact match.
        for (std::int64_t p = block.start + 1; p < end; ++p) {
            UserSetRecord r = file.read(p);
            if (r.isDelineator())
                return;
            if (r.Name == name) {
                r.Name = entry.Name;
                file.write(p, r);
                return;
            }
        }
    });
}

NameFixups::NameFixups(FixupContext context) : context_(std::move(context))
{
    // Chosen once per installation, so that the entries of a set meet only the rows of its set.
    for (const FixupRow& row : kFixups)
        if (context_.setFileToInstall == row.setFile && row.versionHolds(context_.previousDbVersion))
            rows_.push_back(&row);
}

const FixupRow* NameFixups::rowFor(const CardIndexEntry& entry) const
{
    // Rows keep table order, so an entry that matches two chosen rows uses the earlier one.
    for (const FixupRow* row : rows_)
        if (entry.Name == row->newName)
            return row;
    return nullptr;
}

bool NameFixups::applies(const CardIndexEntry& entry) const { return rowFor(entry) != nullptr; }

void NameFixups::apply(const CardIndexEntry& entry) const
{
    const FixupRow* row = rowFor(entry);
    if (!row)
        return;
    if (row->oldName) {
        renameInCollections(context_, entry, row->oldName);
        return;
    }
    // First, a walk renames a hyphen-less card, using a copy of the entry that carries the
    // hyphenated name. Then a binary search renames the hyphenated spelling back, swapping it with
    // its neighbour when needed. The entry passed in is never changed.
    CardIndexEntry hyphenated = entry;
    hyphenated.Name = kLrtsHyphen;
    renameInCollectionsExact(context_, hyphenated, kLrts);
    renameInCollections(context_, entry, kLrtsHyphen);
}

} // namespace strakon
