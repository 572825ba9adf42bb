#include "core/catalogue/set_merge.h"

#include "core/catalogue/card_index.h"
#include "core/io/file_error.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {
namespace {

// A slot of the entry already naming `set` takes the record number; false when none does.
bool updateSlot(CardIndexEntry& e, const std::string& set, std::int32_t record)
{
    const auto slot = std::find(e.Sets.begin(), e.Sets.end(), set);
    if (slot == e.Sets.end())
        return false;
    e.SetRecord[std::size_t(slot - e.Sets.begin())] = record;
    return true;
}

} // namespace

CardIndexEntry newEntry(const SetCards& set)
{
    CardIndexEntry n;
    n.Name = set.current().Name;
    n.insertSlot(0, set.current().SetName, set.recordNo());
    if (set.limited())
        n.insertSlot(1, "Unlimited", set.recordNo());
    return n;
}

// A set the entry lists already (installed before a stop that kept the preferences from recording
// it, or a second file of the set's cards) keeps its one slot.
void addPrinting(CardIndexEntry& e, const SetCards& set)
{
    if (updateSlot(e, set.current().SetName, set.recordNo())) {
        if (set.limited() && !updateSlot(e, "Unlimited", set.recordNo()))
            e.insertSlot(std::min(e.usedSlots(), CardIndexEntry::kSlots - 1), "Unlimited", set.recordNo());
        return;
    }
    const int at = e.Sets[0] == "Commander's Edition" ? 1 : 0;
    if (at == 0)
        e.Name = set.current().Name;
    e.insertSlot(at, set.current().SetName, set.recordNo());
    if (set.limited())
        e.insertSlot(at + 1, "Unlimited", set.recordNo());
}

SetCards::SetCards(const Folders& folders, const std::string& setFile, ProgressSink& progress)
    : file_(setFileNamed(folders, setFile), CardRecord::kSize, RecordFile::Mode::Read), scan_(file_, 0),
      progress_(progress), limited_(equalsIgnoreCase(setFile, "Limited.set"))
{
    if (!next() || (isSetVersionHeader(current_) && !next()))
        throw FileError(FileError::Kind::ReadBeyondEnd, file_.path());
}

bool SetCards::next()
{
    recordNo_ = std::int32_t(scan_.position());
    const ConstByteSpan record = scan_.next();
    if (record.empty()) {
        done_ = true;
        return false;
    }
    current_.read(record);
    progress_.step();
    return true;
}

CardIndexEntry indexHeader()
{
    CardIndexEntry header;
    header.Name = kIndexVersion;
    header.SetRecord.fill(0);
    return header;
}

} // namespace strakon
