#include "core/deck/banned_list.h"

#include "core/io/file_system.h"

#include <array>

namespace strakon {
namespace {

constexpr std::size_t kRecordSize = 71; // a length byte and 70 characters

} // namespace

std::vector<std::string> readBannedFile(const Folders& folders)
{
    const std::string path = joinPath(folders.program, kBannedFile);
    std::vector<std::string> names;
    if (!fileExists(path))
        return names;
    RecordFile file(path, kRecordSize, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::array<std::uint8_t, kRecordSize> record;
    while (scan.next(record))
        names.push_back(getShortString(record, 0, 70));
    return names;
}

} // namespace strakon
