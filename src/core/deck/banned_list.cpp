/*
 * Keeps "banned.crd" in the program folder in step with the in-memory ban list. Each record holds
 * one name cut to 70 characters. Banning appends one record, creating the file through a
 * FileReplacement when it is missing. Lifting a ban rewrites the whole file without the name. Both
 * change the list only once the file step has finished without throwing.
 */
#include "core/deck/banned_list.h"

#include "core/io/file_system.h"

#include <array>

namespace strakon {
namespace {

constexpr std::size_t kRecordSize = 1 + kBannedNameMax; // a length byte and 70 characters
using Record = std::array<std::uint8_t, kRecordSize>;

Path bannedPath(const Folders& folders) { return folders.program / kBannedFile; }

} // namespace

bool isBannedCard(const NameList& banned, const std::string& cardName)
{
    // The name is cut to 70 characters first, so a longer name matches the form the file stored.
    return banned.containsIgnoringCase(cardName.substr(0, kBannedNameMax));
}

std::vector<std::string> readBannedFile(const Folders& folders)
{
    const Path path = bannedPath(folders);
    std::vector<std::string> names;
    if (!fileExists(path))
        return names;
    RecordFile file(path, kRecordSize, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    Record record;
    while (scan.next(record))
        names.push_back(getShortString(record, 0, kBannedNameMax));
    return names;
}

std::optional<std::string> includeBannedCard(const Folders& folders, NameList& banned, const std::string& name,
                                             const Collation& collation)
{
    // The list holds names as cut for the file, so a long name is looked for as cut: banning it
    // twice would otherwise store it twice.
    const std::string cut = name.substr(0, kBannedNameMax);
    if (banned.containsIgnoringCase(cut))
        return "     " + name + " is already in the banned cards list.  Select a different card to ban!";

    const Path path = bannedPath(folders);
    Record record;
    putShortString(record, 0, kBannedNameMax, cut);
    // An existing file is appended to in place; a missing one is built and committed as a new
    // file.
    if (fileExists(path)) {
        RecordFile file(path, kRecordSize, RecordFile::Mode::ReadWrite);
        file.append(record);
        file.close();
    } else {
        FileReplacement file(path, kRecordSize);
        file.file().append(record);
        file.commit();
    }
    // Reached only after the write, so a FileError thrown above leaves the list as it was.
    banned.add(cut, collation);
    return std::nullopt;
}

std::optional<std::string> removeBannedCard(const Folders& folders, NameList& banned, int selected)
{
    if (selected < 0 || selected >= int(banned.size()))
        return "     You are trying to remove a Banned Card from the list, but have yet to select one.  Choose a card, "
               "then try again.";

    // The test at the filter below is exact, so every record equal to the name is dropped, while a
    // record differing only in letter case is kept.
    const std::string cut = banned[std::size_t(selected)].substr(0, kBannedNameMax);
    const Path path = bannedPath(folders);
    // The replacement is opened before the existence test, so a missing file still ends as a
    // committed empty one.
    FileReplacement replacement(path, kRecordSize);
    // A missing "banned.crd" reads as an empty one: the rewrite leaves an empty file behind.
    if (fileExists(path)) {
        RecordFile old(path, kRecordSize, RecordFile::Mode::Read);
        RecordScanner scan(old, 0);
        RecordAppender out(replacement.file());
        Record record;
        while (scan.next(record))
            if (getShortString(record, 0, kBannedNameMax) != cut)
                out.add(record);
        // Flushed before the commit so that every record the appender still holds reaches the new
        // file.
        out.flush();
    }
    replacement.commit();
    banned.remove(selected);
    return std::nullopt;
}

} // namespace strakon
