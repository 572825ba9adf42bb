#include "core/catalogue/set_install.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/name_fixups.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {
namespace {

constexpr const char* kLimitedFile = "Limited.set";
constexpr char kRebuiltIndex[] = "rebuild.mbd";

bool isLimitedFile(const std::string& setFile) { return equalsIgnoreCase(setFile, kLimitedFile); }

// Reads a set file's cards in order, past its version header.
class SetCards {
public:
    SetCards(const Folders& folders, const std::string& setFile)
        : file_(setFileNamed(folders, setFile), CardRecord::kSize, RecordFile::Mode::Read), scan_(file_, 0)
    {
        // A set without a single card is a damaged file.
        if (!next() || (isSetVersionHeader(current_) && !next()))
            throw FileError(FileError::Kind::ReadBeyondEnd, file_.path());
    }

    const CardRecord& current() const { return current_; }
    std::int32_t recordNo() const { return recordNo_; }
    bool done() const { return done_; }
    void advance() { next(); }

private:
    bool next()
    {
        CardRecord::Bytes bytes;
        recordNo_ = std::int32_t(scan_.position());
        if (!scan_.next(bytes)) {
            done_ = true;
            return false;
        }
        current_ = CardRecord::decode(bytes);
        return true;
    }

    RecordFile file_;
    RecordScanner scan_;
    CardRecord current_;
    std::int32_t recordNo_ = 0;
    bool done_ = false;
};

CardIndexEntry newEntry(const SetCards& set, bool limited)
{
    CardIndexEntry n;
    n.Name = set.current().Name;
    n.insertSlot(0, set.current().SetName, set.recordNo());
    if (limited)
        n.insertSlot(1, "Unlimited", set.recordNo());
    return n;
}

// A slot of the entry already naming `set` takes the record number; false when none does.
bool updateSlot(CardIndexEntry& e, const std::string& set, std::int32_t record)
{
    const auto slot = std::find(e.Sets.begin(), e.Sets.end(), set);
    if (slot == e.Sets.end())
        return false;
    e.SetRecord[std::size_t(slot - e.Sets.begin())] = record;
    return true;
}

// The card is in the index already: the new printing goes first, but behind a
// "Commander's Edition" reference printing. A set the entry lists already (installed before a
// stop that kept the preferences from recording it) keeps its one slot.
void addPrinting(CardIndexEntry& e, const SetCards& set, bool limited)
{
    if (updateSlot(e, set.current().SetName, set.recordNo())) {
        if (limited && !updateSlot(e, "Unlimited", set.recordNo()))
            e.insertSlot(std::min(e.usedSlots(), CardIndexEntry::kSlots - 1), "Unlimited", set.recordNo());
        return;
    }
    const int at = e.Sets[0] == "Commander's Edition" ? 1 : 0;
    if (at == 0)
        e.Name = set.current().Name;
    e.insertSlot(at, set.current().SetName, set.recordNo());
    if (limited)
        e.insertSlot(at + 1, "Unlimited", set.recordNo());
}

FixupContext fixupContext(const AppState& state, const std::string& setFile)
{
    return FixupContext{state.folders, state.users.names(), setFile, state.PreviousDbVersion};
}

void mergeIntoIndex(AppState& state, const std::string& setFile, const Path& indexFile)
{
    const bool limited = isLimitedFile(setFile);
    const FixupContext fixups = fixupContext(state, setFile);
    RecordFile index(indexFile, CardIndexEntry::kSize, RecordFile::Mode::Read);
    RecordScanner entries(index, 0);
    SetCards set(state.folders, setFile);
    FileReplacement replacement(indexFile, CardIndexEntry::kSize);
    RecordAppender out(replacement.file());

    // The header stays record 0 whatever the card names: a name like "'Lucky' ..." sorts before
    // the version text.
    CardIndexEntry::Bytes bytes;
    if (!entries.next(bytes))
        throw FileError(FileError::Kind::ReadBeyondEnd, indexFile);
    out.add(bytes);

    bool haveEntry = entries.next(bytes);
    CardIndexEntry e = haveEntry ? CardIndexEntry::decode(bytes) : CardIndexEntry{};
    auto advanceEntry = [&] {
        haveEntry = entries.next(bytes);
        if (haveEntry)
            e = CardIndexEntry::decode(bytes);
    };
    while (haveEntry || !set.done()) {
        const int order = !haveEntry ? -1 : set.done() ? 1 : compareIndexOrder(set.current().Name, e.Name);
        if (order < 0) {
            const CardIndexEntry n = newEntry(set, limited);
            fixCardNames(fixups, n);
            out.add(n.encode());
            set.advance();
        } else if (order > 0) {
            fixCardNames(fixups, e);
            out.add(e.encode());
            advanceEntry();
        } else {
            addPrinting(e, set, limited);
            fixCardNames(fixups, e);
            out.add(e.encode());
            advanceEntry();
            set.advance();
        }
    }
    out.flush();
    replacement.commit();
}

void createIndex(AppState& state, const std::string& setFile, const Path& indexFile)
{
    const bool limited = isLimitedFile(setFile);
    const FixupContext fixups = fixupContext(state, setFile);
    SetCards set(state.folders, setFile);
    // Written complete under a temporary name too, so that a failure never leaves a short index
    // that the next start would take for a whole one.
    FileReplacement replacement(indexFile, CardIndexEntry::kSize);
    RecordAppender out(replacement.file());
    CardIndexEntry header;
    header.Name = kIndexVersion;
    header.SetRecord.fill(0);
    out.add(header.encode());
    for (; !set.done(); set.advance()) {
        const CardIndexEntry n = newEntry(set, limited);
        fixCardNames(fixups, n);
        out.add(n.encode());
    }
    out.flush();
    replacement.commit();
    state.settings.InstalledSets.fill("");
}

void recordInstalledSet(SettingsRecord& settings, const std::string& setFile)
{
    auto& slots = settings.InstalledSets;
    if (std::any_of(slots.begin(), slots.end(), [&](const std::string& s) { return equalsIgnoreCase(s, setFile); }))
        return; // recorded once, however often it is merged
    auto free = std::find(slots.begin(), slots.end(), std::string());
    if (free == slots.end())
        free = slots.end() - 1;
    *free = setFile.substr(0, 70);
}

} // namespace

