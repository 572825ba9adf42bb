// A disk that fills up during a write: the program says "Disk full" and the file it was
// replacing or extending stays as it was.

#include "core/app/preferences.h"
#include "core/catalogue/set_install.h"
#include "core/collection/collection.h"
#include "core/catalogue/custom_cards.h"
#include "core/collection/trade_log.h"
#include "core/deck/banned_list.h"
#include "core/deck/deck_file.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/reports/report_output.h"

#include "support/file_checks.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace strakon {
namespace {

using test::card;
using test::dropRoot;
using test::kTrade;
using test::ProgramFolder;

// Runs `write` in a child process after `limit` has restricted it; returns the file error it ended
// with ("" when it succeeded), with the file it names when `withFile`.
std::string errorInChild(const std::function<void()>& limit, const std::function<void()>& write,
                         bool withFile = false)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        limit();
        std::string result;
        try {
            write();
        } catch (const FileError& e) {
            result = withFile ? e.what() : e.text();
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

// Files may not grow beyond `bytes`: the disk is full.
std::function<void()> fileLimit(rlim_t bytes)
{
    return [bytes] {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlimit limits{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limits);
    };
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

    std::map<std::string, std::vector<std::uint8_t>> programFiles() const
    {
        std::map<std::string, std::vector<std::uint8_t>> files;
        for (const Path& name : listFiles(dir.folders().program, "", LetterCase::Exact))
            files[name.native()] = dir.readBytes(dir.folders().program / name);
        return files;
    }

    // `write` restricted by `limit` ends with `error`, and every file of the folder stays the same.
    void expectErrorAndNothingChanged(const std::string& error, const std::function<void()>& limit,
                                      const std::function<void()>& write)
    {
        const auto before = programFiles();
        EXPECT_EQ(error, errorInChild(limit, write));
        EXPECT_EQ(before, programFiles());
    }

    void expectDiskFullAndNothingChanged(rlim_t limit, const std::function<void()>& write)
    {
        expectErrorAndNothingChanged("Disk full", fileLimit(limit), write);
    }

    ProgramFolder dir;
    AppState state = dir.state();
};

Deck bigDeck()
{
    Deck deck;
    deck.name = "Big";
    for (int i = 0; i < 60; ++i)
        deck.entries.push_back("1 - Card " + std::to_string(100 + i));
    return deck;
}

TEST_F(WriteFailure, EveryKindOfWriteKeepsThePreviousFileWhenTheDiskIsFull)
{
    const std::size_t indexBytes = dir.readBytes(dir.programFile("cards.mbd")).size();
    // Merging a set rewrites the index: the new one no longer fits.
    expectDiskFullAndNothingChanged(indexBytes, [&] { installSet(state, "Arsenal.set"); });
    // A rebuild that cannot finish leaves the index and the preferences it would replace.
    expectDiskFullAndNothingChanged(indexBytes, [&] { rebuildIndex(state); });

    // The preferences and the HTML style are single records.
    expectDiskFullAndNothingChanged(1000, [&] { writeSettingsFile(state.folders, state.settings); });
    expectDiskFullAndNothingChanged(500, [&] { writeHtmlStyleFile(state.folders, HtmlStyleRecord{}); });

    // A deck file that grows past the limit.
    writeDeckFile(dir.programFile("big.dkf"), Deck{});
    expectDiskFullAndNothingChanged(1000, [&] { writeDeckFile(dir.programFile("big.dkf"), bigDeck()); });

    // Appending a record to the banned list: no piece of a record is left at its end.
    NameList banned(true);
    includeBannedCard(state.folders, banned, "Card 100");
    expectDiskFullAndNothingChanged(71 + 30, [&] { includeBannedCard(state.folders, banned, "Card 101"); });
    EXPECT_EQ(std::vector<std::string>{"Card 100"}, readBannedFile(state.folders));

    // The trade log is rewritten whole for a new trade.
    appendTrade(state.folders, kTrade, TradeAnswer::Yes);
    const std::size_t logBytes = dir.readBytes(tradeLogPath(state.folders)).size();
    expectDiskFullAndNothingChanged(logBytes + 10, [&] { appendTrade(state.folders, kTrade, TradeAnswer::No); });

    // A new user's file is made whole before it takes its name: no empty or torn user is left.
    state.setBox.selected = state.setBox.indexOf("Limited");
    expectDiskFullAndNothingChanged(500, [&] { addUser(state, "Lee"); });

    // A picture copied beside a page: a copy that does not fit leaves no file.
    dir.writeBytes(dir.artFile("big.gif"), std::vector<std::uint8_t>(5000, 1));
    expectErrorAndNothingChanged("", fileLimit(1000), [&] {
        copyPictureIfAbsent(dir.artFile("big.gif"), dir.programFile("big.gif"));
    });

    // A collection grows by a set's block.
    addUser(state, "Kim");
    appendBlock(state.folders, "Kim", "Limited");
    const std::size_t userBytes = dir.readBytes(dir.programFile("Kim.usf")).size();
    expectDiskFullAndNothingChanged(userBytes + 300, [&] { appendBlock(state.folders, "Kim", "Unlimited"); });

    // A custom card file is rewritten with the new card in its place.
    const CustomCardFile custom(dir.programFile("Mine.cdf"));
    custom.ensureExists();
    custom.add(card("Card 200", "ISMech"));
    expectDiskFullAndNothingChanged(CardRecord::kSize + 100, [&] { custom.add(card("Card 150", "ISMech")); });
}

TEST_F(WriteFailure, TheErrorNamesTheFileBeingWrittenNotItsTemporaryName)
{
    writeDeckFile(dir.programFile("big.dkf"), Deck{});
    const auto write = [&] { writeDeckFile(dir.programFile("big.dkf"), bigDeck()); };
    EXPECT_EQ("Disk full: " + dir.programFile("big.dkf").native(), errorInChild(fileLimit(1000), write, true));
}

TEST_F(WriteFailure, EveryKindOfWriteIntoAReadOnlyFolderIsRefused)
{
    NameList banned(true);
    includeBannedCard(state.folders, banned, "Card 100");
    appendTrade(state.folders, kTrade, TradeAnswer::Yes);
    addUser(state, "Kim");
    const CustomCardFile custom(dir.programFile("Mine.cdf"));
    custom.ensureExists();
    writeDeckFile(dir.programFile("big.dkf"), Deck{});

    namespace fs = std::filesystem;
    const fs::path program(state.folders.program.native());
    fs::permissions(program.parent_path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    for (const auto& file : fs::directory_iterator(program))
        fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);

    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"index", [&] { installSet(state, "Arsenal.set"); }},
        {"preferences", [&] { writeSettingsFile(state.folders, state.settings); }},
        {"HTML style", [&] { writeHtmlStyleFile(state.folders, HtmlStyleRecord{}); }},
        {"deck", [&] { writeDeckFile(dir.programFile("big.dkf"), bigDeck()); }},
        {"banned list", [&] { includeBannedCard(state.folders, banned, "Card 101"); }},
        {"trade log", [&] { appendTrade(state.folders, kTrade, TradeAnswer::No); }},
        {"collection", [&] { appendBlock(state.folders, "Kim", "Limited"); }},
        {"custom cards", [&] { custom.add(card("Card 150", "ISMech")); }},
    };
    for (const auto& [kind, write] : writes) {
        SCOPED_TRACE(kind);
        expectErrorAndNothingChanged("File access denied", [] { dropRoot(3); }, write);
    }
}

} // namespace
} // namespace strakon
