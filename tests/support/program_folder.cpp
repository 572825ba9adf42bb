/*
 * Builds throwaway folder trees for tests and writes or reads the record files the program keeps
 * there. Each ProgramFolder makes a unique temporary root, lays out either a program folder beside
 * an Art folder or an installed tree under usr and home, and derives its Folders from that. Every
 * file helper resolves against those Folders. Set, index and user files are written through
 * RecordFile in Create mode, one encoded record per append. The destructor restores owner
 * permissions on the program folder and deletes the whole root.
 */
#include "support/program_folder.h"

#include "core/catalogue/card_index.h"
#include "core/collection/user_set_file.h"
#include "core/io/file_system.h"
#include "core/io/record_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace strakon::test {

namespace fs = std::filesystem;

namespace {

std::string temporaryFolder()
{
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern is kept in a writable string
    // buffer.
    std::string pattern = (fs::temp_directory_path() / "strakon-test-XXXXXX").string();
    // Throws instead of returning a path that was never created.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

} // namespace

void writeSetFile(const Path& path, const std::string& setName, std::vector<CardRecord> cards,
                  const std::optional<std::string>& version)
{
    RecordFile file(path, CardRecord::kSize, RecordFile::Mode::Create);
    // The header is a CardRecord whose Name holds the version and whose CardInfo is
    // kSetVersionInfo; when it is written, the cards start at record 1.
    if (version) {
        CardRecord header;
        header.Name = *version;
        header.CardInfo = kSetVersionInfo;
        file.append(header.encode());
    }
    for (CardRecord& c : cards) {
        // The cards are taken by value and each SetName is overwritten, so callers need not fill
        // it.
        c.SetName = setName;
        file.append(c.encode());
    }
}

ProgramFolder::ProgramFolder(const std::string& programFolderName) : root_(temporaryFolder())
{
    // The program folder and "Art" are siblings directly under the temporary root.
    fs::create_directories(fs::path(root_) / programFolderName);
    fs::create_directories(fs::path(root_) / "Art");
    folders_ = Folders::forProgramFolder(Path::fromNative((fs::path(root_) / programFolderName).string()));
}

ProgramFolder::ProgramFolder(Installed) : root_(temporaryFolder())
{
    fs::create_directories(fs::path(root_) / "usr" / "bin");
    fs::create_directories(fs::path(root_) / "usr" / "share" / kDataFolderName / "Art");
    fs::create_directories(fs::path(root_) / "home");
    // The executable path is only named, not created, and nothing is made under home, so the
    // program folder there does not exist yet.
    folders_ = Folders::forExecutable(rootFile("usr/bin/deckbuilder"), {Path(), rootFile("home")});
}

ProgramFolder::~ProgramFolder()
{
    std::error_code ignored;
    // Adding owner read, write and search back first lets remove_all get into a program folder a
    // test left read-only. Both calls report through an error_code, so the destructor never
    // throws.
    fs::permissions(folders_.program.native(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

Path ProgramFolder::programFile(const std::string& name) const { return folders_.program / Path::fromNative(name); }
Path ProgramFolder::artFile(const std::string& name) const { return folders_.art / Path::fromNative(name); }
Path ProgramFolder::sharedFile(const std::string& name) const { return folders_.shared / Path::fromNative(name); }
Path ProgramFolder::rootFile(const std::string& name) const { return Path::fromNative(root_) / Path::fromNative(name); }

void ProgramFolder::writeSet(const std::string& setName, std::vector<CardRecord> cards,
                             std::optional<std::string> version) const
{
    writeSetFile(folders_.art / Path::fromText(setName + ".set"), setName, std::move(cards), version);
}

void ProgramFolder::writeSampleSet(const std::string& setName, std::vector<CardRecord> cards,
                                   std::optional<std::string> version) const
{
    writeSetFile(sharedFile("Art") / Path::fromText(setName + ".set"), setName, std::move(cards), version);
}

void ProgramFolder::writeIndex(const std::string& version, const std::vector<CardIndexEntry>& entries) const
{
    // The version header goes in record 0, which readIndexEntries skips by starting at 1.
    RecordFile file(indexPath(folders_), CardIndexEntry::kSize, RecordFile::Mode::Create);
    CardIndexEntry header;
    header.Name = version;
    file.append(header.encode());
    for (const CardIndexEntry& e : entries)
        file.append(e.encode());
}

void ProgramFolder::writeUserFile(const std::string& user, const std::vector<UserSetRecord>& records) const
{
    // User files have no header record, so readUserFile reads from record 0.
    RecordFile file(userFilePath(folders_, user), UserSetRecord::kSize, RecordFile::Mode::Create);
    for (const UserSetRecord& r : records)
        file.append(r.encode());
}

std::vector<UserSetRecord> ProgramFolder::readUserFile(const std::string& user) const
{
    RecordFile file(userFilePath(folders_, user), UserSetRecord::kSize, RecordFile::Mode::Read);
    std::vector<UserSetRecord> records;
    for (std::int64_t i = 0; i < file.count(); ++i)
        records.push_back(UserSetRecord::decode(file.read(i)));
    return records;
}

std::vector<CardIndexEntry> ProgramFolder::readIndexEntries() const
{
    RecordFile file(indexPath(folders_), CardIndexEntry::kSize, RecordFile::Mode::Read);
    std::vector<CardIndexEntry> entries;
    for (std::int64_t i = 1; i < file.count(); ++i)
        entries.push_back(CardIndexEntry::decode(file.read(i)));
    return entries;
}

void ProgramFolder::writeBytes(const Path& path, const std::vector<std::uint8_t>& bytes) const
{
    // trunc replaces any file already at the path.
    std::ofstream out(path.native(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> ProgramFolder::readBytes(const Path& path) const
{
    std::ifstream in(path.native(), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> ProgramFolder::programFileNames() const
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folders_.program.native()))
        names.push_back(e.path().filename().string());
    // std::string compares characters as unsigned bytes, so this is byte order; directory_iterator
    // never lists "." or "..".
    std::sort(names.begin(), names.end());
    return names;
}

AppState ProgramFolder::state() const
{
    // Only the folders are filled; every other member keeps its default.
    AppState s;
    s.folders = folders_;
    return s;
}

CardRecord card(const std::string& name, const std::string& type, const std::string& info)
{
    CardRecord c;
    c.Name = name;
    c.CardType = type;
    c.CardInfo = info;
    c.Rarity = "Common";
    return c;
}

UserSetRecord delineator(const std::string& set, std::int32_t count)
{
    // A delineator stores `count` in the same last field that collected uses for its trade
    // quantity.
    return UserSetRecord{kSetDelineator, set, "Full Set", true, count};
}

UserSetRecord collected(const std::string& name, const std::string& set, bool isCollected, std::int32_t tradeQty)
{
    return UserSetRecord{name, set, "Common", isCollected, tradeQty};
}

} // namespace strakon::test
