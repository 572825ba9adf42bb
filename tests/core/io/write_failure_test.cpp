// A disk that fills up during a write: the program says "Disk full" and the file it was
// replacing or extending stays as it was.

#include "core/app/preferences.h"
#include "core/catalogue/set_install.h"
#include "core/collection/collection.h"
#include "core/deck/banned_list.h"
#include "core/deck/deck_file.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace strakon {
namespace {

using test::card;
using test::ProgramFolder;

// Runs `write` in a child process whose files may not grow beyond `limit` bytes; returns the
// file error it ended with ("" when it succeeded).
std::string errorWithFileLimit(rlim_t limit, const std::function<void()>& write)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlimit limits{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &limits);
        std::string result;
        try {
            write();
        } catch (const FileError& e) {
            result = e.what();
        }
        if (::write(pipeFds[1], result.data(), result.size()) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, std::size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

class WriteFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<CardRecord> cards;
        for (int i = 0; i < 40; ++i)
            cards.push_back(card("Card " + std::to_string(100 + i), "ISMech"));
        dir.writeSet("Limited", cards);
        dir.writeSet("Arsenal", {card("Zeus", "ISMech")}, std::nullopt);
        installSet(state, "Limited.set");
    }

    // The error of `write` under the limit, and whether every file of the folder stayed the same.
    void expectDiskFullAndNothingChanged(rlim_t limit, const std::function<void()>& write)
    {
        std::map<std::string, std::vector<std::uint8_t>> before;
        for (const std::string& name : listFiles(dir.folders().program, ""))
            before[name] = dir.readBytes(dir.programFile(name));
        EXPECT_EQ("Disk full", errorWithFileLimit(limit, write));
        std::map<std::string, std::vector<std::uint8_t>> after;
        for (const std::string& name : listFiles(dir.folders().program, ""))
            after[name] = dir.readBytes(dir.programFile(name));
        EXPECT_EQ(before, after);
    }

    ProgramFolder dir;
    AppState state = dir.state();
};

TEST_F(WriteFailure, EveryKindOfWriteKeepsThePreviousFile)
{
    const std::size_t indexBytes = dir.readBytes(dir.programFile("cards.mbd")).size();
    // Merging a set rewrites the index: the new one no longer fits.
    expectDiskFullAndNothingChanged(indexBytes, [&] { installSet(state, "Arsenal.set"); });

    // The preferences and the HTML style are single records.
    expectDiskFullAndNothingChanged(1000, [&] { writeSettingsFile(state.folders, state.settings); });
    expectDiskFullAndNothingChanged(500, [&] { writeHtmlStyleFile(state.folders, HtmlStyleRecord{}); });

    // A deck file that grows past the limit.
    Deck deck;
    deck.name = "Big";
    for (int i = 0; i < 60; ++i)
        deck.entries.push_back("1 - Card " + std::to_string(100 + i));
    writeDeckFile(dir.programFile("big.dkf"), Deck{});
    expectDiskFullAndNothingChanged(1000, [&] { writeDeckFile(dir.programFile("big.dkf"), deck); });

    // Appending a record to the banned list: no piece of a record is left at its end.
    NameList banned(true);
    includeBannedCard(state.folders, banned, "Card 100");
    expectDiskFullAndNothingChanged(71 + 30, [&] { includeBannedCard(state.folders, banned, "Card 101"); });
    EXPECT_EQ(std::vector<std::string>{"Card 100"}, readBannedFile(state.folders));
}

} // namespace
} // namespace strakon
