#pragma once

#include "core/app/app_state.h"
#include "core/catalogue/card_record.h"
#include "core/collection/user_set_record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr const char* kNoUserQuestion =
    "     No user set currently exists.  In order to alter a card's status, you must create a new user set.  "
    "Would you like to do this now?";
inline constexpr std::size_t kUserNameMax = 100;

// The set whose file holds a set's cards: "Unlimited" has no file of its own and uses Limited's.
std::string cardFileSetOf(const std::string& setName);

// The card records of a set's file in file order, its version header left out.
std::vector<CardRecord> readSetCards(const Folders& folders, const std::string& setName);

// A set's block as it is appended: the delineator, then one record per card, none collected.
std::vector<UserSetRecord> newBlock(const std::string& setName, const std::vector<CardRecord>& cards);

// Writes the set's block at the end of the user's file.
void appendBlock(const Folders& folders, const std::string& user, const std::string& setName);

// The set's block in the user's file (found by set name), appended when missing. A file whose
// block counts do not add up to its end gets nothing appended: the message says why.
std::optional<std::string> ensureBlock(const Folders& folders, const std::string& user, const std::string& setName);

// The records of the set's block, delineator first; nothing when the file has no such block.
std::optional<std::vector<UserSetRecord>> readBlock(const Folders& folders, const std::string& user,
                                                    const std::string& setName);

// How much of a set a user has: the cards of its block (the delineator first) that are collected,
// of all its cards.
struct SetProgress {
    int collected = 0;
    int cards = 0;
};
SetProgress progressOf(const std::vector<UserSetRecord>& block);

// A change to one card's record: the record as written, or the message shown instead. A card that
// its block lacks (the set file changed after the block was made) is reported, never confused with
// its neighbour.
struct CardChange {
    std::optional<UserSetRecord> record;
    std::optional<std::string> message;
};
CardChange setCollected(const Folders& folders, const std::string& user, const std::string& setName,
                        const std::string& cardName, bool collected);
// Adds `change` to the quantity for trade; a decrease stops at 0.
CardChange addTradeQty(const Folders& folders, const std::string& user, const std::string& setName,
                       const std::string& cardName, std::int32_t change);

// The question before "Check All" or "Uncheck All" rewrites a set of a collection.
std::string setAllCollectedQuestion(const std::string& setName, const std::string& user, bool collected);

// Marks every card of the set's block collected or not. When that changes at least one card,
// `confirm` is asked setAllCollectedQuestion first; without its yes nothing is written.
std::optional<std::string> setAllCollected(const Folders& folders, const std::string& user,
                                           const std::string& setName, bool collected,
                                           const std::function<bool(const std::string& question)>& confirm);

// Why a name cannot be a user's, whose file it names; nothing when it can.
std::optional<std::string> refusedUserName(const std::string& name);

// The set shown on the "Set Tracking" page ("" when none) and the current user (null when none).
std::string shownSet(const AppState& state);
const std::string* currentUser(const AppState& state);

// "OK" of the new-user dialog: a name equal to a listed one ignoring case changes nothing; a name
// that cannot be a file's is refused with the message. Otherwise the file is created with the
// shown set's block, and the name is listed for both pages and chosen.
std::optional<std::string> addUser(AppState& state, const std::string& name);

// "Yes" to deleting the current user: the file goes and the name leaves the user choice (the trade
// lists keep it for the trades recorded). The first remaining user is then chosen and gets the
// shown set's block.
std::optional<std::string> deleteUser(AppState& state);

// A user or a set was chosen: the current user (the first when none is chosen) gets the shown
// set's block. Nothing happens without users.
std::optional<std::string> showUserBlock(AppState& state);

} // namespace strakon
