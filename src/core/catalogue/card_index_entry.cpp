/*
 * Packs and unpacks the 376 bytes of an index entry and edits its slot list: the name at 0, five
 * set names of 51 bytes each from 101, then five 32-bit record numbers from 356.
 */
#include "core/catalogue/card_index_entry.h"

namespace strakon {
namespace {

// 101 is the 100-character name plus its length byte, and 356 = 101 + 5 * 51. The numbers end at
// 356 + 20 = 376, which is kSize.
constexpr std::size_t kSetsAt = 101, kRecordsAt = 356;

} // namespace

CardIndexEntry CardIndexEntry::decode(ConstByteSpan b)
{
    CardIndexEntry e;
    e.Name = getShortString(b, 0, 100);
    for (int i = 0; i < kSlots; ++i) {
        e.Sets[i] = getShortString(b, kSetsAt + 51 * i, 50);
        e.SetRecord[i] = getI32(b, kRecordsAt + 4 * i);
    }
    return e;
}

CardIndexEntry::Bytes CardIndexEntry::encode() const
{
    Bytes bytes{};
    ByteSpan b(bytes);
    putShortString(b, 0, 100, Name);
    for (int i = 0; i < kSlots; ++i) {
        putShortString(b, kSetsAt + 51 * i, 50, Sets[i]);
        putI32(b, kRecordsAt + 4 * i, SetRecord[i]);
    }
    return bytes;
}

void CardIndexEntry::insertSlot(int from, const std::string& set, std::int32_t record)
{
    // Copying runs from the back, so each slot is read before it is overwritten. `from` must be in
    // [0, kSlots).
    for (int i = kSlots - 1; i > from; --i) {
        Sets[i] = Sets[i - 1];
        SetRecord[i] = SetRecord[i - 1];
    }
    Sets[from] = set;
    SetRecord[from] = record;
}

int CardIndexEntry::usedSlots() const
{
    int n = 0;
    // Counts only the leading filled slots, stopping at the first empty one even if a later slot
    // is set.
    while (n < kSlots && !Sets[n].empty())
        ++n;
    return n;
}

} // namespace strakon
