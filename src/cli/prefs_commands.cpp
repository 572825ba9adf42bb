// prefs [show], prefs set

#include "cli/command_line.h"

#include "core/app/preferences_editor.h"
#include "core/io/cp1252.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "qt/appearance.h"

#include <QColor>
#include <algorithm>
#include <charconv>
#include <filesystem>

namespace strakon::cli {
namespace {

std::string yesNoText(bool value) { return value ? "yes" : "no"; }
std::string color(std::uint32_t stored) { return colorText(stored).toStdString(); }

// Every field of both records, in the order the files hold them.
void show(const AppState& state)
{
    // Font names are listed in the Form-to-Mission order, while colours, styles and sizes run the
    // other way, Mission to Form; the two tables below keep both orders so each loop prints its
    // fields in the order the records hold them.
    const SettingsRecord& s = state.settings;
    auto field = [](const std::string& name, const std::string& value) { printLine(name + ": " + value); };
    // Each entry refers to a font inside the settings record, so the table is only valid while
    // show runs and copies no fonts.
    const struct {
        const char* kind;
        const TextKindFont& font;
    } byName[] = {{"Form", s.Form}, {"Standard", s.Standard}, {"Command", s.Command}, {"Mech", s.Mech}, {"Mission", s.Mission}};
    const struct {
        const char* kind;
        const TextKindFont& font;
    } byValue[] = {{"Mission", s.Mission}, {"Mech", s.Mech}, {"Command", s.Command}, {"Standard", s.Standard}, {"Form", s.Form}};

    field("Wallpaper", s.Wallpaper);
    for (const auto& k : byName)
        field(std::string(k.kind) + "FontName", k.font.name);
    for (const auto& k : byValue)
        field(std::string(k.kind) + "FontColor", color(k.font.color));
    field("MissionBackColor", color(s.MissionBackColor));
    field("MechBackColor", color(s.MechBackColor));
    field("CommandBackColor", color(s.CommandBackColor));
    field("StandardBackColor", color(s.StandardBackColor));
    for (const auto& k : byValue)
        field(std::string(k.kind) + "FontStyle", std::to_string(k.font.style));
    for (const auto& k : byValue)
        field(std::string(k.kind) + "FontSize", std::to_string(k.font.size));
    // The numbering starts at 1, so element 0 prints as InstalledSets1; there is one line for each
    // entry the vector holds.
    for (std::size_t i = 0; i < s.InstalledSets.size(); ++i)
        field("InstalledSets" + std::to_string(i + 1), s.InstalledSets[i]);
    field("SettingsVersion", s.SettingsVersion);
    field("AlphOrder", yesNoText(s.AlphOrder));
    field("DCIRules", yesNoText(s.DCIRules));
    field("AllowBanned", yesNoText(s.AllowBanned));
    field("AllowUnique", yesNoText(s.AllowUnique));
    // The deck order is a single character, so 'T' prints as "T".
    field("DeckOrder", std::string(1, s.DeckOrder));
    field("MaxDeck", std::to_string(s.MaxDeck));
    field("DupMax", std::to_string(s.DupMax));
    field("VehicleMax", std::to_string(s.VehicleMax));

    const HtmlStyleRecord& h = state.htmlStyle;
    field("BGColor", color(h.BGColor));
    field("TextColor", color(h.TextColor));
    field("LinkColor", color(h.LinkColor));
    field("FLinkColor", color(h.FLinkColor));
    field("HeaderFile", h.HeaderFile);
    field("FooterFile", h.FooterFile);
    field("BarFile", h.BarFile);
    field("BGImageFile", h.BGImageFile);
    field("UseHeader", yesNoText(h.UseHeader));
    field("UseFooter", yesNoText(h.UseFooter));
    field("UseBGImage", yesNoText(h.UseBGImage));
}

// RRGGBB as the colour boxes show it (a leading '#' allowed), stored as the program stores colours.
std::uint32_t parseColor(std::string text, const std::string& option)
{
    if (text.starts_with('#'))
        text.erase(0, 1);
    std::uint32_t rgb = 0;
    // Parsing is in base 16 with no "0x" prefix, so "FF8000" gives 0xFF8000.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    // Each check rejects a different case: the size test refuses "FFF" and "1FF8000", the error
    // test refuses text that starts with a non-hex character such as "zz0000", and the end test
    // refuses "12345g", where parsing stops early. The message shows the text after any '#' was
    // removed.
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + " takes a colour RRGGBB, not '" + text + "'");
    // QColor built from a QRgb is opaque, so "#FF8000" becomes a fully opaque orange before
    // storedColor converts it to the stored form.
    return storedColor(QColor(QRgb(rgb)));
}

// A file picked in an open dialog: it exists, and its full path is kept, when the preferences
// can hold it.
std::string chosenFile(const Path& path, const std::string& option)
{
    if (!fileExists(path))
        throw UsageError(option + ": no such file");
    // The relative path is made absolute against the current directory, and lexically_normal drops
    // "." and ".." parts without touching the disk. For example, "./art/../h.htm" run from /home/x
    // is kept as /home/x/h.htm.
    const Path full = Path::fromNative(std::filesystem::absolute(path.native()).lexically_normal().native());
    const auto text = full.toText();
    // A path that has no text form cannot be kept in the preferences. It raises RefusedText, which
    // main turns into a shown message and exit status 1.
    if (!text)
        throw RefusedText(unstorableTextMessage("file name after " + option));
    return *text;
}

// The limits and allowances sit in a panel that is disabled while the tournament rules are on.
void expectLimitsEditable(const SettingsRecord& settings)
{
    // Options apply in the order given, so this check sees the settings as earlier options left
    // them. "--dci no --max-deck 80" can pass, while "--max-deck 80 --dci no" is refused when the
    // rules were on.
    if (settings.DCIRules)
        throw UsageError("the deck limits are fixed while the tournament rules are on");
}

std::uint8_t limit(const std::string& text, const std::string& option, LimitRange range)
{
    // The narrowing cast relies on every range's high end being at most 255; the ranges in the
    // help text reach 120 at most.
    return std::uint8_t(wholeNumber(text, option, range.low, range.high));
}

// The wallpaper is chosen from the program's .bmp and .jpg pictures and loaded for the preview;
// a picture that cannot be loaded is not taken.
void chooseWallpaper(AppState& state, const std::string& name, Messages& messages)
{
    // The name must match one of the offered pictures exactly, compared as plain strings.
    const std::vector<std::string> pictures = wallpaperChoices(state.folders);
    if (std::find(pictures.begin(), pictures.end(), name) == pictures.end())
        throw UsageError("--wallpaper: no picture '" + name + "' (.bmp or .jpg) among the program's pictures");
    // A picture that fails to load does not end the command. Its message is gathered, the
    // wallpaper stays as it was, and later options still apply and are saved.
    try {
        loadWallpaper(state.folders, name);
    } catch (const PictureError& e) {
        messages.tellSystem(e.what());
        return;
    }
    // The wallpaper is assigned only after a successful load.
    state.settings.Wallpaper = name;
}

int set(Arguments& args, AppState& state)
{
    if (args.empty())
        throw UsageError("missing OPTION");
    // Settings are changed in place while options are read, but the HTML style is edited on a copy
    // that is handed to savePreferences. A usage error part way through skips the save, yet leaves
    // the earlier settings changes in the in-memory state.
    SettingsRecord& s = state.settings;
    HtmlStyleRecord style = state.htmlStyle;
    Messages messages;
    while (!args.empty()) {
        const std::string option = args.take("OPTION");
        const bool isFile = option == "--header" || option == "--footer" || option == "--bg-image" || option == "--bar";
        // File options take a path and compare its native text, so "none" counts as "no file" only
        // when it is written exactly like that.
        const Path file = isFile ? args.takePath(("a file after " + option).c_str()) : Path();
        // The value is taken before the option is recognised, so an unknown option still consumes
        // the argument after it.
        const std::string value = isFile ? file.native() : args.take(("a value after " + option).c_str());
        if (option == "--alph-order") {
            setCardListOrder(state, yesNo(value, option));
        } else if (option == "--deck-order") {
            // Only the three upper-case letters are accepted; "a" is refused.
            if (value != "A" && value != "T" && value != "M")
                throw UsageError("--deck-order takes A, T or M, not '" + value + "'");
            setDeckOrder(state, value[0]);
        } else if (option == "--dci") {
            setDciRules(s, yesNo(value, option));
        } else if (option == "--max-deck") {
            expectLimitsEditable(s);
            s.MaxDeck = limit(value, option, kMaxDeckRange);
        } else if (option == "--dup-max") {
            expectLimitsEditable(s);
            s.DupMax = limit(value, option, kDupMaxRange);
        } else if (option == "--vehicle-max") {
            expectLimitsEditable(s);
            s.VehicleMax = limit(value, option, kVehicleMaxRange);
        } else if (option == "--allow-unique") {
            expectLimitsEditable(s);
            s.AllowUnique = yesNo(value, option);
        } else if (option == "--allow-banned") {
            expectLimitsEditable(s);
            s.AllowBanned = yesNo(value, option);
        } else if (option == "--wallpaper") {
            chooseWallpaper(state, value, messages);
        } else if (option == "--text-color") {
            style.TextColor = parseColor(value, option);
        } else if (option == "--bg-color") {
            style.BGColor = parseColor(value, option);
        } else if (option == "--link-color") {
            style.LinkColor = parseColor(value, option);
        } else if (option == "--flink-color") {
            style.FLinkColor = parseColor(value, option);
        } else if (option == "--header" || option == "--footer" || option == "--bg-image") {
            // The binding picks pointers to the option's use flag and file field. For example,
            // "--footer none" clears UseFooter and leaves FooterFile untouched.
            const auto [use, stored] = option == "--header" ? std::pair{&style.UseHeader, &style.HeaderFile}
                : option == "--footer"                   ? std::pair{&style.UseFooter, &style.FooterFile}
                                                         : std::pair{&style.UseBGImage, &style.BGImageFile};
            *use = value != "none";
            // A file is checked and stored only when one is in use, so "none" never needs to exist
            // on disk.
            if (*use)
                *stored = chosenFile(file, option);
        } else if (option == "--bar") {
            // --bar has no "none" form; it always needs an existing file.
            style.BarFile = chosenFile(file, option);
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    // The command line has no open deck to re-order.
    savePreferences(state, style, nullptr);
    // The exit status comes from the gathered messages, such as a wallpaper that could not be
    // loaded.
    return messages.status();
}

int prefs(Arguments& args, AppState& state)
{
    // A bare "prefs" works like "prefs show".
    const std::string action = args.empty() ? "show" : args.take("prefs command");
    if (action == "set")
        return set(args, state);
    if (action != "show")
        throw UsageError("unknown prefs command '" + action + "'");
    // Any argument after "show" is a usage error.
    args.expectEnd();
    show(state);
    return kDone;
}

// main finds this entry by the name "prefs" when it searches the groups.
const Command kCommands[] = {{"prefs", prefs}};

} // namespace

// main prints this help text under --help, in its place among the groups, and it documents the
// fields in the same order show prints them.
const CommandGroup kPrefsCommands{
    kCommands,
    "  prefs [show]                 the preferences and the HTML style, 'Field: value' a line:\n"
    "                               Wallpaper, FormFontName, StandardFontName, CommandFontName,\n"
    "                               MechFontName, MissionFontName, then for Mission, Mech, Command,\n"
    "                               Standard, Form: KINDFontColor (#RRGGBB); MissionBackColor,\n"
    "                               MechBackColor, CommandBackColor, StandardBackColor; KINDFontStyle\n"
    "                               (style bits: 1 bold, 2 italic, 4 underline, 8 strike-out) and\n"
    "                               KINDFontSize in the same kind order; InstalledSets1..InstalledSets19,\n"
    "                               SettingsVersion, AlphOrder (yes|no), DCIRules, AllowBanned,\n"
    "                               AllowUnique, DeckOrder (A|T|M), MaxDeck, DupMax, VehicleMax; BGColor,\n"
    "                               TextColor, LinkColor, FLinkColor, HeaderFile, FooterFile, BarFile,\n"
    "                               BGImageFile, UseHeader, UseFooter, UseBGImage\n"
    "  prefs set OPTION...          the Preferences dialog, then Save; options apply in the order given:\n"
    "                               --alph-order yes|no, --deck-order A|T|M, --dci yes|no (yes puts back\n"
    "                               60, 6, 10 and no unique or banned allowance), --max-deck 60-120,\n"
    "                               --dup-max 3-15, --vehicle-max 3-30, --allow-unique yes|no,\n"
    "                               --allow-banned yes|no (these five are refused while DCI is on),\n"
    "                               --wallpaper FILE (a .bmp or .jpg of the program's pictures; one\n"
    "                               that cannot be loaded is not taken and its message shown),\n"
    "                               --text-color, --bg-color, --link-color, --flink-color RRGGBB,\n"
    "                               --header FILE|none, --footer FILE|none, --bg-image FILE|none,\n"
    "                               --bar FILE (files are kept with their full path)\n",
};

} // namespace strakon::cli
