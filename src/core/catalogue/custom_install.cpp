/*
 * Keeps the custom card file "Custom.dbc" and the card index in step. mergeCustomFiles folds other
 * card files into "Custom.dbc" by name, then points the installed custom index entries at their
 * new record numbers. installCustomCards interleaves custom entries into the index, and
 * uninstallCustomCards drops them again. Cards are first put in index name order by readSorted;
 * each pass then walks two sorted sequences side by side and writes through a FileReplacement that
 * is committed only after the last record is flushed. IndexReader supplies the index one entry
 * ahead, so the header is copied before the merge loop starts.
 */
#include "core/catalogue/custom_install.h"

#include "core/catalogue/card_index.h"
#include "core/catalogue/card_index_entry.h"
#include "core/catalogue/card_record.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"
#include "core/io/text.h"

#include <algorithm>

namespace strakon {
namespace {

// A card of a card file with its record number there.
struct NumberedCard {
    // The record exactly as read, so merged cards are written back byte for byte, not re-encoded.
    CardRecord::Bytes bytes;
    CardRecord card;
    // The card's position in the file before sorting; installed entries point here.
    std::int32_t recordNo;
};

// The cards of a card file in index name order, cards of one name in file order: files made
// before the editor kept its files in order, or made elsewhere, are put in order here, since the
// index and "Custom.dbc" must be.
std::vector<NumberedCard> readSorted(const Path& path)
{
    const RecordFile file(path, CardRecord::kSize, RecordFile::Mode::Read);
    RecordScanner scan(file, 0);
    std::vector<NumberedCard> cards;
    NumberedCard c;
    // The position is taken before next() advances it, so the first card gets 0, the second 1, and
    // so on; the comma operator runs both steps on each pass.
    while ((c.recordNo = std::int32_t(scan.position()), scan.next(c.bytes))) {
        c.card = CardRecord::decode(c.bytes);
        cards.push_back(c);
    }
    // Stable, so cards whose names compare equal keep file order, and the first of them is the one
    // that wins a later name clash.
    std::stable_sort(cards.begin(), cards.end(), [](const NumberedCard& a, const NumberedCard& b) {
        return compareIndexOrder(a.card.Name, b.card.Name) < 0;
    });
    return cards;
}

void mergeOne(const Path& customPath, const Path& from, ProgressSink& progress)
{
    const std::vector<NumberedCard> f = readSorted(from);
    const bool custom = fileExists(customPath);
    const std::vector<NumberedCard> c = custom ? readSorted(customPath) : std::vector<NumberedCard>();
    // Both first records are read before anything is compared.
    if (custom && f.empty())
        throw FileError(FileError::Kind::ReadBeyondEnd, from);
    if (custom && c.empty())
        throw FileError(FileError::Kind::ReadBeyondEnd, customPath);
    FileReplacement replacement(customPath, CardRecord::kSize);
    RecordAppender out(replacement.file());
    auto fi = f.begin(), ci = c.begin();
    while (fi != f.end() || ci != c.end()) {
        // An exhausted side counts as sorting last. With f = [B] and c = [A, B, C], the loop
        // writes A from the custom file, then B from the merged file while skipping the custom B,
        // then C.
        const int order = fi == f.end() ? 1 : ci == c.end() ? -1 : compareIndexOrder(fi->card.Name, ci->card.Name);
        if (order > 0) {
            out.add((ci++)->bytes);
            continue;
        }
        // Ties go to the merged file, so its card replaces the custom one of the same name; each
        // tie skips only one custom card.
        out.add((fi++)->bytes);
        if (order == 0)
            ++ci;
        // Only cards of the merged file count as steps, matching the record counts summed in
        // mergeCustomFiles.
        progress.step();
    }
    out.flush();
    replacement.commit();
}

// The index front to back, one entry ahead.
class IndexReader {
public:
    // advance() in the constructor loads the header, so done() right after construction means the
    // index holds no records.
    explicit IndexReader(const Path& path) : file_(path, CardIndexEntry::kSize, RecordFile::Mode::Read), scan_(file_, 0)
    {
        advance();
    }
    std::int64_t records() const { return file_.count(); }
    bool done() const { return done_; }
    const CardIndexEntry::Bytes& bytes() const { return bytes_; }
    const CardIndexEntry& entry() const { return entry_; }
    void advance()
    {
        done_ = !scan_.next(bytes_);
        if (!done_)
            entry_ = CardIndexEntry::decode(bytes_);
    }

private:
    RecordFile file_;
    RecordScanner scan_;
    CardIndexEntry::Bytes bytes_{};
    CardIndexEntry entry_;
    bool done_ = false;
};

// Points every installed custom entry at its card's record in "Custom.dbc" again.
void renumberInstalled(const Folders& folders, ProgressSink& progress)
{
    const Path customPath = folders.program / kCustomFile;
    RecordFile custom(customPath, CardRecord::kSize, RecordFile::Mode::Read);
    RecordFile index(indexPath(folders), CardIndexEntry::kSize, RecordFile::Mode::ReadWrite);
    const std::int64_t cards = custom.count();
    const std::int64_t entries = index.count();
    // Record 0 is the header and is skipped, giving entries - 1 progress steps, as counted in
    // mergeCustomFiles.
    for (std::int64_t i = 1; i < entries; ++i) {
        progress.step();
        CardIndexEntry e = CardIndexEntry::decode(index.read(i));
        if (e.Sets[0] != kCustomSet)
            continue;
        // Binary search over "Custom.dbc", which mergeOne has just written in name order.
        std::int64_t low = 0, high = cards - 1;
        while (low <= high) {
            const std::int64_t mid = (low + high) / 2;
            const CardRecord c = CardRecord::decode(custom.read(mid));
            const int order = compareIndexOrder(e.Name, c.Name);
            if (order > 0) {
                low = mid + 1;
            } else if (order < 0) {
                high = mid - 1;
            } else {
                // A hit in index order whose text differs, or whose number is already right,
                // leaves the index record untouched.
                if (c.Name == e.Name && e.SetRecord[0] != std::int32_t(mid)) {
                    e.SetRecord[0] = std::int32_t(mid);
                    index.write(i, e.encode());
                }
                break;
            }
        }
    }
    index.close();
}

// Only the name, the custom set and its record number are filled in; every other field keeps its
// default.
CardIndexEntry customEntry(const CardRecord& card, std::int32_t recordNo)
{
    CardIndexEntry e;
    e.Name = card.Name;
    e.Sets[0] = kCustomSet;
    e.SetRecord[0] = recordNo;
    return e;
}

} // namespace

std::vector<Path> customFilesToMerge(const Folders& folders)
{
    std::vector<Path> files = listFiles(folders.program, ".dbc", LetterCase::Exact);
    std::erase(files, Path(kCustomFile));
    return files;
}

void mergeCustomFiles(const Folders& folders, const std::vector<Path>& files, ProgressSink& progress)
{
    const Path customPath = folders.program / kCustomFile;
    // Without an index there is nothing installed to renumber.
    const bool renumber = !files.empty() && fileExists(indexPath(folders));
    // One step per index entry except the header, plus one per record of each file; sizes are
    // taken before any merge runs.
    std::int64_t steps = renumber ? recordCountOf(indexPath(folders), CardIndexEntry::kSize) - 1 : 0;
    for (const Path& file : files)
        steps += recordCountOf(file, CardRecord::kSize);
    const ProgressScope scope(progress, steps, kMergingCustomTitle);
    // Each file is merged into the "Custom.dbc" that the previous one left, so for a shared name
    // the last file listed wins.
    for (const Path& file : files)
        mergeOne(customPath, file, progress);
    if (renumber && fileExists(customPath))
        renumberInstalled(folders, progress);
}

void installCustomCards(const Folders& folders, ProgressSink& progress)
{
    const Path customPath = folders.program / kCustomFile;
    if (!fileExists(customPath))
        return;
    const std::vector<NumberedCard> cards = readSorted(customPath);
    IndexReader e(indexPath(folders));
    if (e.done())
        throw FileError(FileError::Kind::ReadBeyondEnd, indexPath(folders));
    // Each card and each index entry except the header costs one step, whether it is written,
    // skipped or replaced.
    const ProgressScope scope(progress, e.records() - 1 + std::int64_t(cards.size()), kInstallingCustomTitle);
    FileReplacement replacement(indexPath(folders), CardIndexEntry::kSize);
    RecordAppender out(replacement.file());
    // The header stays record 0, whatever the card names.
    out.add(e.bytes());
    e.advance();
    auto c = cards.begin();
    std::string lastCustom;
    bool anyCustom = false;
    while (c != cards.end() || !e.done()) {
        // Cards sharing a name make one entry: the first of them is the one installed.
        if (c != cards.end() && anyCustom && compareIndexOrder(c->card.Name, lastCustom) == 0) {
            ++c;
            progress.step();
            continue;
        }
        // Ties break as in mergeOne: an exhausted side sorts last, and on equal names the custom
        // card is written and the index entry of that name is dropped.
        const int order = c == cards.end() ? 1 : e.done() ? -1 : compareIndexOrder(c->card.Name, e.entry().Name);
        if (order > 0) {
            out.add(e.bytes());
            e.advance();
            progress.step();
            continue;
        }
        // recordNo is the card's place in the unsorted file, so the entry reads the right record
        // even when the file itself is out of order.
        out.add(customEntry(c->card, c->recordNo).encode());
        lastCustom = c->card.Name;
        anyCustom = true;
        if (order == 0) {
            e.advance();
            progress.step();
        }
        ++c;
        progress.step();
    }
    out.flush();
    replacement.commit();
}

void uninstallCustomCards(const Folders& folders)
{
    IndexReader e(indexPath(folders));
    FileReplacement replacement(indexPath(folders), CardIndexEntry::kSize);
    RecordAppender out(replacement.file());
    // The first record is always copied as the header; a later record stays only when its first
    // set is not the custom set.
    for (bool header = true; !e.done(); e.advance(), header = false)
        if (header || e.entry().Sets[0] != kCustomSet)
            out.add(e.bytes());
    out.flush();
    replacement.commit();
}

} // namespace strakon
