#pragma once

// The trade log "trades.lst": every trade of every user, one entry after the other, in cells of
// four bytes (a 16-bit number, a character, one byte of no meaning).
//
// One entry: a mark cell (5000 + the trade number), a size cell (the characters of the eight
// fields + 8), then each field as a length cell and one cell per character, then the answer cell.
// Trade numbers run 1, 2, 3, ... in file order.

#include "core/app/folders.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace strakon {

inline constexpr char kTradeLogName[] = "trades.lst";
inline constexpr std::size_t kTradeCellSize = 4;
// A cell above this value is a mark, so no size or length may exceed it.
inline constexpr int kTradeMarkBase = 5000;
inline constexpr int kMaxTradeNumber = 65535 - kTradeMarkBase;
inline constexpr std::size_t kMaxTradeText = std::size_t(kTradeMarkBase) - 8;

inline constexpr const char* kTradeNeedsNameMessage =
    "     Before you are allowed to save Trade Information, you must enter at least a First or Last name!";
inline constexpr const char* kTradeNeedsUserMessage =
    "     You must select a User to whom this trade occurred with before saving the info!";
inline constexpr const char* kTradeExistsMessage =
    "     You cannot add Trade information that already exists.  please use the Modify button!";
inline constexpr const char* kTradeNotSavedMessage =
    "     You cannot modify Trade Information that has not been saved yet!";
inline constexpr const char* kTradeModifyNeedsNameMessage =
    "     You cannot Modify Trade Information that does not have a First and/or Last Name!";
inline constexpr const char* kTradeRemoveUnselectedMessage =
    "     You must select a specific Trade before you can remove it from the trade file!";
inline constexpr const char* kTradeTooLongMessage =
    "     This trade holds too much text to be stored.  Shorten the address, the card lists or the other "
    "fields and try again!";
inline constexpr const char* kTradeLogFullMessage =
    "     The trade file holds as many trades as it can number.  Remove old trades before adding new ones!";
inline constexpr const char* kTradeGoneMessage =
    "     This trade is no longer in the trade file.  Choose it again from the list!";

// The eight texts of a trade, in file order. Line breaks are CR LF.
struct TradeFields {
    std::string user, last, first, date, address, email, received, sent;
    bool operator==(const TradeFields&) const = default;
};

// "Did the cards arrive in good shape?"
enum class TradeAnswer { None, Yes, No };

struct Trade {
    int number = 0;
    TradeFields fields;
    TradeAnswer answer = TradeAnswer::None;
};

Path tradeLogPath(const Folders& folders);

// "Last, First - date   [n]", or "First - date   [n]" without a last name.
std::string tradeListItem(const std::string& last, const std::string& first, const std::string& date, int number);
// The number an item ends with: the text after its last "[" without the final character.
std::optional<int> tradeNumberOfItem(const std::string& item);

// The refusals of the page's buttons, in the order they are checked; an empty user means none is
// chosen. Fields too long for the log's cells are refused as well.
std::optional<std::string> addTradeRefusal(const TradeFields& fields, bool tradeSelected);
std::optional<std::string> modifyTradeRefusal(const TradeFields& fields, bool tradeSelected);
std::optional<std::string> removeTradeRefusal(bool tradeSelected);
bool tradeTooLong(const TradeFields& fields);

// A missing log holds no trades. A damaged log (an entry running past the end of the file or a
// field past the end of its entry, a mark missing where an entry starts) is
// "Read beyond end of file"; nothing is then written.

// The list items of the user's trades (exact comparison), in file order.
std::vector<std::string> readTrades(const Folders& folders, const std::string& user);
std::optional<Trade> readTrade(const Folders& folders, int number);
// Every trade in file order, as the reports read the log: within its bounds, stopping without a
// word where a damaged log goes wrong, so the trades before the damage are still reported.
// Nothing when there is no log; a log that cannot be read at all throws FileError.
std::optional<std::vector<Trade>> readTradeLogWithinBounds(const Folders& folders);

// Every write goes through "new.lst", renamed over the log once complete, so the log is always
// either the old or the new one. Fields that are tradeTooLong() throw std::length_error.

// The new trade's number, one more than the last one; none when the log holds kMaxTradeNumber.
std::optional<int> appendTrade(const Folders& folders, const TradeFields& fields, TradeAnswer answer);
// Appends several trades in one rewrite of the log, numbered on from the last one; the number of
// the last, or none (nothing written) when the numbers would pass kMaxTradeNumber.
struct NewTrade {
    TradeFields fields;
    TradeAnswer answer = TradeAnswer::None;
};
std::optional<int> appendTrades(const Folders& folders, const std::vector<NewTrade>& trades);
// False, writing nothing, when no trade has that number.
bool replaceTrade(const Folders& folders, int number, const TradeFields& fields, TradeAnswer answer);
// The trades after it move up a number. False, writing nothing, when no trade has that number.
bool removeTrade(const Folders& folders, int number);

} // namespace strakon
