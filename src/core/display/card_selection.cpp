#include "core/display/card_selection.h"

#include "core/catalogue/card_index.h"
#include "core/collection/user_set_file.h"
#include "core/deck/deck.h"
#include "core/io/file_error.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {
namespace {

constexpr std::size_t kCardNameMax = 100;

// "Unlimited" has no file of its own: its cards are those of the Limited file.
std::string fileSetOf(const std::string& slotSet) { return slotSet == "Unlimited" ? "Limited" : slotSet; }

std::optional<CardRecord> readSlot(CardReader& reader, const CardIndexEntry& entry, int slot)
{
    try {
        return reader.readFrom(fileSetOf(entry.Sets[slot]), entry.SetRecord[slot]);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// The card's record in its block, or the neighbour the search ends on when the block lacks the
// name. A block without cards counts as a record not collected and not for trade.
UserSetRecord recordInBlock(const UserSetFile& file, const UserSetBlock& block, const std::string& cardName)
{
    UserSetRecord last;
    std::int64_t low = block.start + 1;
    std::int64_t high = std::min<std::int64_t>(block.start + block.count, file.count() - 1);
    while (low <= high) {
        const std::int64_t mid = (low + high) / 2;
        last = file.read(mid);
        const int order = compareIndexOrder(cardName, last.Name);
        if (order == 0)
            break;
        if (order > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return last;
}

} // namespace

std::string selectedCardName(const std::string& itemText, bool isDeckEntry)
{
    const std::string name = isDeckEntry ? entryName(itemText) : itemText;
    return name.substr(0, kCardNameMax);
}

CardSelection selectCard(const Folders& folders, const std::string& name)
{
    CardSelection selection;
    try {
        const FoundEntry found = findEntry(folders, name);
        selection.found = found.found;
        selection.entry = found.entry;
    } catch (const FileError&) {
        return selection;
    }
    const CardIndexEntry& entry = selection.entry;
    const auto& sets = entry.Sets;

    for (int i = 0; i < CardIndexEntry::kSlots; ++i) {
        if (sets[i].empty())
            continue;
        if (i > 0)
            selection.setsText += '\\';
        selection.setsText += sets[i];
    }

    CardReader reader(folders);
    if (std::find(sets.begin(), sets.end(), kCustomSet) != sets.end()) {
        selection.raritiesText = "NA";
    } else {
        for (int i = 0; i < CardIndexEntry::kSlots; ++i) {
            if (sets[i].empty())
                continue;
            if (i > 0)
                selection.raritiesText += '\\';
            if (const auto record = readSlot(reader, entry, i))
                selection.raritiesText += record->Rarity;
        }
    }

    if (!sets[0].empty())
        selection.card = readSlot(reader, entry, 0);
    return selection;
}

UserCardState userCardState(const Folders& folders, const std::string& user, const CardIndexEntry& entry,
                            const std::string& setBoxText)
{
    UserCardState state;
    state.tradeText = "Quantity for trade - ";
    try {
        const UserSetFile file(folders, user, RecordFile::Mode::Read);
        for (int i = 0; i < CardIndexEntry::kSlots; ++i) {
            const std::string& set = entry.Sets[i];
            if (set.empty())
                continue;
            const std::string separator = i > 0 ? "\\" : "";
            const auto block = file.findBlock(set, UserSetFile::Match::SetNameAndDelineator);
            if (!block) {
                // Only the set the page shows speaks for the page's controls: a Limited card of a
                // user without an Unlimited block still shows its Limited state.
                if (set == setBoxText) {
                    state.inCollection = false;
                    state.qtyTrade = 0;
                }
                state.tradeText += separator + "0";
                continue;
            }
            const UserSetRecord record = recordInBlock(file, *block, entry.Name);
            if (set == setBoxText) {
                state.inCollection = record.Collected;
                if (record.Collected)
                    state.lightGreen = true;
                state.qtyTrade = record.TradeQty;
            }
            state.tradeText += separator + std::to_string(record.TradeQty);
        }
    } catch (const FileError&) {
        // the panel keeps what was read before the failure
    }
    return state;
}

} // namespace strakon
