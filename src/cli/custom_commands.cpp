// custom list/add/modify/delete/merge/install/uninstall

#include "cli/command_line.h"

#include "core/catalogue/custom_cards.h"
#include "core/catalogue/custom_install.h"
#include "core/catalogue/set_install.h"
#include "core/io/file_system.h"

#include <iterator>

namespace strakon::cli {
namespace {

// A bare file name is in the program folder, as the editor's file dialog starts there.
Path cardFilePathOf(const AppState& state, const Path& name)
{
    // Only '/' marks a folder, so "x.dbc" is looked for in the program folder while "cards/x.dbc"
    // stays where it is given.
    return name.native().find('/') == std::string::npos ? state.folders.program / name : name;
}

// The text fields an option sets, and what the editor's field is called in a message.
struct TextOption {
    const char* option;
    // A pointer to the member, through which applyFields stores the option's value.
    std::string CustomCardFields::*member;
    const char* field;
};
const TextOption kTextOptions[] = {
    {"--name", &CustomCardFields::name, "card name"},
    {"--image", &CustomCardFields::image, "picture file name"},
    {"--cost", &CustomCardFields::cost, "cost"},
    {"--assembly", &CustomCardFields::assembly, "assembly"},
    {"--logistics", &CustomCardFields::logistics, "logistics"},
    {"--munitions", &CustomCardFields::munitions, "munitions"},
    {"--politics", &CustomCardFields::politics, "politics"},
    {"--tactics", &CustomCardFields::tactics, "tactics"},
    {"--attack", &CustomCardFields::attack, "attack"},
    {"--armor", &CustomCardFields::armor, "armor"},
    {"--structure", &CustomCardFields::structure, "structure"},
    {"--mass", &CustomCardFields::mass, "mass"},
    {"--info", &CustomCardFields::info, "keyword line"},
    {"--author", &CustomCardFields::author, "author"},
};

// Gives the field name used when unstorable text is refused. Options outside the table only lose
// their "--", so "--resource1" names "resource1".
std::string fieldOf(const std::string& option)
{
    for (const TextOption& t : kTextOptions)
        if (option == t.option)
            return t.field;
    if (option.starts_with("--flavor"))
        return "card text";
    return option.substr(2);
}

template <typename Choices>
char codeOf(const Choices& choices, const std::string& caption, const std::string& option)
{
    // Captions must match exactly. The refusal lists every caption joined by '|'.
    for (const auto& c : choices)
        if (caption == c.caption)
            return c.code;
    std::string items;
    for (const auto& c : choices)
        items += std::string(items.empty() ? "" : "|") + c.caption;
    throw UsageError(option + " takes " + items + ", not '" + caption + "'");
}

// Sets the controls named by the options, as typed into the editor.
void applyFields(Arguments& args, CustomCardFields& f)
{
    while (!args.empty()) {
        const std::string option = args.take("FIELD");
        // --unique takes no value, and no option clears it.
        if (option == "--unique") {
            f.unique = true;
            continue;
        }
        // Every other option takes its value before the option itself is checked, so an unknown
        // option is reported only when a word follows it.
        const std::string value = args.takeStored(("a value after " + option).c_str(), fieldOf(option).c_str());
        bool done = false;
        for (const TextOption& t : kTextOptions)
            if (!done && option == t.option) {
                f.*t.member = value;
                done = true;
            }
        // Flavor options count from 1, so --flavor1 sets flavor[0]. As many are accepted as flavor
        // holds.
        for (std::size_t i = 0; i < f.flavor.size() && !done; ++i)
            if (option == "--flavor" + std::to_string(i + 1)) {
                f.flavor[i] = value;
                done = true;
            }
        for (std::size_t i = 0; i < f.affiliation.size() && !done; ++i)
            if (option == "--affiliation" + std::to_string(i + 1)) {
                // An empty value or "none" clears the slot; anything else must equal one of
                // kCardAffiliations exactly.
                bool known = value.empty() || value == "none";
                for (const char* a : kCardAffiliations)
                    known = known || value == a;
                if (!known)
                    throw UsageError(option + " takes one of the card affiliations or none, not '" + value + "'");
                f.affiliation[i] = value == "none" ? "" : value;
                done = true;
            }
        if (done)
            continue;
        if (option == "--resource1")
            f.resource1 = codeOf(kResourceChoices, value, option);
        else if (option == "--resource2")
            f.resource2 = codeOf(kResourceChoices, value, option);
        else if (option == "--speed")
            f.speed = codeOf(kSpeedChoices, value, option);
        else if (option == "--clan-is")
            f.clanIs = value == "none" ? ' ' : codeOf(kClanIsChoices, value, option);
        else if (option == "--type") {
            bool known = false;
            // The loop does not stop at a match, so the last caption equal to the value decides
            // the stored type.
            for (const TypeChoice& t : kCardTypeChoices)
                if (value == t.caption) {
                    f.type = t.stored;
                    known = true;
                }
            if (!known)
                throw UsageError("--type takes Command|IS Mech|Clan Mech|Mission|Vehicle|Battle Armor, not '" + value + "'");
        } else
            throw UsageError("unknown field '" + option + "'");
    }
}

int takeRecord(Arguments& args, const CustomCardFile& file)
{
    const int count = file.count();
    // An empty file is refused before N is read. For a file of three cards, N runs from 0 to 2.
    if (count == 0)
        throw UsageError("the card file holds no cards");
    return int(wholeNumber(args.take("N"), "N", 0, count - 1));
}

// Card files for merging: bare names from the program folder, others where they are.
std::vector<Path> mergeFiles(Arguments& args, const AppState& state)
{
    // At least one FILE is needed, and every word left over is another file.
    std::vector<Path> files{cardFilePathOf(state, args.takePath("FILE"))};
    while (!args.empty())
        files.push_back(cardFilePathOf(state, args.takePath("FILE")));
    return files;
}

int custom(Arguments& args, AppState& state)
{
    const std::string action = args.take("custom command");
    if (action == "install" || action == "uninstall") {
        args.expectEnd();
        if (action == "install")
            installCustomCards(state.folders);
        else
            uninstallCustomCards(state.folders);
        // The card list is refilled after either change to the index.
        refreshCardList(state);
        return kDone;
    }
    if (action == "merge") {
        mergeCustomFiles(state.folders, mergeFiles(args, state));
        return kDone;
    }
    if (action != "list" && action != "add" && action != "modify" && action != "delete")
        throw UsageError("unknown custom command '" + action + "'");

    // list, add, modify and delete all find FILE.dbc through the same bare-name rule.
    const CustomCardFile file(cardFilePathOf(state, args.takePath("FILE.dbc")));
    if (action == "list") {
        args.expectEnd();
        // Each line holds the record number, a tab, then the card's Name.
        for (int i = 0; i < file.count(); ++i)
            printLine(std::to_string(i) + "\t" + file.read(i).Name);
        return kDone;
    }
    if (action == "delete") {
        const int n = takeRecord(args, file);
        args.expectEnd();
        file.remove(n);
        return kDone;
    }

    Messages messages;
    try {
        if (action == "add") {
            // The file exists before the fields are read, so it stays created even when a field is
            // refused.
            file.ensureExists(); // choosing a new file creates it
            CustomCardFields fields;
            applyFields(args, fields);
            file.add(newCustomCard(fields));
        } else {
            const int n = takeRecord(args, file);
            const CardRecord shown = file.read(n);
            // Modify starts from the record's current fields, so only the options given change
            // anything.
            CustomCardFields fields = fieldsOfCard(shown);
            applyFields(args, fields);
            file.modify(n, cardFromFields(fields, shown));
        }
    } catch (const ConversionError& e) {
        messages.tell(e.what());
    }
    return messages.status();
}

const Command kCommands[] = {{"custom", custom}};

} // namespace

const CommandGroup kCustomCommands{
    kCommands,
    "  custom list FILE.dbc         the cards of a card file: number, tab, name\n"
    "  custom add FILE.dbc FIELD... \"Add Card\" with the fields given (a new file is created)\n"
    "  custom modify FILE.dbc N FIELD...  \"Modify Card\" on record N (from 0); a renamed card moves\n"
    "                               to its place in name order\n"
    "  custom delete FILE.dbc N     \"Delete Card\" on record N\n"
    "      FIELDs: --name --image --cost --assembly --logistics --munitions --politics --tactics\n"
    "      --attack --armor --structure --mass --flavor1..--flavor5 --info --author TEXT,\n"
    "      --resource1/--resource2 Assembly|Logistics|Munitions|Politics|Tactics|N/A,\n"
    "      --speed Fast|Medium|Slow|N/A, --type Command|\"IS Mech\"|\"Clan Mech\"|Mission|Vehicle|\"Battle Armor\",\n"
    "      --clan-is Clan|\"Inner Sphere\"|none, --affiliation1..3 FACTION|none, --unique\n"
    "  custom merge FILE...         merge card files into Custom.dbc (bare names: program folder)\n"
    "  custom install               install Custom.dbc into the card index\n"
    "  custom uninstall             take every custom card out of the card index\n",
};

} // namespace strakon::cli
