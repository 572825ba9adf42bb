/*
 * Maps a user to a collection file in the program folder and reads and writes its fixed 208-byte
 * records through one RecordFile. The file is a chain of blocks, each a delineator record whose
 * TradeQty counts the card records after it, so the next block starts count + 1 records further
 * on. findBlock and blocksReachEnd walk that chain from record 0, and findCard then
 * binary-searches inside one block.
 */
#include "core/collection/user_set_file.h"

#include "core/io/file_system.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {

Path userFilePath(const Folders& folders, const std::string& user)
{
    return folders.program / Path::fromText(user + kUserFileExtension);
}

std::vector<std::string> listUserNames(const Folders& folders)
{
    std::vector<std::string> users;
    for (const Path& file : listFiles(folders.program, kUserFileExtension, LetterCase::Exact))
        if (const auto name = file.toText())
            users.push_back(name->substr(0, name->size() - 4));
    return users;
}

UserSetFile::UserSetFile(const Folders& folders, const std::string& user, RecordFile::Mode mode)
    : file_(userFilePath(folders, user), UserSetRecord::kSize, mode)
{
}

UserSetRecord UserSetFile::read(std::int64_t recordNo) const
{
    UserSetRecord::Bytes bytes;
    file_.read(recordNo, bytes);
    return UserSetRecord::decode(bytes);
}

void UserSetFile::write(std::int64_t recordNo, const UserSetRecord& record) { file_.write(recordNo, record.encode()); }

std::vector<std::uint8_t> encodeRecords(const std::vector<UserSetRecord>& records)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(records.size() * UserSetRecord::kSize);
    for (const UserSetRecord& r : records) {
        const auto one = r.encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

void UserSetFile::append(const std::vector<UserSetRecord>& records)
{
    // Writing at the current record count puts the records straight after the last one.
    file_.writeMany(file_.count(), encodeRecords(records));
}

bool UserSetFile::blocksReachEnd() const
{
    const std::int64_t end = file_.count();
    std::int64_t p = 0;
    while (p < end) {
        const std::int32_t n = read(p).TradeQty;
        if (n < 0)
            return false;
        // For example, counts 3 then 2 in a 7-record file step p from 0 to 4 to 7, which equals
        // the end, so the result is true; a count that overshoots leaves p past the end and gives
        // false.
        p += std::int64_t(n) + 1;
    }
    return p == end;
}

std::optional<UserSetBlock> UserSetFile::findBlock(const std::string& setName, Match match) const
{
    const std::int64_t end = file_.count();
    std::int64_t p = 0;
    while (p < end) {
        const UserSetRecord r = read(p);
        // With Match::SetName any block start with that set name is taken; the other mode also
        // needs its record to be the delineator.
        if (r.SetName == setName && (match == Match::SetName || r.isDelineator()))
            return UserSetBlock{p, r.TradeQty};
        // The match test comes first, so the last block is still found even when its own count
        // runs past the end.
        if (r.TradeQty < 0 || p + r.TradeQty + 1 > end)
            break;
        p += std::int64_t(r.TradeQty) + 1;
    }
    return std::nullopt;
}

std::optional<std::int64_t> UserSetFile::findCard(const UserSetBlock& block, const std::string& cardName) const
{
    std::int64_t low = block.start + 1;
    // The low bound skips the delineator, and the high bound is held to the file's last record so
    // an oversized count never reads past the end.
    std::int64_t high = std::min<std::int64_t>(block.start + block.count, file_.count() - 1);
    while (low <= high) {
        const std::int64_t mid = (low + high) / 2;
        const int order = compareIndexOrder(cardName, read(mid).Name);
        if (order == 0)
            return mid;
        // A positive order means the wanted name sorts after the middle card, so only the upper
        // half can hold it.
        if (order > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return std::nullopt;
}

} // namespace strakon
