#pragma once

#include "core/app/settings_record.h"
#include "core/deck/deck.h"
#include "core/reports/print_surface.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

// A deck entry's card as the printout needs it: the name in the card index and the card type of
// its reference printing.
struct PrintedCard {
    std::string name;
    std::string cardType;
};
// Nothing when the index does not hold the name; file errors are thrown.
using PrintedCardLookup = std::function<std::optional<PrintedCard>(const std::string& name)>;

inline constexpr const char* kUnnamedDeckJob = "Strakon Deck";

// The groups of the printout, in their order on equal size.
enum class PrintGroup { Command, BattleMech, Vehicle, Mission, BattleArmor };
// The groups by the number of distinct names, largest first; ties keep the order above.
std::vector<PrintGroup> rankGroups(const Deck& deck);

// Text lines of the strategies box: hard breaks end lines, long lines break at the last blank
// that fits in `width` (a word with no blank to go back to breaks at the width).
std::vector<std::string> wrapStrategies(const std::string& text, int width,
                                        const std::function<int(const std::string&)>& measure);
// The miscellaneous text as one running text broken only at blanks; the last line is kept even
// when empty.
std::vector<std::string> wrapRunningText(const std::string& text, int width,
                                         const std::function<int(const std::string&)>& measure);
// The miscellaneous text without its trailing line breaks.
std::string trimTrailingBreaks(std::string text);
// Lines of the miscellaneous box: title and text, from the text's width on one line.
int miscLineEstimate(int textWidth, int pageWidth);

// The one-page deck printout, as one print job.
void printDeck(PrintSurface& surface, const Deck& deck, const SettingsRecord& settings,
               const PrintedCardLookup& lookup);

// The credit line under every printout: an italic lead-in, then the maker in bold italic.
inline constexpr const char* kMakerLeadIn = "Original program Copyright 1998 ";
inline constexpr const char* kMakerName = "Orvane Software";
// Draws a regular-weight pair in italic followed by bold italic, centred on `centre`.
void centredItalicPair(PrintSurface& surface, int centre, int y, const std::string& lead, const std::string& bold);

} // namespace strakon
