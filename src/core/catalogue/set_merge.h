#pragma once

// How a set's cards join the card index: the merge that the installation of one set and the
// rebuild from every set file share.

#include "core/app/folders.h"
#include "core/app/progress.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"
#include "core/io/record_file.h"

#include <functional>
#include <string>

namespace strakon {

// Reads a set file's cards in order, past its version header, stepping `progress` once per record
// read. A set without a single card is "Read beyond end of file".
class SetCards {
public:
    SetCards(const Folders& folders, const std::string& setFile, ProgressSink& progress);

    const CardRecord& current() const { return current_; }
    std::int32_t recordNo() const { return recordNo_; }
    bool done() const { return done_; }
    void advance() { next(); }
    // Whether this is "Limited", whose cards are "Unlimited" too.
    bool limited() const { return limited_; }

private:
    bool next();

    RecordFile file_;
    RecordScanner scan_;
    ProgressSink& progress_;
    CardRecord current_;
    std::int32_t recordNo_ = 0;
    bool done_ = false;
    bool limited_;
};

// The records of a set file, its header included (the share of a progress display).
std::int64_t setFileRecords(const Folders& folders, const std::string& setFile);

// Merges the set's cards into the entries that `next` hands over in index order (the header left
// out) and hands every entry of the result to `put`, in index order: a new card gets an entry of
// its own, a card the index holds gains the set's printing.
using NextEntry = std::function<bool(CardIndexEntry&)>;
using PutEntry = std::function<void(CardIndexEntry&&)>;
void mergeSetCards(SetCards& set, const NextEntry& next, const PutEntry& put);

// The header of a new index.
CardIndexEntry indexHeader();

} // namespace strakon
