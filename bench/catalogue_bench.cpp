// How long the catalogue's whole-index work takes on a large catalogue: 19 sets of 1,050 cards
// whose names come from a pool of 15,000 (about 11,000 distinct cards), all 19 installed.
//   scripts/bench.sh

#include "core/app/app_state.h"
#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/set_install.h"
#include "core/io/file_system.h"
#include "core/io/text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using namespace strakon;
namespace fs = std::filesystem;

constexpr int kSets = 19;
constexpr int kCardsPerSet = 1050;
constexpr int kNamePool = 15000;

const char* const kTypes[] = {"Command", "ISMech", "ClanMech", "Vehicle", "Battle Armor", "Mission"};

std::string cardName(int i)
{
    static const char* const first[] = {"Atlas", "Zeus", "Raven", "Warden", "Ember", "Talon", "Bastion", "Gyrfalcon",
                                        "Hollow", "Drake", "Marrow", "Quill", "Cinder", "Vesper", "Orrin", "Sable"};
    static const char* const second[] = {"Strike", "Guard", "Lance", "Reserve", "Protocol", "Foundry", "Convoy",
                                         "Battalion", "Depot", "Relay", "Bulwark", "Vanguard"};
    return std::string(first[i % 16]) + " " + second[(i / 16) % 12] + " " + std::to_string(i);
}

// A program folder with the generated set files and preferences naming them all.
class Catalogue {
public:
    Catalogue()
    {
        root_ = fs::temp_directory_path() / ("strakon-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "DeckBuilder");
        fs::create_directories(root_ / "Art");
        folders_ = Folders::forProgramFolder((root_ / "DeckBuilder").string());

        std::mt19937 random(7);
        std::vector<int> pool(kNamePool);
        for (int i = 0; i < kNamePool; ++i)
            pool[std::size_t(i)] = i;
        SettingsRecord settings = SettingsRecord::defaults();
        for (int s = 0; s < kSets; ++s) {
            std::shuffle(pool.begin(), pool.end(), random);
            std::vector<CardRecord> cards;
            const std::string set = "Set " + std::to_string(s + 10);
            for (int c = 0; c < kCardsPerSet; ++c) {
                CardRecord r;
                r.Name = cardName(pool[std::size_t(c)]);
                r.CardType = kTypes[pool[std::size_t(c)] % 6];
                r.SetName = set;
                r.Rarity = "Common";
                cards.push_back(r);
            }
            std::sort(cards.begin(), cards.end(),
                      [](const CardRecord& a, const CardRecord& b) { return compareIndexOrder(a.Name, b.Name) < 0; });
            RecordFile file(joinPath(folders_.art, set + ".set"), CardRecord::kSize, RecordFile::Mode::Create);
            CardRecord header;
            header.Name = "1.0";
            header.CardInfo = kSetVersionInfo;
            file.append(header.encode());
            for (const CardRecord& r : cards)
                file.append(r.encode());
            settings.InstalledSets[std::size_t(s)] = set + ".set";
        }
        writeSettingsFile(folders_, settings);
        state_.folders = folders_;
        state_.settings = settings;
        rebuild();
    }
    ~Catalogue() { fs::remove_all(root_); }

    void rebuild()
    {
        deleteFile(indexPath(folders_));
        state_.StartupDone = false;
        rebuildIndex(state_);
    }

    AppState& state() { return state_; }
    const Folders& folders() const { return folders_; }

private:
    fs::path root_;
    Folders folders_;
    AppState state_;
};

Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

void RebuildIndex(benchmark::State& s)
{
    for (auto _ : s)
        catalogue().rebuild();
    s.counters["entries"] = double(IndexScan(catalogue().folders()).recordCount() - 1);
}

void FillCardList(benchmark::State& s, CardListOrder order)
{
    for (auto _ : s)
        fillCardList(catalogue().state(), order);
    s.counters["cards"] = double(catalogue().state().cardList.size());
}

void FindEntry(benchmark::State& s)
{
    IndexScan scan(catalogue().folders());
    std::vector<std::string> names;
    CardIndexEntry e;
    while (scan.next(e))
        names.push_back(e.Name);
    std::size_t i = 0;
    int most = 0;
    for (auto _ : s) {
        const FoundEntry found = findEntry(catalogue().folders(), names[i++ % names.size()]);
        most = std::max(most, found.recordsRead);
        benchmark::DoNotOptimize(found);
    }
    s.counters["most_reads"] = most;
    s.counters["read_bound"] = std::ceil(std::log2(double(names.size()))) + 1;
}

BENCHMARK(RebuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillCardList, alphabetical, CardListOrder::Alphabetical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillCardList, by_type, CardListOrder::ByType)->Unit(benchmark::kMillisecond);
BENCHMARK(FindEntry)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
