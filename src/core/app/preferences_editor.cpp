/*
 * Helpers for the Preferences dialog that edit AppState's settings and style and save or drop
 * them. The order setters only raise flags, and savePreferences acts on those flags after writing
 * both files. CardListOrderChanged is cleared after the refill, but DeckOrderChanged is never
 * cleared here, so every later save regroups the deck.
 */
#include "core/app/preferences_editor.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_list.h"
#include "core/io/file_error.h"

#include <algorithm>

namespace strakon {

TextKindFont& fontOf(SettingsRecord& s, TextKind kind)
{
    switch (kind) {
    case TextKind::Standard: return s.Standard;
    case TextKind::Command: return s.Command;
    case TextKind::BattleMech: return s.Mech;
    case TextKind::Mission: return s.Mission;
    // Form leaves the switch for the shared return below, which also catches a value outside the
    // enum.
    case TextKind::Form: break;
    }
    return s.Form;
}

std::uint32_t* backColorOf(SettingsRecord& s, TextKind kind)
{
    switch (kind) {
    case TextKind::Standard: return &s.StandardBackColor;
    case TextKind::Command: return &s.CommandBackColor;
    case TextKind::BattleMech: return &s.MechBackColor;
    case TextKind::Mission: return &s.MissionBackColor;
    case TextKind::Form: break;
    }
    // Form has no background colour, so callers must check for null.
    return nullptr;
}

std::string fontStyleName(std::uint8_t style)
{
    static const char* const names[] = {"Regular", "Bold", "Italic", "Bold/Italic"};
    // Styles are bits, and 3 is bold plus italic. Any value with the underline or strike-out bit
    // (4 and up) gets an empty name.
    return style < 4 ? names[style] : "";
}

void setDciRules(SettingsRecord& s, bool enforced)
{
    if (enforced) {
        // These match SettingsRecord's defaults.
        s.MaxDeck = 60;
        s.DupMax = 6;
        s.VehicleMax = 10;
        s.AllowUnique = false;
        s.AllowBanned = false;
    }
    // The flag is set either way, and unticking leaves the limits alone.
    s.DCIRules = enforced;
}

void setCardListOrder(AppState& state, bool alphabetical)
{
    state.settings.AlphOrder = alphabetical;
    // Only marks the change. The card list is refilled by savePreferences.
    state.CardListOrderChanged = true;
}

void setDeckOrder(AppState& state, char order)
{
    state.settings.DeckOrder = order;
    state.DeckOrderChanged = true;
}

std::vector<std::string> wallpaperChoices(const Folders& folders)
{
    std::vector<Path> pictures;
    for (const char* suffix : {".bmp", ".jpg"})
        for (const Path& name : shippedFileNames(folders, suffix))
            pictures.push_back(name);
    // .bmp and .jpg names are sorted together by compareFileNames, not grouped by suffix.
    std::sort(pictures.begin(), pictures.end(), [](const Path& a, const Path& b) { return compareFileNames(a, b) < 0; });
    std::vector<std::string> names;
    // Pictures whose names have no text form are left out.
    for (const Path& picture : pictures)
        if (auto text = picture.toText())
            names.push_back(*text);
    return names;
}

void reloadHtmlStyle(AppState& state)
{
    const auto style = readHtmlStyleFile(state.folders);
    // The throw comes before the assignment, so htmlStyle keeps its old value.
    if (!style)
        throw FileError(FileError::Kind::NotFound, state.folders.program / kHtmlStyleFile);
    state.htmlStyle = *style;
}

void savePreferences(AppState& state, HtmlStyleRecord style, const std::function<void()>& regroupDeck)
{
    // Settings are written before the style. A throw from either write skips everything after it.
    writeSettingsFile(state.folders, state.settings);
    // `style` is a copy, so the caller's names survive. Both the stored style and state.htmlStyle
    // lose the unticked names.
    if (!style.UseHeader)
        style.HeaderFile.clear();
    if (!style.UseFooter)
        style.FooterFile.clear();
    if (!style.UseBGImage)
        style.BGImageFile.clear();
    state.htmlStyle = style;
    writeHtmlStyleFile(state.folders, style);
    if (state.CardListOrderChanged) {
        fillCardList(state, preferredCardListOrder(state.settings));
        state.CardListOrderChanged = false;
    }
    // DeckOrderChanged stays set, so each later save regroups the deck again.
    if (state.DeckOrderChanged && regroupDeck)
        regroupDeck();
}

// DeckOrderChanged is left set.
void cancelPreferences(AppState& state) { state.CardListOrderChanged = false; }

} // namespace strakon
