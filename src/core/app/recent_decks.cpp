#include "core/app/recent_decks.h"

#include "core/io/file_system.h"

#include <algorithm>
#include <array>

namespace strakon {
namespace {

constexpr std::size_t kRecordSize = 256;

} // namespace

std::vector<std::string> readRecentDecks(const Folders& folders)
{
    const std::string path = joinPath(folders.program, kRecentDecksFile);
    std::vector<std::string> decks;
    if (!fileExists(path))
        return decks;
    RecordFile file(path, kRecordSize, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::array<std::uint8_t, kRecordSize> record;
    while (decks.size() < kRecentDecksMax && scan.next(record))
        decks.push_back(getShortString(record, 0, 255));
    return decks;
}

std::vector<std::string> rememberRecentDeck(const Folders& folders, const std::string& path)
{
    std::vector<std::string> decks = readRecentDecks(folders);
    decks.erase(std::remove(decks.begin(), decks.end(), path), decks.end());
    decks.insert(decks.begin(), path.substr(0, 255));
    if (decks.size() > kRecentDecksMax)
        decks.resize(kRecentDecksMax);
    FileReplacement replacement(joinPath(folders.program, kRecentDecksFile), "temp.rec", kRecordSize);
    std::array<std::uint8_t, kRecordSize> record;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        putShortString(record, 0, 255, decks[i]);
        replacement.file().write(std::int64_t(i), record);
    }
    replacement.commit();
    return decks;
}

} // namespace strakon
