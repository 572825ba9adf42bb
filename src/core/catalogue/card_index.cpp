/*
 * Finds the card index and the set files, and reads the index. Record 0 of the index is a header
 * whose name field holds the version text. findEntry searches the records from 1 on, and IndexScan
 * skips the header and visits the rest. CardReader reads card records through an entry's slots and
 * keeps each set file open in a map keyed by set name. lookupCard chains findEntry and readCard.
 */
#include "core/catalogue/card_index.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/text.h"

namespace strakon {

Path indexPath(const Folders& folders) { return folders.program / kIndexFile; }

Path setFileNamed(const Folders& folders, const std::string& setFile)
{
    return findFile(folders.art, Path::fromText(setFile));
}

Path setFilePath(const Folders& folders, const std::string& setName) { return setFileNamed(folders, setName + ".set"); }

Path cardFilePath(const Folders& folders, const std::string& slotSet)
{
    // The set name is compared exactly, so only "Custom" in this case maps to the custom file.
    return slotSet == kCustomSet ? folders.program / kCustomFile : setFilePath(folders, slotSet);
}

std::string readIndexVersion(const Folders& folders)
{
    RecordFile file(indexPath(folders), CardIndexEntry::kSize, RecordFile::Mode::Read);
    if (file.count() < 1)
        return std::string();
    // The version is kept in the header record's name field.
    return CardIndexEntry::decode(file.read(0)).Name;
}

bool isValidVersionText(std::string_view t)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Example: "2.00e" passes, but "2.0e" fails because t[3] is 'e'.
    return t.size() >= 5 && digit(t[0]) && t[1] == '.' && digit(t[2]) && digit(t[3]) && t[4] >= 'a' && t[4] <= 'z';
}

FoundEntry findEntry(const Folders& folders, const std::string& name)
{
    RecordFile file(indexPath(folders), CardIndexEntry::kSize, RecordFile::Mode::Read);
    FoundEntry result;
    // The search covers [1, count - 1], skipping the header. With only a header, high is 0, the
    // loop never runs, and the result stays not found with a default entry.
    std::int64_t low = 1;
    std::int64_t high = file.count() - 1;
    CardIndexEntry::Bytes buffer;
    while (low <= high) {
        const std::int64_t mid = (low + high) / 2;
        file.read(mid, buffer);
        ++result.recordsRead;
        result.entry = CardIndexEntry::decode(buffer);
        // Halving is only correct if the index is sorted by the same compareIndexOrder.
        const int order = compareIndexOrder(name, result.entry.Name);
        if (order == 0) {
            result.found = true;
            break;
        }
        if (order > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return result;
}

CardRecord CardReader::readFrom(const std::string& slotSet, std::int32_t recordNo)
{
    // operator[] adds an empty pointer for a new set name, and the file is opened on first use. If
    // opening throws, the empty entry stays and the next call tries again.
    auto& file = open_[slotSet];
    if (!file)
        file = std::make_unique<RecordFile>(cardFilePath(folders_, slotSet), CardRecord::kSize, RecordFile::Mode::Read);
    CardRecord::Bytes buffer;
    file->read(recordNo, buffer);
    return CardRecord::decode(buffer);
}

CardRecord CardReader::read(const CardIndexEntry& entry, int slot)
{
    return readFrom(entry.Sets[slot], entry.SetRecord[slot]);
}

CardRecord readCard(const Folders& folders, const CardIndexEntry& entry, int slot)
{
    CardReader reader(folders);
    return reader.read(entry, slot);
}

std::optional<CardRecord> lookupCard(const Folders& folders, const std::string& name)
{
    const FoundEntry found = findEntry(folders, name);
    if (!found.found)
        return std::nullopt;
    return readCard(folders, found.entry);
}

IndexScan::IndexScan(const Folders& folders)
    : file_(indexPath(folders), CardIndexEntry::kSize, RecordFile::Mode::Read),
      count_(file_.count()),
      scanner_(file_, 0)
{
    CardIndexEntry::Bytes header;
    // A file without even a header record throws here, so next() only ever sees entries.
    if (!scanner_.next(header))
        throw FileError(FileError::Kind::ReadBeyondEnd, file_.path());
}

bool IndexScan::next(CardIndexEntry& entry)
{
    CardIndexEntry::Bytes buffer;
    if (!scanner_.next(buffer))
        return false;
    entry = CardIndexEntry::decode(buffer);
    return true;
}

} // namespace strakon
