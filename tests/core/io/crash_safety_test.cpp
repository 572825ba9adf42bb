// A program killed in the middle of a whole-file rewrite leaves the old file or the new one,
// complete, never a mixture or a piece.

#include "core/app/preferences.h"
#include "core/catalogue/custom_cards.h"
#include "core/catalogue/set_install.h"
#include "core/collection/collection.h"
#include "core/collection/trade_log.h"
#include "core/deck/banned_list.h"
#include "core/deck/deck_file.h"
#include "core/io/file_system.h"
#include "core/reports/report_output.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;

// Kills a child that rewrites a file over and over at random moments; after each kill the file
// must be one of the versions the child writes.
void expectWholeFileAfterKills(const Path& path, const std::vector<std::vector<std::uint8_t>>& versions,
                               const std::function<void(int version)>& write)
{
    // Checks that each whole-file writer leaves on disk either a complete old version or a
    // complete new one when its process is killed mid-write. The writers covered are settings,
    // decks, the card index at start-up and on rebuild, new user files, picture copies, the trade
    // log, the banned list and custom card files. Each test first gets the allowed versions from
    // the writer itself, then passes expectWholeFileAfterKills a lambda that writes a version by
    // number. That helper forks a child that calls the lambda without end, kills it after a random
    // delay and compares the file with the allowed byte vectors. The fixed seed makes the kill
    // delays repeat from run to run.
    std::mt19937 random(12345);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        // The child cycles through the versions and never returns, so only the kill stops it, at
        // any point of any write.
        if (child == 0) {
            for (int i = 0;; ++i)
                write(i % int(versions.size()));
        }
        // The delay is up to 3999 microseconds, so the kill lands at varying points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::ifstream in(path.native(), std::ios::binary);
        // A missing file reads as no bytes, so an empty version stands for "no file".
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(versions.end(), std::find(versions.begin(), versions.end(), bytes)) << "round " << round << ": " << bytes.size() << " bytes";
    }
}

// The settings test treats the file as exactly one encoded record, so these bytes are its
// versions.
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
    // The file holds version a before the child starts.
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
    // Two hundred entries make the large deck's file much longer than the small one's.
    for (int i = 0; i < 200; ++i)
        large.entries.push_back("1 - Card " + std::to_string(i));
    const Path path = dir.programFile("deck.dkf");
    // The deck versions are taken from the files writeDeckFile itself writes.
    writeDeckFile(path, large);
    const auto largeBytes = dir.readBytes(path);
    writeDeckFile(path, small);
    const auto smallBytes = dir.readBytes(path);
    expectWholeFileAfterKills(path, {smallBytes, largeBytes},
                              [&](int v) { writeDeckFile(path, v == 0 ? small : large); });
}

// Start-up deletes an index of another version and rebuilds it from every set: the first set
// creates the index, the next merges into it. A kill anywhere leaves no index (the next start
// rebuilds it) or the whole one, never the first set's alone behind a valid header.
TEST(CrashSafety, RebuiltIndexAtStartUpIsMissingOrWhole)
{
    ProgramFolder dir;
    std::vector<CardRecord> limited, vanguard;
    for (int i = 0; i < 150; ++i) {
        limited.push_back(card("Card " + std::to_string(100 + i), "ISMech"));
        // Vanguard holds every second number from 100 to 398, so half of its names are also in
        // Limited and the second set must merge into the first set's index.
        vanguard.push_back(card("Card " + std::to_string(100 + 2 * i), "ISMech"));
    }
    dir.writeSet("Limited", limited);
    dir.writeSet("Vanguard", vanguard);
    AppState state = dir.state();
    const Path index = dir.programFile("cards.mbd");
    rebuildIndex(state);
    const auto whole = dir.readBytes(index);
    // Deleting the index first makes each call a start-up rebuild from nothing.
    expectWholeFileAfterKills(index, {{}, whole}, [&](int) {
        deleteFile(index);
        rebuildIndex(state);
    });
}

// A rebuild of a working index ("rebuild") keeps the old one until the new one is whole.
TEST(CrashSafety, RebuildKeepsTheOldIndexUntilTheNewIsWhole)
{
    ProgramFolder dir;
    std::vector<CardRecord> few, many;
    for (int i = 0; i < 300; ++i)
        (i < 20 ? few : many).push_back(card("Card " + std::to_string(100 + i), "ISMech"));
    dir.writeSet("Limited", few);
    AppState state = dir.state();
    rebuildIndex(state);
    const Path index = dir.programFile("cards.mbd");
    const auto before = dir.readBytes(index);
    Folders otherArt = dir.folders();
    // The second art folder holds the same Limited set plus Vanguard. The index stays in the
    // program folder, so both rebuilds replace the same file.
    otherArt.art = Path::fromNative(dir.folders().art.native() + "2");
    std::filesystem::create_directory(otherArt.art.native());
    std::filesystem::copy_file(dir.artFile("Limited.set").native(), (otherArt.art / "Limited.set").native());
    test::writeSetFile(otherArt.art / "Vanguard.set", "Vanguard", many);
    AppState other = state;
    other.folders = otherArt;
    rebuildIndex(other);
    const auto after = dir.readBytes(index);
    // Each write rebuilds from one art folder or the other, so the index swaps between the small
    // and the large version.
    expectWholeFileAfterKills(index, {before, after}, [&](int v) {
        AppState s = v == 0 ? state : other;
        rebuildIndex(s);
    });
}

