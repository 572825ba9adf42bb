/*
 * Keeps each user's collection file, which holds one block per set: a delineator record carrying
 * the card count, then one record per card of the set's file. Blocks are appended on demand by
 * ensureBlock, and every edit calls it first. The one-card edits then reopen the file read-write,
 * find the card by name and rewrite only that record. Each read or write opens its own
 * UserSetFile, and a read handle is closed before the file is reopened for writing. The user
 * functions create, delete and choose user files through AppState, whose user list and set box
 * decide which block is shown.
 */
#include "core/collection/collection.h"

#include "core/catalogue/card_index.h"
#include "core/collection/user_set_file.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace strakon {
namespace {

std::string missingCardMessage(const std::string& card, const std::string& user, const std::string& set)
{
    return "     " + card + " is not in " + user + "'s " + set
           + " records.  The set file has changed since those records were made, so this card cannot be marked.";
}

std::string damagedFileMessage(const std::string& user, const std::string& set)
{
    return "     " + user + "'s user set is damaged: the card count of one of its sets does not fit the file.  " + set
           + " cannot be added to it.";
}

// The last record number of a block that the file really holds.
std::int64_t blockEnd(const UserSetFile& file, const UserSetBlock& block)
{
    // A negative count counts as 0, and the end never passes the file's last record. Example:
    // start 10 and count 5 give 15, but a file of 13 records caps it at 12.
    return std::min<std::int64_t>(block.start + std::max(block.count, 0), file.count() - 1);
}

CardChange changeCard(const Folders& folders, const std::string& user, const std::string& setName,
                      const std::string& cardName, const std::function<void(UserSetRecord&)>& change)
{
    // A set the user never opened gets its block here first; a damaged file returns the message
    // before anything is opened read-write.
    if (auto message = ensureBlock(folders, user, setName))
        return {std::nullopt, message};
    UserSetFile file(folders, user, RecordFile::Mode::ReadWrite);
    const auto block = file.findBlock(setName, UserSetFile::Match::SetNameAndDelineator);
    // A missing block and a missing card give the same message, so no neighbouring record is ever
    // changed in their place.
    const auto at = block ? file.findCard(*block, cardName) : std::nullopt;
    if (!at)
        return {std::nullopt, missingCardMessage(cardName, user, setName)};
    // Read, change, write back: the record returned is exactly the one written.
    UserSetRecord record = file.read(*at);
    change(record);
    file.write(*at, record);
    return {record, std::nullopt};
}

} // namespace

std::string cardFileSetOf(const std::string& setName) { return setName == "Unlimited" ? "Limited" : setName; }

std::vector<CardRecord> readSetCards(const Folders& folders, const std::string& setName)
{
    // An "Unlimited" block is built from Limited's file.
    const RecordFile file(setFilePath(folders, cardFileSetOf(setName)), CardRecord::kSize, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::vector<CardRecord> cards;
    CardRecord::Bytes bytes;
    while (scan.next(bytes)) {
        CardRecord card = CardRecord::decode(bytes);
        // position() is 1 just after the first record is read, so only the file's first record can
        // be dropped as a version header; a later card that looks like one is kept.
        if (scan.position() == 1 && isSetVersionHeader(card))
            continue;
        cards.push_back(std::move(card));
    }
    return cards;
}

std::vector<UserSetRecord> newBlock(const std::string& setName, const std::vector<CardRecord>& cards)
{
    std::vector<UserSetRecord> block;
    block.reserve(cards.size() + 1);
    // The delineator's count is what blockEnd later uses to find where the block stops.
    block.push_back(UserSetRecord{kSetDelineator, setName, "Full Set", true, std::int32_t(cards.size())});
    for (const CardRecord& card : cards)
        block.push_back(UserSetRecord{card.Name, setName, card.Rarity, false, 0});
    return block;
}

void appendBlock(const Folders& folders, const std::string& user, const std::string& setName)
{
    // The set file is read in full before the user file is opened, so an unreadable set file
    // leaves the user file untouched.
    const auto block = newBlock(setName, readSetCards(folders, setName));
    UserSetFile(folders, user, RecordFile::Mode::ReadWrite).append(block);
}

std::optional<std::string> ensureBlock(const Folders& folders, const std::string& user, const std::string& setName)
{
    {
        // Scoped so this read handle is closed before appendBlock reopens the file read-write.
        const UserSetFile file(folders, user, RecordFile::Mode::Read);
        if (file.findBlock(setName, UserSetFile::Match::SetName))
            return std::nullopt;
        // When the blocks' counts do not lead exactly to the end, an appended block would follow
        // unaccounted records, so nothing is added.
        if (!file.blocksReachEnd())
            return damagedFileMessage(user, setName);
    }
    appendBlock(folders, user, setName);
    return std::nullopt;
}

std::optional<std::vector<UserSetRecord>> readBlock(const Folders& folders, const std::string& user,
                                                    const std::string& setName)
{
    const UserSetFile file(folders, user, RecordFile::Mode::Read);
    const auto block = file.findBlock(setName, UserSetFile::Match::SetName);
    if (!block)
        return std::nullopt;
    std::vector<UserSetRecord> records;
    // A truncated file gives a shorter block rather than a read past its end.
    for (std::int64_t p = block->start; p <= blockEnd(file, *block); ++p)
        records.push_back(file.read(p));
    return records;
}

SetProgress progressOf(const std::vector<UserSetRecord>& block)
{
    SetProgress progress;
    // Index 0 is the delineator and is skipped. Example: a delineator and 3 cards, 2 of them
    // collected, give collected 2 of 3 cards.
    for (std::size_t i = 1; i < block.size(); ++i) {
        ++progress.cards;
        progress.collected += block[i].Collected ? 1 : 0;
    }
    return progress;
}

CardChange setCollected(const Folders& folders, const std::string& user, const std::string& setName,
                        const std::string& cardName, bool collected)
{
    return changeCard(folders, user, setName, cardName, [&](UserSetRecord& r) { r.Collected = collected; });
}

CardChange addTradeQty(const Folders& folders, const std::string& user, const std::string& setName,
                       const std::string& cardName, std::int32_t change)
{
    return changeCard(folders, user, setName, cardName, [&](UserSetRecord& r) {
        // The sum is taken in 64 bits so it cannot overflow; a decrease stops at 0 (5 and -8 give
        // 0) and an increase stops at the 32-bit maximum.
        std::int64_t qty = std::int64_t(r.TradeQty) + change;
        if (change < 0)
            qty = std::max<std::int64_t>(qty, 0);
        r.TradeQty = std::int32_t(std::min<std::int64_t>(qty, std::numeric_limits<std::int32_t>::max()));
    });
}

std::string setAllCollectedQuestion(const std::string& setName, const std::string& user, bool collected)
{
    return "     This marks every card of " + setName + " in " + user + "'s collection as "
           + (collected ? "collected" : "not collected") + ".  Continue?";
}

std::optional<std::string> setAllCollected(const Folders& folders, const std::string& user,
                                           const std::string& setName, bool collected,
                                           const std::function<bool(const std::string& question)>& confirm)
{
    if (auto message = ensureBlock(folders, user, setName))
        return message;
    std::vector<UserSetRecord> records;
    std::int64_t first = 0;
    {
        const UserSetFile file(folders, user, RecordFile::Mode::Read);
        const auto block = file.findBlock(setName, UserSetFile::Match::SetName);
        if (!block)
            return std::nullopt;
        // The delineator at block->start is skipped, so only card records are read and rewritten.
        first = block->start + 1;
        for (std::int64_t p = first; p <= blockEnd(file, *block); ++p)
            records.push_back(file.read(p));
    }
    // Nothing to change means no question, but the records are still written back below.
    const bool changes = std::any_of(records.begin(), records.end(),
                                     [collected](const UserSetRecord& r) { return r.Collected != collected; });
    // The question is asked with the file closed.
    if (changes && !confirm(setAllCollectedQuestion(setName, user, collected)))
        return std::nullopt;
    // Reopened read-write only now, after the read handle above has closed.
    UserSetFile file(folders, user, RecordFile::Mode::ReadWrite);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].Collected = collected;
        file.write(first + std::int64_t(i), records[i]);
    }
    return std::nullopt;
}

