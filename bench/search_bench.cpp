// How long a keystroke in the card list's search field takes on the large generated catalogue:
// the search through the texts the fill kept, and the whole keystroke in the window (the list
// refilled with the cards found, the first of them shown when the one shown is not among them).
//   scripts/bench.sh

#include "generated_catalogue.h"

#include "qt/appearance.h"
#include "ui/drag_list.h"
#include "ui/main_window.h"
#include "ui/pages.h"
#include "ui/search_field.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace strakon;

// The desktop program started on a program folder with the generated catalogue.
class Program {
public:
    Program()
    {
        bench::writeGeneratedCatalogue(scratch_.folders());
        window_ = std::make_unique<MainWindow>(scratch_.folders());
        window_->show();
        window_->FormShow();
    }

    MainWindow& window() { return *window_; }

private:
    bench::ScratchFolders scratch_{"strakon-search-bench"};
    std::unique_ptr<MainWindow> window_; // closed before its folder goes
};

// Made at the first benchmark that needs it, and ended before the application is.
std::unique_ptr<Program> started;

Program& program()
{
    if (!started)
        started = std::make_unique<Program>();
    return *started;
}

// The search alone, over every card of the list.
void FindInKeptTexts(benchmark::State& s, const char* typed)
{
    const AppState& state = program().window().state();
    std::size_t found = 0;
    for (auto _ : s) {
        const auto positions = state.cardSearch.find(state.cardList.names(), typed);
        found = positions.size();
        benchmark::DoNotOptimize(positions);
    }
    s.counters["cards"] = double(state.cardList.size());
    s.counters["found"] = double(found);
}

// One keystroke after another: "vanguard 7" typed letter by letter, then taken back.
void Keystroke(benchmark::State& s)
{
    std::vector<QString> steps;
    const QString word = "vanguard 7";
    for (int n = 1; n <= word.size(); ++n)
        steps.push_back(word.left(n));
    for (int n = int(word.size()) - 1; n >= 0; --n)
        steps.push_back(word.left(n));
    MainWindow& w = program().window();
    w.FindCard1Click();
    std::size_t i = 0;
    double slowest = 0;
    for (auto _ : s) {
        const auto start = std::chrono::steady_clock::now();
        w.TabSheet1->SearchBox->setText(steps[i++ % steps.size()]);
        QApplication::processEvents();
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    w.TabSheet1->SearchBox->clear();
    s.counters["cards"] = double(w.state().cardList.size());
    s.counters["slowest_ms"] = slowest;
}

BENCHMARK_CAPTURE(FindInKeptTexts, one_letter, "v")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindInKeptTexts, a_word, "vanguard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindInKeptTexts, in_the_text, "logistics: draw")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindInKeptTexts, nothing, "zzz")->Unit(benchmark::kMillisecond);
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // No display needed, and the offscreen platform's notices would hide the figures.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    registerFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    started.reset();
    return 0;
}
