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
#include <optional>

namespace strakon {
namespace {

// The index file merged entry by entry into its replacement, every entry written passing the
// name fix-ups; without an index file to read, a new index.
class IndexFileMerge {
public:
    IndexFileMerge(const Path& indexFile, bool existing, const NameFixups& fixups)
        : fixups_(fixups), replacement_(indexFile, CardIndexEntry::kSize), out_(replacement_.file())
    {
        if (!existing) {
            out_.add(indexHeader().encode());
            return;
        }
        index_.emplace(indexFile, CardIndexEntry::kSize, RecordFile::Mode::Read);
        entries_.emplace(*index_, 0);
        // The header stays record 0 whatever the card names: a name like "'Lucky' ..." sorts
        // before the version text.
        const ConstByteSpan header = entries_->next();
        if (header.empty())
            throw FileError(FileError::Kind::ReadBeyondEnd, indexFile);
        out_.add(header);
    }

    CardIndexEntry* next()
    {
        const ConstByteSpan bytes = entries_ ? entries_->next() : ConstByteSpan();
        if (bytes.empty())
            return nullptr;
        entry_ = CardIndexEntry::decode(bytes);
        return &entry_;
    }
    void keep(const CardIndexEntry& e) { write(e); }
    void add(const CardIndexEntry& e) { write(e); }

    void commit()
    {
        out_.flush();
        replacement_.commit();
    }

private:
    void write(const CardIndexEntry& e)
    {
        fixups_.apply(e);
        out_.add(e.encode());
    }

    const NameFixups& fixups_;
    std::optional<RecordFile> index_;
    std::optional<RecordScanner> entries_;
    // Written complete under a temporary name, so that a failure never leaves a short index that
    // the next start would take for a whole one.
    FileReplacement replacement_;
    RecordAppender out_;
    CardIndexEntry entry_;
};

void mergeIntoIndex(const AppState& state, const std::string& setFile, const Path& indexFile, bool existing)
{
    const NameFixups fixups(fixupContext(state, setFile));
    SetCards set(state.folders, setFile, noProgress);
    IndexFileMerge merge(indexFile, existing, fixups);
    mergeSetCards(set, merge);
    merge.commit();
}

// Whether a slot of the installed sets holds the set file, in any letter case.
bool holdsSetFile(const SettingsRecord& settings, const std::string& setFile)
{
    const auto& slots = settings.InstalledSets;
    return std::any_of(slots.begin(), slots.end(), [&](const std::string& s) { return equalsIgnoreCase(s, setFile); });
}

} // namespace

FixupContext fixupContext(const AppState& state, const std::string& setFile)
{
    return FixupContext{state.folders, state.users.names(), setFile, state.PreviousDbVersion};
}

void recordInstalledSet(SettingsRecord& settings, const std::string& setFile, bool newIndex)
{
    auto& slots = settings.InstalledSets;
    if (newIndex)
        slots.fill("");
    if (holdsSetFile(settings, setFile))
        return; // recorded once, however often it is merged
    auto free = std::find(slots.begin(), slots.end(), std::string());
    if (free == slots.end())
        free = slots.end() - 1;
    *free = setFile.substr(0, 70);
}

std::string setNameOf(const std::string& setFile) { return setFile.size() >= 4 ? setFile.substr(0, setFile.size() - 4) : ""; }

bool isSetInstalled(const SettingsRecord& settings, const std::string& setName)
{
    return holdsSetFile(settings, setName + ".set");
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

void installSet(AppState& state, const std::string& setFile)
{
    const Path indexFile = indexPath(state.folders);
    state.SetFileToInstall = setFile;
    // Without an index, the set makes a new one.
    const bool existing = fileExists(indexFile);
    mergeIntoIndex(state, setFile, indexFile, existing);
    recordInstalledSet(state.settings, setFile, !existing);
    listInstalledSet(state, setFile);
    writeSettingsFile(state.folders, state.settings);
    if (!state.setFilter.empty() && state.StartupDone)
        refreshCardList(state);
}

void reinstallSet(AppState& state, const std::string& setName)
{
    if (isSetInstalled(state.settings, setName))
        refreshCardList(state);
    else
        installSet(state, setName + ".set");
}

void refreshCardList(AppState& state) { fillCardList(state, preferredCardListOrder(state.settings)); }

} // namespace strakon
