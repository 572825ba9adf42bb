#include "core/catalogue/set_install.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/name_fixups.h"
#include "core/catalogue/set_merge.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/text.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace strakon {
namespace {

FixupContext fixupContext(const AppState& state, const std::string& setFile)
{
    return FixupContext{state.folders, state.users.names(), setFile, state.PreviousDbVersion};
}

void mergeIntoIndex(AppState& state, const std::string& setFile, const Path& indexFile)
{
    const NameFixups fixups(fixupContext(state, setFile));
    RecordFile index(indexFile, CardIndexEntry::kSize, RecordFile::Mode::Read);
    RecordScanner entries(index, 0);
    SetCards set(state.folders, setFile, noProgress);
    FileReplacement replacement(indexFile, CardIndexEntry::kSize);
    RecordAppender out(replacement.file());

    // The header stays record 0 whatever the card names: a name like "'Lucky' ..." sorts before
    // the version text.
    CardIndexEntry::Bytes bytes;
    if (!entries.next(bytes))
        throw FileError(FileError::Kind::ReadBeyondEnd, indexFile);
    out.add(bytes);
    mergeSetCards(
        set,
        [&](CardIndexEntry& e) {
            if (!entries.next(bytes))
                return false;
            e = CardIndexEntry::decode(bytes);
            return true;
        },
        [&](CardIndexEntry&& e) {
            fixups.apply(e);
            out.add(e.encode());
        });
    out.flush();
    replacement.commit();
}

void createIndex(AppState& state, const std::string& setFile, const Path& indexFile)
{
    const NameFixups fixups(fixupContext(state, setFile));
    SetCards set(state.folders, setFile, noProgress);
    // Written complete under a temporary name too, so that a failure never leaves a short index
    // that the next start would take for a whole one.
    FileReplacement replacement(indexFile, CardIndexEntry::kSize);
    RecordAppender out(replacement.file());
    out.add(indexHeader().encode());
    mergeSetCards(
        set, [](CardIndexEntry&) { return false; },
        [&](CardIndexEntry&& e) {
            fixups.apply(e);
            out.add(e.encode());
        });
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

// A collection rename found while merging, done once every set file has been read.
struct PendingFixup {
    std::shared_ptr<const NameFixups> fixups;
    CardIndexEntry entry;
};

// The index the set files give, merged in memory set by set exactly as installing them one by one
// into an empty folder would, with the set lists and installed sets of the state; the collection
// renames are collected on the way.
std::vector<CardIndexEntry> mergeEverySet(AppState& state, const std::vector<std::string>& setFiles,
                                          std::vector<PendingFixup>& renames)
{
    std::vector<CardIndexEntry> entries;
    bool first = true;
    for (const std::string& file : setFiles) {
        state.SetFileToInstall = file;
        const auto fixups = std::make_shared<const NameFixups>(fixupContext(state, file));
        SetCards set(state.folders, file, *state.progress);
        std::vector<CardIndexEntry> merged;
        merged.reserve(entries.size() + 1024);
        auto from = entries.begin();
        mergeSetCards(
            set,
            [&](CardIndexEntry& e) {
                if (from == entries.end())
                    return false;
                e = std::move(*from++);
                return true;
            },
            [&](CardIndexEntry&& e) {
                if (fixups->applies(e))
                    renames.push_back({fixups, e});
                merged.push_back(std::move(e));
            });
        entries = std::move(merged);
        if (std::exchange(first, false))
            state.settings.InstalledSets.fill(""); // a new index
        recordInstalledSet(state.settings, file);
        listInstalledSet(state, file);
    }
    return entries;
}

void writeIndex(const Folders& folders, const std::vector<CardIndexEntry>& entries, const SettingsRecord& settings)
{
    FileReplacement index(indexPath(folders), CardIndexEntry::kSize);
    RecordAppender out(index.file());
    out.add(indexHeader().encode());
    for (const CardIndexEntry& e : entries)
        out.add(e.encode());
    out.flush();
    // Both files are whole on the disk before either takes its place.
    SettingsFileWrite preferences(folders, settings);
    index.commit();
    preferences.commit();
}

std::int64_t recordsOfSetFiles(const Folders& folders, const std::vector<std::string>& setFiles)
{
    std::int64_t records = 0;
    for (const std::string& file : setFiles)
        records += setFileRecords(folders, file);
    return records;
}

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
    // Every set file is read once and merged in memory; the index and the preferences are written
    // once, and only then take their places: a rebuild that fails leaves the old index, the old
    // preferences and the lists as they were.
    const RebuildUndo undo(state);
    state.setBox.clear();
    state.setFilter.clear();
    try {
        expectReplaceable(indexPath(state.folders));
        expectReplaceable(state.folders.program / kSettingsFile);
        const std::vector<std::string> setFiles = setFilesOf(state.folders);
        const ProgressScope progress(*state.progress, recordsOfSetFiles(state.folders, setFiles), kRebuildingTitle);
        std::vector<PendingFixup> renames;
        const std::vector<CardIndexEntry> entries = mergeEverySet(state, setFiles, renames);
        for (const PendingFixup& rename : renames)
            rename.fixups->apply(rename.entry);
        if (setFiles.empty())
            deleteFile(indexPath(state.folders)); // no set files: no cards
        else
            writeIndex(state.folders, entries, state.settings);
    } catch (const FileError&) {
        undo.restore(state);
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
