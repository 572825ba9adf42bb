// How long the catalogue's whole-index work takes on the large generated catalogue.
//   scripts/bench.sh

#include "generated_catalogue.h"

#include "core/app/app_state.h"
#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/catalogue/card_list.h"
#include "core/catalogue/set_install.h"
#include "core/io/file_system.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace strakon;
namespace fs = std::filesystem;

// A program folder with the generated set files and preferences naming them all.
class Catalogue {
public:
    Catalogue()
    {
        root_ = fs::temp_directory_path() / ("strakon-bench-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "DeckBuilder");
        fs::create_directories(root_ / "Art");
        folders_ = Folders::forProgramFolder(Path::fromNative((root_ / "DeckBuilder").string()));

        bench::writeGeneratedCatalogue(folders_);
        state_.folders = folders_;
        state_.settings = *readSettingsFile(folders_);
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
