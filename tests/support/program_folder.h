#pragma once

// A fresh program folder with an Art folder beside it, removed again at the end of the test, and
// small writers for the files the tests start from.

#include "core/app/app_state.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"
#include "core/collection/user_set_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace strakon::test {

class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const Folders& folders() const { return folders_; }
    std::string programFile(const std::string& name) const;
    std::string artFile(const std::string& name) const;

    // Writes "<setName>.set": a version header when `version` is given, then the cards in the
    // order given (each card's SetName is set to setName).
    void writeSet(const std::string& setName, std::vector<CardRecord> cards,
                  std::optional<std::string> version = "1.0") const;
    void writeIndex(const std::string& version, const std::vector<CardIndexEntry>& entries) const;
    void writeUserFile(const std::string& user, const std::vector<UserSetRecord>& records) const;
    std::vector<UserSetRecord> readUserFile(const std::string& user) const;
    std::vector<CardIndexEntry> readIndexEntries() const; // header left out
    void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> readBytes(const std::string& path) const;

    // A state over these folders, as the start-up sequence would begin with it.
    AppState state() const;

private:
    std::string root_;
    Folders folders_;
};

CardRecord card(const std::string& name, const std::string& type = "Command", const std::string& info = "Command");
UserSetRecord delineator(const std::string& set, std::int32_t count);
UserSetRecord collected(const std::string& name, const std::string& set, bool isCollected = false, std::int32_t tradeQty = 0);

} // namespace strakon::test
