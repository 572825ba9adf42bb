#include "core/app/startup.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/set_install.h"
#include "core/collection/user_set_file.h"
#include "core/deck/banned_list.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

namespace strakon {
namespace {

void listSetFiles(AppState& state)
{
    state.installSetMenu = readInstallSetMenu(state.folders);
    for (const InstallSetItem& item : state.installSetMenu) {
        state.setPrintList.add(item.setName, state.collation);
        if (item.setName == "Limited")
            state.setPrintList.add("Unlimited", state.collation);
    }
}

void listInstalledSets(AppState& state)
{
    for (const std::string& file : state.settings.InstalledSets)
        if (file.size() > 4)
            listInstalledSet(state, file);
    state.setFilter.checkAll(true);
    state.filter.affiliations.checkAll(true);
}

void listUsers(AppState& state)
{
    for (const std::string& user : listUserNames(state.folders)) {
        state.users.add(user, state.collation);
        state.tradeUsers.add(user);
        state.tradeUsersList.add(user);
    }
}

// Keeps an index of the current version; rebuilds any other from every set file. An index too
// short to hold its version counts as one of an unreadable version.
void checkIndex(AppState& state)
{
    const Path path = indexPath(state.folders);
    if (fileExists(path)) {
        state.PreviousDbVersion = readIndexVersion(state.folders);
        if (!isValidVersionText(state.PreviousDbVersion))
            state.PreviousDbVersion = "1.90a";
        else if (state.PreviousDbVersion == kIndexVersion)
            return;
        deleteFile(path);
    }
    rebuildIndex(state);
}

// The index is derived from the set files: one that cannot be read through (an entry naming a
// set file or record that is not there) is built again from them, as an outdated one is.
void fillStartupCardList(AppState& state)
{
    const CardListOrder order = preferredCardListOrder(state.settings);
    try {
        fillCardList(state, order);
    } catch (const FileError&) {
        rebuildIndex(state);
        fillCardList(state, order);
    }
}

// The banned card choices: every name of the card list, sorted. A card list in alphabetical order
// is in their order already.
void listBannedChoices(AppState& state)
{
    std::vector<std::string> names = state.cardList.names();
    if (preferredCardListOrder(state.settings) != CardListOrder::Alphabetical)
        state.collation.sort(names);
    state.bannedChoose.assignInOrder(std::move(names));
}

} // namespace

void loadPreferences(AppState& state)
{
    if (auto settings = readSettingsFile(state.folders)) {
        state.settings = *settings;
        return;
    }
    state.settings = SettingsRecord::defaults();
    state.firstStart = true;
    writeSettingsFile(state.folders, state.settings);
    deleteFile(indexPath(state.folders));
    installSet(state, "Limited.set");
}

void runStartup(AppState& state, const std::function<void()>& preferencesRead)
{
    state.StartupDone = false;
    state.CardListOrderChanged = false;
    state.DeckOrderChanged = false;
    state.deck = Deck();
    state.CollectionClickEnabled = true;

    prepareProgramFolder(state.folders);
    loadPreferences(state);
    if (preferencesRead)
        preferencesRead();

    listSetFiles(state);
    listInstalledSets(state);
    listUsers(state);
    checkIndex(state);
    // The filter's set list has an item "Custom" of its own, which the set test never reads.
    if (!state.setFilter.items().contains(kCustomSet))
        state.setFilter.add(kCustomSet, true, state.collation);
    fillStartupCardList(state);
    listBannedChoices(state);

    state.StartupDone = true;
    state.deck.affiliation = 0; // "All (Generic)"
    if (!state.users.empty())
        state.users.selected = 0;
    if (!state.setBox.empty())
        state.setBox.selected = 0;
    state.setPrintList.add("All Sets", state.collation);
    state.setPrintList.selected = 0;

    for (const std::string& name : readBannedFile(state.folders))
        state.bannedCards.add(name, state.collation);

    if (auto style = readHtmlStyleFile(state.folders)) {
        state.htmlStyle = *style;
    } else {
        state.htmlStyle = HtmlStyleRecord::defaults(state.folders);
        writeHtmlStyleFile(state.folders, state.htmlStyle);
    }
}

} // namespace strakon
