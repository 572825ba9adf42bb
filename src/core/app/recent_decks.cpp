/*
 * Keeps the recent-deck list in "recent.mbs" as 256-byte records of one short string each.
 * rememberRecentDeck reads the list, moves the path to the front and rewrites the whole file
 * through a FileReplacement.
 */
#include "core/app/recent_decks.h"

#include "core/io/file_system.h"

#include <algorithm>
#include <array>

namespace strakon {
namespace {

constexpr std::size_t kRecordSize = 256;

} // namespace

std::vector<Path> readRecentDecks(const Folders& folders)
{
    const Path path = folders.program / kRecentDecksFile;
    std::vector<Path> decks;
    if (!fileExists(path))
        return decks;
    RecordFile file(path, kRecordSize, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::array<std::uint8_t, kRecordSize> record;
    // Records beyond the eighth are ignored.
    while (decks.size() < kRecentDecksMax && scan.next(record))
        decks.push_back(Path::fromText(getShortString(record, 0, 255)));
    return decks;
}

std::vector<Path> rememberRecentDeck(const Folders& folders, const Path& path)
{
    std::vector<Path> decks = readRecentDecks(folders);
    const auto text = path.toText();
    // A path that cannot be stored returns the list unchanged, and nothing is written.
    if (!text || text->size() > 255)
        return decks;
    // Equal paths are removed first, so remembering B in [A,B,C] gives [B,A,C].
    decks.erase(std::remove(decks.begin(), decks.end(), path), decks.end());
    decks.insert(decks.begin(), path);
    if (decks.size() > kRecentDecksMax)
        decks.resize(kRecentDecksMax);
    FileReplacement replacement(folders.program / kRecentDecksFile, kRecordSize);
    std::array<std::uint8_t, kRecordSize> record;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        putShortString(record, 0, 255, decks[i].toText().value_or(""));
        replacement.file().write(std::int64_t(i), record);
    }
    replacement.commit();
    return decks;
}

} // namespace strakon
