// Writes the seed corpus of every reader with the program's own writers, so the seeds always
// match the current layouts. Usage: strakon_fuzz_seeds CORPUS_DIR

#include "core/app/folders.h"
#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/custom_cards.h"
#include "core/catalogue/set_install.h"
#include "core/collection/collection.h"
#include "core/collection/trade_log.h"
#include "core/collection/user_set_file.h"
#include "core/deck/banned_list.h"
#include "core/deck/deck_file.h"
#include "core/display/price_file.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

using namespace strakon;
namespace fs = std::filesystem;

namespace {

// A complete card with a fixed cost and attack, whose CardInfo repeats its type.
CardRecord card(const std::string& name, const std::string& type, const std::string& set)
{
    CardRecord c;
    c.Name = name;
    c.CardType = type;
    c.CardInfo = type;
    c.SetName = set;
    c.Rarity = "Common";
    c.Cost = 2;
    c.Attack = "3";
    return c;
}

// Writes the set file record by record through the record encoder. The header flag gives seeds
// both with and without the version header.
void writeSet(const Folders& f, const std::string& set, bool header)
{
    std::ofstream out(setFilePath(f, set).native(), std::ios::binary);
    if (header) {
        CardRecord h;
        h.CardInfo = kSetVersionInfo;
        h.Name = "1.0";
        auto b = h.encode();
        out.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    for (const auto& c : {card("Atlas", "ISMech", set), card("Command Post", "Command", set),
                          card("Mad Cat", "ClanMech", set)}) {
        auto b = c.encode();
        out.write(reinterpret_cast<const char*>(b.data()), b.size());
    }
}

// Each reader's seeds go in a subfolder named like that reader's enumerator in the fuzzer. A
// source file that does not exist is skipped silently.
void copyTo(const fs::path& corpus, const std::string& reader, const Path& from, const std::string& as)
{
    fs::create_directories(corpus / reader);
    if (fs::exists(from.native()))
        fs::copy_file(from.native(), corpus / reader / as, fs::copy_options::overwrite_existing);
}

// For seeds no writer produces: the string's bytes are written as they are.
void writeBytes(const fs::path& corpus, const std::string& reader, const std::string& as, const std::string& bytes)
{
    fs::create_directories(corpus / reader);
    std::ofstream(corpus / reader / as, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    // Resolved against the current directory before anything else happens.
    const fs::path corpus = fs::absolute(argv[1]);
    // The process id keeps concurrent seed runs apart.
    const fs::path root = fs::temp_directory_path() / ("strakon-seeds-" + std::to_string(::getpid()));
    const Folders f = Folders::forProgramFolder(Path::fromNative((root / "DeckBuilder").string()));
    fs::create_directories(f.program.native());
    fs::create_directories(f.art.native());

    writeSet(f, "Limited", true);
    writeSet(f, "Arsenal", false);
    copyTo(corpus, "set_file", setFilePath(f, "Limited"), "with_header.set");
    copyTo(corpus, "set_file", setFilePath(f, "Arsenal"), "no_header.set");

    AppState state;
    state.folders = f;
    // Installing both sets builds the index, which becomes the card_index seed.
    installSet(state, "Limited.set");
    installSet(state, "Arsenal.set");
    copyTo(corpus, "card_index", indexPath(f), "two_sets.mbd");

    writeSettingsFile(f, SettingsRecord::defaults());
    copyTo(corpus, "settings", f.program / kSettingsFile, "defaults.mbs");
    writeHtmlStyleFile(f, HtmlStyleRecord::defaults(f));
    copyTo(corpus, "html_style", f.program / kHtmlStyleFile, "defaults.mbs");

    Deck deck;
    deck.name = "Seed";
    deck.author = "Fuzz";
    deck.entries = {"3 - Atlas", "1 - Command Post"};
    writeDeckFile(f.program / "seed.dkf", deck);
    copyTo(corpus, "deck_file", f.program / "seed.dkf", "record_layout.dkf");
    // A second deck seed in the star-separated character layout, written as literal bytes rather
    // than through writeDeckFile.
    writeBytes(corpus, "deck_file", "character_layout.dkf",
               "v1.00*House Davion*Old Guard*Bob*a*b*c*2*Atlas*Command Post*1*2*3*4*5*6*7*8*9*10*11*12*13*14*"
               "2*3 - Atlas*1 - Command Post*");

    NameList banned{true};
    includeBannedCard(f, banned, "Atlas");
    includeBannedCard(f, banned, "Mad Cat");
    copyTo(corpus, "banned_list", f.program / kBannedFile, "two.crd");

    std::ofstream(userFilePath(f, "Ann").native(), std::ios::binary).flush(); // appendBlock needs the file
    appendBlock(f, "Ann", "Limited");
    appendBlock(f, "Ann", "Arsenal");
    // The user file ends up with two blocks, one with a card marked collected and the other with a
    // trade quantity of 2.
    setCollected(f, "Ann", "Limited", "Atlas", true);
    addTradeQty(f, "Ann", "Arsenal", "Mad Cat", 2);
    copyTo(corpus, "user_set", userFilePath(f, "Ann"), "two_blocks.usf");

    // One trade with every field filled and one with most fields empty and no last name.
    appendTrade(f, {"Fuzz", "Doe", "Jane", "1/2/99", "1 Road\r\nTown", "j@x", "Atlas", "Mad Cat"}, TradeAnswer::Yes);
    appendTrade(f, {"Other", "", "Bob", "2/2/99", "", "", "", ""}, TradeAnswer::None);
    copyTo(corpus, "trade_log", tradeLogPath(f), "two.lst");

    {
        // The price file is written by encoding PriceRecord values one after another.
        std::ofstream out((f.program / kPriceFile).native(), std::ios::binary);
        for (auto [name, price] : {std::pair{"Atlas", 1.25}, {"Command Post", 0.1}, {"Mad Cat", 12.5}}) {
            PriceRecord r{name, price};
            auto b = r.encode();
            out.write(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    copyTo(corpus, "price_file", f.program / kPriceFile, "three.prc");

    CustomCardFile custom(f.program / kCustomFile);
    // The file is created before any card is added to it.
    custom.ensureExists();
    custom.add(card("Zebra", "Vehicle", kCustomSet));
    custom.add(card("Atlas", "ISMech", kCustomSet));
    copyTo(corpus, "custom_cards", custom.path(), "two.dbc");

    // Only the temporary tree is removed; the corpus folder keeps the copies.
    fs::remove_all(root);
    return 0;
}