TEST(CrashSafety, NewUsersAreMissingOrWhole)
{
    ProgramFolder dir;
    std::vector<CardRecord> cards;
    for (int i = 0; i < 300; ++i)
        cards.push_back(card("Card " + std::to_string(100 + i), "ISMech"));
    dir.writeSet("Limited", cards);
    AppState state = dir.state();
    state.setBox.add("Limited");
    // Limited is selected in the set box, and each retry in the child copies this set box.
    state.setBox.selected = 0;
    addUser(state, "Ann");
    const Path user = dir.programFile("Ann.usf");
    const auto whole = dir.readBytes(user);
    expectWholeFileAfterKills(user, {{}, whole}, [&](int) {
        deleteFile(user);
        // Each retry starts from a fresh state with the same set box before it adds the user
        // again.
        AppState s = dir.state();
        s.setBox = state.setBox;
        addUser(s, "Ann");
    });
}

TEST(CrashSafety, PictureCopiesAreMissingOrWhole)
{
    ProgramFolder dir;
    const Path source = dir.programFile("3dbar.gif");
    // The picture is 300000 bytes, all 7.
    dir.writeBytes(source, std::vector<std::uint8_t>(300000, 7));
    const Path copy = dir.artFile("3dbar.gif");
    expectWholeFileAfterKills(copy, {{}, dir.readBytes(source)}, [&](int) {
        deleteFile(copy);
        // With the copy deleted, each call copies the picture again, so the copy is either absent
        // or whole.
        copyPictureIfAbsent(source, copy);
    });
}

TEST(CrashSafety, TradeLogIsOldOrNew)
{
    ProgramFolder dir;
    TradeFields a{"Kim", "Lowe", "Ada", "3/4/2026", "1 Hill Road", "ada@example.org", "Zeus", "Atlas"};
    TradeFields b = a;
    // A 300-character field gives the replaced trade a different length from the original.
    b.received = std::string(300, 'R');
    for (int i = 0; i < 20; ++i)
        appendTrade(dir.folders(), a, TradeAnswer::Yes);
    const Path log = tradeLogPath(dir.folders());
    const auto before = dir.readBytes(log);
    // Replacing trade 7 with b and answer No gives the second version.
    replaceTrade(dir.folders(), 7, b, TradeAnswer::No);
    const auto after = dir.readBytes(log);
    expectWholeFileAfterKills(log, {before, after}, [&](int v) {
        // Writing a with Yes back gives the first version again, so the log swaps between the two.
        replaceTrade(dir.folders(), 7, v == 0 ? a : b, v == 0 ? TradeAnswer::Yes : TradeAnswer::No);
    });
}

TEST(CrashSafety, BannedListIsOldOrNew)
{
    ProgramFolder dir;
    NameList banned;
    for (int i = 0; i < 50; ++i)
        includeBannedCard(dir.folders(), banned, "Card " + std::to_string(100 + i), caselessCompare);
    const Path path = dir.programFile("banned.crd");
    const auto without = dir.readBytes(path);
    includeBannedCard(dir.folders(), banned, "Zeus", caselessCompare);
    const auto with = dir.readBytes(path);
    expectWholeFileAfterKills(path, {without, with}, [&](int) {
        NameList list;
        // A killed child's list in memory is lost, so each pass reads the file and toggles "Zeus"
        // from what is on disk.
        for (const std::string& name : readBannedFile(dir.folders()))
            list.add(name);
        if (!list.containsIgnoringCase("Zeus"))
            includeBannedCard(dir.folders(), list, "Zeus", caselessCompare);
        else
            removeBannedCard(dir.folders(), list, list.indexOf("Zeus"));
    });
}

TEST(CrashSafety, CustomCardFilesAreOldOrNew)
{
    ProgramFolder dir;
    const CustomCardFile file(dir.programFile("Mine.cdf"));
    file.ensureExists();
    for (int i = 0; i < 30; ++i)
        file.add(card("Card " + std::to_string(100 + i), "ISMech"));
    const auto without = dir.readBytes(file.path());
    // at is the number "Card 115a" was stored at among the thirty, and it is used to remove the
    // card again.
    const int at = file.add(card("Card 115a", "ISMech"));
    const auto with = dir.readBytes(file.path());
    expectWholeFileAfterKills(file.path(), {without, with}, [&](int) {
        // The count shows whether the extra card is present, so the child alternates between
        // adding and removing it.
        if (file.count() == 30)
            file.add(card("Card 115a", "ISMech"));
        else
            file.remove(at);
    });
}

} // namespace
} // namespace strakon
