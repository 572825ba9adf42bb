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

namespace {

using namespace strakon;

// A program folder with the generated set files and preferences naming them all.
class Catalogue {
public:
    // Writes the catalogue and its settings into the scratch folders, reads back the settings the
    // generator just wrote, and builds the index once, so every benchmark finds an index present.
    // The dereference relies on the settings file written a line earlier.
    Catalogue()
    {
        bench::writeGeneratedCatalogue(folders());
        state_.folders = folders();
        state_.settings = *readSettingsFile(folders());
        rebuild();
    }

    // Deletes the index file and resets StartupDone before rebuilding, so each timed rebuild
    // builds the index from nothing instead of reusing the previous one.
    void rebuild()
    {
        deleteFile(indexPath(folders()));
        state_.StartupDone = false;
        rebuildIndex(state_);
    }

    AppState& state() { return state_; }
    const Folders& folders() const { return scratch_.folders(); }

private:
    // Declared before state_, so it is built first and destroyed last: the folders exist for the
    // constructor body and outlive the state that refers to them.
    bench::ScratchFolders scratch_{"strakon-bench"};
    AppState state_;
};

// One shared catalogue, built by the first benchmark that asks for it. FillCardList and FindEntry
// then work on whatever index the constructor or the last RebuildIndex left.
Catalogue& catalogue()
{
    static Catalogue c;
    return c;
}

void RebuildIndex(benchmark::State& s)
{
    for (auto _ : s)
        catalogue().rebuild();
    // Every index record but one is counted as an entry.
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
        // Cycles through every indexed name in scan order. This needs a non-empty index.
        const FoundEntry found = findEntry(catalogue().folders(), names[i++ % names.size()]);
        most = std::max(most, found.recordsRead);
        benchmark::DoNotOptimize(found);
    }
    s.counters["most_reads"] = most;
    // The reads a binary search needs: for 11,000 names, log2 is about 13.4, which rounds up to
    // 14, plus 1 gives 15. It is shown beside most_reads for comparison.
    s.counters["read_bound"] = std::ceil(std::log2(double(names.size()))) + 1;
}

BENCHMARK(RebuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillCardList, alphabetical, CardListOrder::Alphabetical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillCardList, by_type, CardListOrder::ByType)->Unit(benchmark::kMillisecond);
BENCHMARK(FindEntry)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
