// A program killed in the middle of a whole-file rewrite leaves the old file or the new one,
// complete, never a mixture or a piece.

#include "core/app/preferences.h"
#include "core/deck/deck_file.h"
#include "core/io/file_system.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace strakon {
namespace {

using test::ProgramFolder;

// Kills a child that rewrites a file over and over at random moments; after each kill the file
// must be one of the versions the child writes.
void expectWholeFileAfterKills(const std::string& path, const std::vector<std::vector<std::uint8_t>>& versions,
                               const std::function<void(int version)>& write)
{
    std::mt19937 random(12345);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                write(i % int(versions.size()));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(versions.end(), std::find(versions.begin(), versions.end(), bytes)) << "round " << round;
    }
}

template <class Record> std::vector<std::uint8_t> bytesOf(const Record& record)
{
    const auto bytes = record.encode();
    return {bytes.begin(), bytes.end()};
}

TEST(CrashSafety, PreferencesAreOldOrNew)
{
    ProgramFolder dir;
    SettingsRecord a = SettingsRecord::defaults();
    SettingsRecord b = a;
    b.Wallpaper = "Steel.bmp";
    b.MaxDeck = 90;
    writeSettingsFile(dir.folders(), a);
    expectWholeFileAfterKills(dir.programFile("settings.mbs"), {bytesOf(a), bytesOf(b)},
                              [&](int v) { writeSettingsFile(dir.folders(), v == 0 ? a : b); });
}

TEST(CrashSafety, DeckFilesAreOldOrNew)
{
    ProgramFolder dir;
    Deck small, large;
    small.name = "Small";
    large.name = "Large";
    for (int i = 0; i < 200; ++i)
        large.entries.push_back("1 - Card " + std::to_string(i));
    const std::string path = dir.programFile("deck.dkf");
    writeDeckFile(path, large);
    const auto largeBytes = dir.readBytes(path);
    writeDeckFile(path, small);
    const auto smallBytes = dir.readBytes(path);
    expectWholeFileAfterKills(path, {smallBytes, largeBytes},
                              [&](int v) { writeDeckFile(path, v == 0 ? small : large); });
}

} // namespace
} // namespace strakon
