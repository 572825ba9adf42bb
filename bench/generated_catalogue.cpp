/*
 * Builds the timing catalogue on disk. A seeded shuffle of a name pool picks each set's cards,
 * each set is sorted into index order and written as a record file after a version header, and a
 * settings file naming every set as installed is written last. ScratchFolders creates the
 * temporary folder tree the catalogue goes into and removes it when destroyed. The fixed seed
 * makes the catalogue the same on every run.
 */
#include "generated_catalogue.h"

#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_record.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <algorithm>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace strakon::bench {
namespace {

// Each set takes the first kCardsPerSet entries of a fresh shuffle of this pool, so sets overlap
// and the same name appears in several sets.
constexpr int kNamePool = 15000;

const char* const kTypes[] = {"Command", "ISMech", "ClanMech", "Vehicle", "Battle Armor", "Mission"};

std::string cardName(int i)
{
    static const char* const first[] = {"Atlas", "Zeus", "Raven", "Warden", "Ember", "Talon", "Bastion", "Gyrfalcon",
                                        "Hollow", "Drake", "Marrow", "Quill", "Cinder", "Vesper", "Orrin", "Sable"};
    static const char* const second[] = {"Strike", "Guard", "Lance", "Reserve", "Protocol", "Foundry", "Convoy",
                                         "Battalion", "Depot", "Relay", "Bulwark", "Vanguard"};
    // i % 16 picks the first word and (i / 16) % 12 the second, and appending i keeps distinct
    // numbers distinct. For example, i = 17 gives "Zeus Guard 17".
    return std::string(first[i % 16]) + " " + second[(i / 16) % 12] + " " + std::to_string(i);
}

void writeSet(const Folders& folders, const std::string& set, std::vector<CardRecord> cards)
{
    // The records go into the set file in the index's own name order.
    std::sort(cards.begin(), cards.end(),
              [](const CardRecord& a, const CardRecord& b) { return compareIndexOrder(a.Name, b.Name) < 0; });
    RecordFile file(folders.art / Path::fromText(set + ".set"), CardRecord::kSize, RecordFile::Mode::Create);
    // The header record goes first, carrying "1.0" as its name and kSetVersionInfo as its card
    // info, ahead of every card.
    CardRecord header;
    header.Name = "1.0";
    header.CardInfo = kSetVersionInfo;
    file.append(header.encode());
    for (const CardRecord& r : cards)
        file.append(r.encode());
}

} // namespace

ScratchFolders::ScratchFolders(const std::string& name)
    : root_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
{
    // Clears any folder left under the same name before creating it afresh.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "DeckBuilder");
    std::filesystem::create_directories(root_ / "Art");
    folders_ = Folders::forProgramFolder(Path::fromNative((root_ / "DeckBuilder").string()));
}

ScratchFolders::~ScratchFolders() { std::filesystem::remove_all(root_); }

void writeGeneratedCatalogue(const Folders& folders)
{
    // A fixed seed, so every run generates the same sets.
    std::mt19937 random(7);
    std::vector<int> pool(kNamePool);
    for (int i = 0; i < kNamePool; ++i)
        pool[std::size_t(i)] = i;
    SettingsRecord settings = SettingsRecord::defaults();
    for (int s = 0; s < kSets; ++s) {
        // Each set reshuffles the previous order instead of starting again from 0..14999.
        std::shuffle(pool.begin(), pool.end(), random);
        std::vector<CardRecord> cards;
        const std::string set = "Set " + std::to_string(s + 10);
        for (int c = 0; c < kCardsPerSet; ++c) {
            CardRecord r;
            r.Name = cardName(pool[std::size_t(c)]);
            // The type depends only on the pool number, so a card has the same type in every set
            // it appears in.
            r.CardType = kTypes[pool[std::size_t(c)] % 6];
            r.SetName = set;
            r.Rarity = "Common";
            // A keyword line and card text as long as a printed card's, for the search to look through.
            r.CardInfo = std::string(kTypes[pool[std::size_t(c)] % 6]) + "-Unique-Mercenary-Inner Sphere";
            r.Flavor[0] = "When this unit enters play, choose an opposing unit; it cannot attack this turn.";
            // The number in the text is the pool number modulo 7, so it runs from 0 to 6.
            r.Flavor[1] = "Pay " + std::to_string(pool[std::size_t(c)] % 7) + " Logistics: draw a card, then discard a card.";
            r.Flavor[2] = "\"The line holds as long as we hold it.\"";
            cards.push_back(r);
        }
        writeSet(folders, set, std::move(cards));
        // Slot s names set s. This needs InstalledSets to have at least kSets slots.
        settings.InstalledSets[std::size_t(s)] = set + ".set";
    }
    writeSettingsFile(folders, settings);
}

} // namespace strakon::bench