std::optional<std::string> refusedUserName(const std::string& name)
{
    const bool unfit = name.empty() || name == "." || name == ".." || name.size() > kUserNameMax
                       || std::any_of(name.begin(), name.end(), [](char c) {
                              const auto b = static_cast<unsigned char>(c);
                              // The unsigned cast lets bytes above 0x7F through, so non-ASCII
                              // names pass; only control bytes and both slash kinds are refused.
                              return c == '/' || c == '\\' || b < 0x20 || b == 0x7F;
                          });
    if (!unfit)
        return std::nullopt;
    return "     A user's name becomes a file name, so it cannot be empty, \".\" or \"..\", longer than 100 characters, "
           "or hold / \\ or control characters.  Choose another name!";
}

std::string shownSet(const AppState& state)
{
    const std::string* set = state.setBox.selectedName();
    return set ? *set : std::string();
}

const std::string* currentUser(const AppState& state) { return state.users.selectedName(); }

std::optional<std::string> addUser(AppState& state, const std::string& name)
{
    // No message is returned, so the dialog closes without a second entry.
    if (state.users.containsIgnoringCase(name))
        return std::nullopt;
    if (auto refused = refusedUserName(name))
        return refused;
    // The block is read before the file is made, and the file is written whole before it takes
    // its name, so that an unreadable set file, a stop or a full disk leaves no user behind.
    const std::string set = shownSet(state);
    // With no set shown, the new file starts empty.
    const auto block = set.empty() ? std::vector<UserSetRecord>() : newBlock(set, readSetCards(state.folders, set));
    FileCreation file(userFilePath(state.folders, name), UserSetRecord::kSize);
    file.file().writeMany(0, encodeRecords(block));
    file.commit();
    // A user deleted before keeps his place on the Trades page.
    if (!state.tradeUsers.contains(name))
        state.tradeUsers.add(name, state.collation);
    // add returns the new name's position, which becomes the selection.
    state.users.selected = state.users.add(name, state.collation);
    return std::nullopt;
}

std::optional<std::string> deleteUser(AppState& state)
{
    const std::string* user = currentUser(state);
    if (!user)
        return std::nullopt;
    deleteFile(userFilePath(state.folders, *user));
    // Only the user choice loses the name; tradeUsers keeps it.
    state.users.remove(state.users.selected);
    if (state.users.empty())
        return std::nullopt;
    state.users.selected = 0;
    return showUserBlock(state);
}

std::optional<std::string> showUserBlock(AppState& state)
{
    if (state.users.empty())
        return std::nullopt;
    // An invalid or missing selection falls back to the first user.
    if (!currentUser(state))
        state.users.selected = 0;
    const std::string set = shownSet(state);
    if (set.empty())
        return std::nullopt;
    return ensureBlock(state.folders, *currentUser(state), set);
}

} // namespace strakon
