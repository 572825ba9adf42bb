#pragma once

// A fresh program folder with an Art folder beside it, or a fresh installed program and its user,
// removed again at the end of the test, and small writers for the files the tests start from.

#include "core/app/app_state.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"
#include "core/collection/user_set_record.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace strakon {
// Paths show as the system's bytes in test failures.
inline void PrintTo(const Path& path, std::ostream* out) { *out << '"' << path.native() << '"'; }
} // namespace strakon

namespace strakon::test {

class ProgramFolder {
public:
    // The program folder is `programFolderName` (its bytes as the system has them) in a new
    // temporary folder, with "Art" beside it.
    explicit ProgramFolder(const std::string& programFolderName = "DeckBuilder");
    // An installed program in a new temporary folder: its executable in usr/bin, its shared files
    // in usr/share/strakon-deck-builder (with an empty Art folder), and the user's home in home/,
    // where the program folder is not made yet. $XDG_DATA_HOME is unset.
    struct Installed {};
    explicit ProgramFolder(Installed);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const Folders& folders() const { return folders_; }
    // Files of the two folders; names as the system has them (UTF-8).
    Path programFile(const std::string& name) const;
    Path artFile(const std::string& name) const;
    Path sharedFile(const std::string& name) const;
    // A path inside the temporary folder ("home", "usr/bin/deckbuilder").
    Path rootFile(const std::string& name) const;

    // Writes "<setName>.set": a version header when `version` is given, then the cards in the
    // order given (each card's SetName is set to setName).
    void writeSet(const std::string& setName, std::vector<CardRecord> cards,
                  std::optional<std::string> version = "1.0") const;
    // The same as a set of the shipped sample catalogue, in the shared Art folder.
    void writeSampleSet(const std::string& setName, std::vector<CardRecord> cards,
                        std::optional<std::string> version = "1.0") const;
    void writeIndex(const std::string& version, const std::vector<CardIndexEntry>& entries) const;
    void writeUserFile(const std::string& user, const std::vector<UserSetRecord>& records) const;
    std::vector<UserSetRecord> readUserFile(const std::string& user) const;
    std::vector<CardIndexEntry> readIndexEntries() const; // header left out
    void writeBytes(const Path& path, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> readBytes(const Path& path) const;
    // Every name in the program folder, hidden ones and folders too, in byte order: a temporary
    // file left behind shows here.
    std::vector<std::string> programFileNames() const;

    // A state over these folders, as the start-up sequence would begin with it.
    AppState state() const;

private:
    std::string root_;
    Folders folders_;
};

// Writes a set file at `path`, under any name and in any folder, as writeSet does.
void writeSetFile(const Path& path, const std::string& setName, std::vector<CardRecord> cards,
                  const std::optional<std::string>& version = "1.0");

CardRecord card(const std::string& name, const std::string& type = "Command", const std::string& info = "Command");
UserSetRecord delineator(const std::string& set, std::int32_t count);
UserSetRecord collected(const std::string& name, const std::string& set, bool isCollected = false, std::int32_t tradeQty = 0);

} // namespace strakon::test