std::string setNameOf(const std::string& setFile) { return setFile.size() >= 4 ? setFile.substr(0, setFile.size() - 4) : ""; }

bool isSetInstalled(const SettingsRecord& settings, const std::string& setName)
{
    const auto& slots = settings.InstalledSets;
    return std::any_of(slots.begin(), slots.end(), [&](const std::string& s) { return equalsIgnoreCase(s, setName + ".set"); });
}

bool hasSetsToInstall(const AppState& state)
{
    const auto& menu = state.installSetMenu;
    return std::any_of(menu.begin(), menu.end(),
                       [&](const InstallSetItem& item) { return !isSetInstalled(state.settings, item.setName); });
}

void listInstalledSet(AppState& state, const std::string& setFile)
{
    const std::string setName = setNameOf(setFile);
    if (!state.setFilter.items().contains(setName))
        state.setFilter.add(setName, true, state.collation);
    if (!state.setBox.contains(setName))
        state.setBox.add(setName, state.collation);
    if (setName == "Limited" && !state.setBox.contains("Unlimited"))
        state.setBox.add("Unlimited", state.collation);
}

std::string installSetCaption(const std::string& setName, const CardRecord& firstRecord)
{
    return setName + (isSetVersionHeader(firstRecord) ? " (" + firstRecord.Name + ")" : " (0.0)");
}

std::vector<std::string> setFilesOf(const Folders& folders)
{
    std::vector<std::string> files;
    // A name the program's text cannot hold could never be recorded as installed.
    for (const Path& file : listFiles(folders.art, ".set", LetterCase::Ignored))
        if (auto text = file.toText())
            files.push_back(*text);
    return files;
}

std::vector<InstallSetItem> readInstallSetMenu(const Folders& folders)
{
    std::vector<InstallSetItem> items;
    for (const std::string& file : setFilesOf(folders)) {
        const RecordFile set(folders.art / Path::fromText(file), CardRecord::kSize, RecordFile::Mode::Read);
        const std::string name = setNameOf(file);
        // A set file too short for one card is listed without a version; installing it tells why.
        items.push_back({name, set.count() > 0 ? installSetCaption(name, CardRecord::decode(set.read(0)))
                                               : installSetCaption(name, CardRecord{})});
    }
    return items;
}

namespace {

// Merges the set into `indexFile`, or creates it from the set when it is not there, and records
// it among the installed sets in memory.
void mergeSet(AppState& state, const std::string& setFile, const Path& indexFile)
{
    state.SetFileToInstall = setFile;
    if (fileExists(indexFile))
        mergeIntoIndex(state, setFile, indexFile);
    else
        createIndex(state, setFile, indexFile);
    recordInstalledSet(state.settings, setFile);
    listInstalledSet(state, setFile);
}

// What a rebuild changes in memory, put back when it fails.
struct RebuildUndo {
    SettingsRecord settings;
    NameList setBox;
    CheckList setFilter;
    std::string setFileToInstall;

    explicit RebuildUndo(const AppState& s)
        : settings(s.settings), setBox(s.setBox), setFilter(s.setFilter), setFileToInstall(s.SetFileToInstall)
    {
    }
    void restore(AppState& s) const
    {
        s.settings = settings;
        s.setBox = setBox;
        s.setFilter = setFilter;
        s.SetFileToInstall = setFileToInstall;
    }
};

} // namespace

void installSet(AppState& state, const std::string& setFile)
{
    mergeSet(state, setFile, indexPath(state.folders));
    writeSettingsFile(state.folders, state.settings);
    if (!state.setFilter.empty() && state.StartupDone)
        refreshCardList(state);
}

void rebuildIndex(AppState& state)
{
    // The index is built whole under another name and only then takes the index's place, and the
    // preferences record the sets only after that: a rebuild that fails leaves the old index, the
    // old preferences and the lists as they were.
    const RebuildUndo undo(state);
    const Path rebuilt = state.folders.program / kRebuiltIndex;
    state.setBox.clear();
    state.setFilter.clear();
    try {
        expectReplaceable(indexPath(state.folders));
        expectReplaceable(state.folders.program / kSettingsFile);
        deleteFile(rebuilt);
        for (const std::string& file : setFilesOf(state.folders))
            mergeSet(state, file, rebuilt);
        if (fileExists(rebuilt)) {
            moveFileOver(rebuilt, indexPath(state.folders));
            writeSettingsFile(state.folders, state.settings);
        } else {
            deleteFile(indexPath(state.folders)); // no set files: no cards
        }
    } catch (const FileError&) {
        undo.restore(state);
        deleteFileQuietly(rebuilt);
        throw;
    }
    state.StartupDone = true;
}

void reinstallSet(AppState& state, const std::string& setName)
{
    const std::string setFile = setName + ".set";
    const auto& slots = state.settings.InstalledSets;
    if (std::any_of(slots.begin(), slots.end(), [&](const std::string& s) { return equalsIgnoreCase(s, setFile); }))
        refreshCardList(state);
    else
        installSet(state, setFile);
}

void refreshCardList(AppState& state) { fillCardList(state, preferredCardListOrder(state.settings)); }

} // namespace strakon
