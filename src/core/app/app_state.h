#pragma once

#include "core/app/folders.h"
#include "core/app/html_style_record.h"
#include "core/app/name_list.h"
#include "core/app/progress.h"
#include "core/app/settings_record.h"
#include "core/catalogue/card_search.h"
#include "core/deck/card_filter.h"
#include "core/deck/deck.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace strakon {

// An item of the "Install Set" menu: the set it installs and the caption it shows.
struct InstallSetItem {
    std::string setName;
    std::string caption;
};

// Everything the program holds for its whole run: the folders, the shared flags, the preferences,
// and the lists the windows show.
struct AppState {
    Folders folders;

    std::string SetFileToInstall;
    std::string PreviousDbVersion;
    bool StartupDone = false;
    bool CardListOrderChanged = false;
    bool DeckOrderChanged = false;
    bool CollectionClickEnabled = true;
    bool firstStart = false; // this run wrote the first preferences

    Deck deck; // with its modified flag, file binding and type group ends
    std::string caption = "Strakon Deck Builder"; // of the main window

    SettingsRecord settings = SettingsRecord::defaults();
    HtmlStyleRecord htmlStyle;

    std::vector<InstallSetItem> installSetMenu;
    NameList setBox{true};        // installed sets of the "Set Tracking" page
    CheckList setFilter{true};    // installed sets of the card filter
    NameList setPrintList{true};  // sets of the "Set Printing" dialog
    NameList users{true};         // user choice of the "Set Tracking" page
    NameList tradeUsers;          // user choice of the "Trades" page
    NameList tradeUsersList;      // users of the "Trade Printing" dialog
    NameList cardList;            // the card list, in its shown order
    CardSearch cardSearch;        // what the search field looks through, kept by the fill
    NameList bannedChoose{true};  // choices of the "Add banned Card" dialog
    NameList bannedCards{true};   // the banned card list

    CardFilter filter;
    Collation collation = caselessCompare;
    ProgressSink* progress = &noProgress;
};

} // namespace strakon
