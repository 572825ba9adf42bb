#pragma once

#include "core/app/app_state.h"
#include "core/catalogue/card_record.h"
#include "core/catalogue/name_fixups.h"

#include <string>
#include <vector>

namespace strakon {

// The caption of a set's "Install Set" item: "Limited (1.0)", or "Arsenal (0.0)" for a set file
// without a version header.
std::string installSetCaption(const std::string& setName, const CardRecord& firstRecord);
// The set files of the Art folder ("*.set", any letter case), in name order.
std::vector<std::string> setFilesOf(const Folders& folders);
// One item per set file of the Art folder, in name order.
std::vector<InstallSetItem> readInstallSetMenu(const Folders& folders);

// Installs the set file `setFile` ("Limited.set"): merges its cards into the index (or creates the
// index from it), records it among the installed sets, saves the preferences, adds it to the set
// lists and, once start-up is done, refills the card list.
void installSet(AppState& state, const std::string& setFile);

// What the installation of one set and the rebuild share: the name fix-ups of installing
// `setFile`, and recording it among the installed sets, once, in the first empty slot, else the
// last; a new index starts the list afresh.
FixupContext fixupContext(const AppState& state, const std::string& setFile);
void recordInstalledSet(SettingsRecord& settings, const std::string& setFile, bool newIndex);

// The set name of a set file name: "Limited" for "Limited.set".
std::string setNameOf(const std::string& setFile);
// Whether the preferences record the set (by its name, "Limited") among the installed ones.
bool isSetInstalled(const SettingsRecord& settings, const std::string& setName);
// Whether the Art folder holds a set that is not installed yet.
bool hasSetsToInstall(const AppState& state);
// Adds an installed set to the set lists (with "Unlimited" beside "Limited"), once.
void listInstalledSet(AppState& state, const std::string& setFile);

// The progress window's title while the index is built.
inline constexpr const char* kRebuildingTitle = "Building the Card Index";

// Builds a new index from every set file of the Art folder (index_rebuild.cpp), in name order: the index, the
// installed sets and the set lists are those that installing the sets one by one into an empty
// program folder gives, and so are the collections' renames. Progress steps once per record of
// the set files.
void rebuildIndex(AppState& state);

// An "Install Set" item: installs the set, or only refreshes the card list when it is installed.
void reinstallSet(AppState& state, const std::string& setName);

// Refills the card list in the order of the preferences.
void refreshCardList(AppState& state);

} // namespace strakon
