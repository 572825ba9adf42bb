// Times one start of the desktop program: from main() to the window on screen with its card list
// filled, step by step.
//   startup_timing PROGRAM_FOLDER              one timed start
//   startup_timing --generate PROGRAM_FOLDER   writes the large generated catalogue first
// scripts/time-startup.sh runs it on the sample and the generated catalogue; under
// valgrind --tool=callgrind it counts the instructions of one start.

#include "generated_catalogue.h"

#include "core/app/folders.h"
#include "qt/appearance.h"
#include "ui/main_window.h"
#include "ui/drag_list.h"
#include "ui/pages.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point start = Clock::now();
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        strakon::bench::writeGeneratedCatalogue(strakon::Folders::forProgramFolder(strakon::Path::fromNative(argv[2])));
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_timing [--generate] PROGRAM_FOLDER\n");
        return 2;
    }

    // The offscreen platform's notices would hide the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    strakon::registerFontSubstitutions();
    const double qtReady = msSince(start);
    strakon::MainWindow window(strakon::Folders::forProgramFolder(strakon::Path::fromNative(argv[1])));
    const double windowBuilt = msSince(start);
    window.show();

    // Start-up runs from the event loop once the window is shown; it is done when the list is filled.
    const QListWidget* list = window.TabSheet1->CardListBox;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.startupRan() && list->count() > 0)
            app.quit();
    });
    poll.start(0);
    app.exec();
    const double filled = msSince(start);

    std::printf("Qt ready %7.1f ms   window built %7.1f ms   card list filled %7.1f ms   (%d cards)\n", qtReady,
                windowBuilt, filled, list->count());
    // Tearing the window down is no part of a start: ending here lets an instruction count
    // (valgrind --tool=callgrind) cover the start alone.
    std::fflush(stdout);
    std::_Exit(0);
}
