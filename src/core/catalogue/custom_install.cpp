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

constexpr const char* kMergeTemp = "temp.dbc";
constexpr const char* kIndexTemp = "temp.mbd";

// A record file read front to back, one record ahead.
template <typename Record>
class Reader {
public:
    explicit Reader(const std::string& path)
        : file_(path, Record::kSize, RecordFile::Mode::Read), scan_(file_, 0)
    {
        advance();
    }
    bool done() const { return done_; }
    const typename Record::Bytes& bytes() const { return bytes_; }
    const Record& record() const { return record_; }
    std::int32_t recordNo() const { return recordNo_; }
    void advance()
    {
        recordNo_ = std::int32_t(scan_.position());
        done_ = !scan_.next(bytes_);
        if (!done_)
            record_ = Record::decode(bytes_);
    }

private:
    RecordFile file_;
    RecordScanner scan_;
    typename Record::Bytes bytes_{};
    Record record_;
    std::int32_t recordNo_ = 0;
    bool done_ = false;
};

void copyCards(const std::string& from, const std::string& to)
{
    Reader<CardRecord> in(from);
    RecordFile file(to, CardRecord::kSize, RecordFile::Mode::Create);
    RecordAppender out(file);
    for (; !in.done(); in.advance())
        out.add(in.bytes());
    out.flush();
    file.close();
}

void mergeOne(const std::string& customPath, const std::string& from)
{
    Reader<CardRecord> f(from);
    if (!fileExists(customPath)) {
        copyCards(from, customPath);
        return;
    }
    Reader<CardRecord> c(customPath);
    // Both first records are read before anything is compared.
    if (f.done() || c.done())
        throw FileError(FileError::Kind::ReadBeyondEnd);
    FileReplacement replacement(customPath, kMergeTemp, CardRecord::kSize);
    RecordAppender out(replacement.file());
    while (!f.done() || !c.done()) {
        const int order = f.done() ? 1 : c.done() ? -1 : compareIndexOrder(f.record().Name, c.record().Name);
        if (order < 0) {
            out.add(f.bytes());
            f.advance();
        } else if (order > 0) {
            out.add(c.bytes());
            c.advance();
        } else {
            out.add(f.bytes());
            f.advance();
            c.advance();
        }
    }
    out.flush();
    replacement.commit();
}

// Points every installed custom entry at its card's record in "Custom.dbc" again.
void renumberInstalled(const Folders& folders)
{
    const std::string customPath = joinPath(folders.program, kCustomFile);
    RecordFile custom(customPath, CardRecord::kSize, RecordFile::Mode::Read);
    RecordFile index(indexPath(folders), CardIndexEntry::kSize, RecordFile::Mode::ReadWrite);
    const std::int64_t cards = custom.count();
    const std::int64_t entries = index.count();
    for (std::int64_t i = 1; i < entries; ++i) {
        CardIndexEntry e = CardIndexEntry::decode(index.read(i));
        if (e.Sets[0] != kCustomSet)
            continue;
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

CardIndexEntry customEntry(const CardRecord& card, std::int32_t recordNo)
{
    CardIndexEntry e;
    e.Name = card.Name;
    e.Sets[0] = kCustomSet;
    e.SetRecord[0] = recordNo;
    return e;
}

} // namespace

std::vector<std::string> customFilesToMerge(const Folders& folders)
{
    std::vector<std::string> files = listFiles(folders.program, ".dbc");
    std::erase(files, std::string(kCustomFile));
    return files;
}

void mergeCustomFiles(const Folders& folders, const std::vector<std::string>& files)
{
    const std::string customPath = joinPath(folders.program, kCustomFile);
    for (const std::string& file : files)
        mergeOne(customPath, file);
    // Without an index there is nothing installed to renumber.
    if (!files.empty() && fileExists(indexPath(folders)) && fileExists(customPath))
        renumberInstalled(folders);
}

void installCustomCards(const Folders& folders)
{
    const std::string customPath = joinPath(folders.program, kCustomFile);
    if (!fileExists(customPath))
        return;
    Reader<CardRecord> c(customPath);
    Reader<CardIndexEntry> e(indexPath(folders));
    if (e.done())
        throw FileError(FileError::Kind::ReadBeyondEnd);
    FileReplacement replacement(indexPath(folders), kIndexTemp, CardIndexEntry::kSize);
    RecordAppender out(replacement.file());
    // The header stays record 0, whatever the card names.
    out.add(e.bytes());
    e.advance();
    std::string lastCustom;
    bool anyCustom = false;
    while (!c.done() || !e.done()) {
        // Cards sharing a name make one entry: the first of them is the one installed.
        if (!c.done() && anyCustom && compareIndexOrder(c.record().Name, lastCustom) == 0) {
            c.advance();
            continue;
        }
        const int order = c.done() ? 1 : e.done() ? -1 : compareIndexOrder(c.record().Name, e.record().Name);
        if (order > 0) {
            out.add(e.bytes());
            e.advance();
            continue;
        }
        out.add(customEntry(c.record(), c.recordNo()).encode());
        lastCustom = c.record().Name;
        anyCustom = true;
        if (order == 0)
            e.advance();
        c.advance();
    }
    out.flush();
    replacement.commit();
}

void uninstallCustomCards(const Folders& folders)
{
    Reader<CardIndexEntry> e(indexPath(folders));
    FileReplacement replacement(indexPath(folders), kIndexTemp, CardIndexEntry::kSize);
    RecordAppender out(replacement.file());
    for (bool header = true; !e.done(); e.advance(), header = false)
        if (header || e.record().Sets[0] != kCustomSet)
            out.add(e.bytes());
    out.flush();
    replacement.commit();
}

} // namespace strakon
