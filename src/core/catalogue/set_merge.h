#pragma once

// How a set's cards join the card index: the merge that the installation of one set and the
// rebuild from every set file share.

#include "core/app/folders.h"
#include "core/app/progress.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <string>

namespace strakon {

// Reads a set file's cards in order, past its version header, stepping `progress` once per record
// read. A set without a single card is "Read beyond end of file".
class SetCards {
public:
    SetCards(const Folders& folders, const std::string& setFile, ProgressSink& progress);

    const CardIndexFields& current() const { return current_; }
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
    CardIndexFields current_;
    std::int32_t recordNo_ = 0;
    bool done_ = false;
    bool limited_;
};

// The header of a new index.
CardIndexEntry indexHeader();

// The entry of a card the index does not hold yet: the set's printing in slot 1 (with "Unlimited"
// beside "Limited").
CardIndexEntry newEntry(const SetCards& set);
// The card is in the index already: the new printing goes first, but behind a
// "Commander's Edition" reference printing. A set the entry lists already keeps its one slot.
void addPrinting(CardIndexEntry& e, const SetCards& set);

// Merges the set's cards into an index walked in index order, the header left out. `Index` hands
// over its entries (`CardIndexEntry* next()`, null after the last) and takes the merged index in
// order: `keep(entry)` for an entry it handed over, changed or not, `add(entry&&)` for a new one.
template <class Index> void mergeSetCards(SetCards& set, Index& index)
{
    CardIndexEntry* e = index.next();
    while (e || !set.done()) {
        const int order = !e ? -1 : set.done() ? 1 : compareIndexOrder(set.current().Name, e->Name);
        if (order < 0) {
            index.add(newEntry(set));
            set.advance();
            continue;
        }
        if (order == 0) {
            addPrinting(*e, set);
            set.advance();
        }
        index.keep(*e);
        e = index.next();
    }
}

} // namespace strakon
