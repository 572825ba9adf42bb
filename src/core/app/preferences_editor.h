#pragma once

#include "core/app/app_state.h"

#include <functional>
#include <string>
#include <vector>

namespace strakon {

// The five text kinds of the main window, in the order the Preferences dialog lists them.
enum class TextKind { Standard, Command, BattleMech, Mission, Form };

TextKindFont& fontOf(SettingsRecord& settings, TextKind kind);
// The background colour of a kind; the form kind has none.
std::uint32_t* backColorOf(SettingsRecord& settings, TextKind kind);

// "Regular", "Bold", "Italic" or "Bold/Italic" for the styles 0 to 3; empty for any other.
std::string fontStyleName(std::uint8_t style);

// Ticking the tournament rules puts back their limits (60, 6, 10, no banned cards, one copy of
// a unique card); unticking leaves the limits as they are, now editable.
void setDciRules(SettingsRecord& settings, bool enforced);
void setCardListOrder(AppState& state, bool alphabetical);
void setDeckOrder(AppState& state, char order);

// The pictures the Preferences offer as wallpaper: the shipped .bmp and .jpg files, in name order.
// A wallpaper is stored by its name, so names the program's text cannot hold are not offered.
std::vector<std::string> wallpaperChoices(const Folders& folders);

// The Preferences read "html.mbs" anew each time they come up; unlike at start-up, a missing file
// is a FileError ("File not found"), and the style in memory stays as it was.
void reloadHtmlStyle(AppState& state);

// "Save" of the Preferences: writes both files (a file name whose box is unticked is dropped),
// refills the card list when its order was changed, and re-orders the open deck when the deck
// order was changed at any time during the run.
void savePreferences(AppState& state, HtmlStyleRecord style, const std::function<void()>& regroupDeck);
// "Cancel": nothing is written and no refill is pending; changed options stay in memory.
void cancelPreferences(AppState& state);

} // namespace strakon
