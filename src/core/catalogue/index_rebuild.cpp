#include "core/catalogue/set_install.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/name_fixups.h"
#include "core/catalogue/set_merge.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace strakon {
namespace {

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

// The index in memory, merged set after set as installing the sets one by one into an empty
// program folder would merge them: the entries stay where they were made and each merge orders
// pointers to them. The collection renames each merge would make are noted on the way.
class IndexInMemory {
public:
    void merge(SetCards& set, std::shared_ptr<const NameFixups> fixups)
    {
        fixups_ = std::move(fixups);
        from_ = 0;
        merged_.clear();
        merged_.reserve(order_.size() + 1024);
        mergeSetCards(set, *this);
        order_.swap(merged_);
    }

    CardIndexEntry* next() { return from_ < order_.size() ? order_[from_++] : nullptr; }
    void keep(CardIndexEntry& e) { place(e); }
    void add(CardIndexEntry&& e) { place(made_.emplace_back(std::move(e))); }

    const std::vector<CardIndexEntry*>& entries() const { return order_; }
    const std::vector<PendingFixup>& renames() const { return renames_; }

private:
    void place(CardIndexEntry& e)
    {
        if (fixups_->applies(e))
            renames_.push_back({fixups_, e});
        merged_.push_back(&e);
    }

    std::deque<CardIndexEntry> made_;
    std::vector<CardIndexEntry*> order_, merged_;
    std::size_t from_ = 0;
    std::shared_ptr<const NameFixups> fixups_;
    std::vector<PendingFixup> renames_;
};

// Every set file merged in memory, with the set lists and installed sets of the state.
void mergeEverySet(AppState& state, const std::vector<std::string>& setFiles, IndexInMemory& index)
{
    bool first = true;
    for (const std::string& file : setFiles) {
        state.SetFileToInstall = file;
        SetCards set(state.folders, file, *state.progress);
        index.merge(set, std::make_shared<const NameFixups>(fixupContext(state, file)));
        recordInstalledSet(state.settings, file, std::exchange(first, false));
        listInstalledSet(state, file);
    }
}

// The index and, when they changed, the preferences: both whole on the disk before either takes
// its place.
void writeIndex(const Folders& folders, const std::vector<CardIndexEntry*>& entries, const SettingsRecord& settings)
{
    FileReplacement index(indexPath(folders), CardIndexEntry::kSize);
    RecordAppender out(index.file());
    out.add(indexHeader().encode());
    for (const CardIndexEntry* e : entries)
        out.add(e->encode());
    out.flush();
    std::optional<SettingsFileWrite> preferences;
    if (!settingsFileHolds(folders, settings))
        preferences.emplace(folders, settings);
    index.commit();
    if (preferences)
        preferences->commit();
}

std::int64_t recordsOfSetFiles(const Folders& folders, const std::vector<std::string>& setFiles)
{
    std::int64_t records = 0;
    for (const std::string& file : setFiles)
        records += recordCountOf(setFileNamed(folders, file), CardRecord::kSize); // headers included
    return records;
}

} // namespace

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
        IndexInMemory index;
        mergeEverySet(state, setFiles, index);
        for (const PendingFixup& rename : index.renames())
            rename.fixups->apply(rename.entry);
        if (setFiles.empty())
            deleteFile(indexPath(state.folders)); // no set files: no cards
        else
            writeIndex(state.folders, index.entries(), state.settings);
    } catch (const FileError&) {
        undo.restore(state);
        throw;
    }
    state.StartupDone = true;
}

} // namespace strakon
