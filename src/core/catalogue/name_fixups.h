#pragma once

#include "core/app/folders.h"
#include "core/catalogue/card_index_entry.h"

#include <string>
#include <vector>

namespace strakon {

// What the card-name fix-ups need to know about the installation in progress.
struct FixupContext {
    Folders folders;
    std::vector<std::string> users;  // every user with a collection file
    std::string setFileToInstall;    // e.g. "Limited.set"
    std::string previousDbVersion;   // of the index before a rebuild; empty when there was none
};

struct FixupRow;

// Card names changed between versions of the card data: the rows of the fix-up table that one
// installation applies (those of its set file whose version condition holds) rename the old names
// in every collection so that they match the entries written.
class NameFixups {
public:
    explicit NameFixups(FixupContext context);
    // Whether a row applies to the entry.
    bool applies(const CardIndexEntry& entry) const;
    // Renames by the first row that applies, if any. The entry itself is not changed.
    void apply(const CardIndexEntry& entry) const;

private:
    const FixupRow* rowFor(const CardIndexEntry& entry) const;

    FixupContext context_;
    std::vector<const FixupRow*> rows_;
};

// Renames the card found by binary search as `oldName` to the entry's name, in the block of the
// entry's reference set (and of "Unlimited" for a "Limited" card) of every user.
void renameInCollections(const FixupContext& context, const CardIndexEntry& entry, const std::string& oldName);
// As above, but finds the card by walking the block for exactly `name`.
void renameInCollectionsExact(const FixupContext& context, const CardIndexEntry& entry, const std::string& name);

} // namespace strakon
