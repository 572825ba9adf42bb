#include "core/io/file_system.h"

#include "core/io/file_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace strakon {
namespace {

void syncFolderOf(const Path& file)
{
    // The rename is an entry of the folder: syncing the folder keeps it through a power cut. A file
    // system that cannot sync folders still has the complete file under one of the two names.
    const Path folder = file.folder();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A hidden name beside the target that no file of the program's or the user's can hold: the
// target's name with random letters after it.
Path temporaryName(const Path& target)
{
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name = ".";
    name.append(target.fileName().native(), 0, 200);
    name.push_back('.');
    for (int i = 0; i < 8; ++i)
        name.push_back(kLetters[random() % (sizeof kLetters - 1)]);
    return target.folder() / Path::fromNative(name);
}

// The permissions of a file that is there.
std::optional<unsigned> permissionsOf(const Path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return unsigned(st.st_mode & 07777);
    return std::nullopt;
}

void discard(RecordFile& file)
{
    try {
        file.close();
    } catch (const FileError&) {
    }
    ::unlink(file.path().c_str());
}

} // namespace

bool fileExists(const Path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool folderExists(const Path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isWritableFolder(const Path& folder)
{
    return folderExists(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

void createFolders(const Path& folder)
{
    const std::string& bytes = folder.native();
    for (std::size_t end = bytes.find('/', 1);; end = bytes.find('/', end + 1)) {
        const Path step = Path::fromNative(bytes.substr(0, end));
        if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
            throw FileError::fromErrno(errno, step);
        if (end == std::string::npos)
            break;
    }
    if (!folderExists(folder))
        throw FileError::fromErrno(ENOTDIR, folder);
}

void deleteFile(const Path& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError::fromErrno(errno, path);
}

void expectReplaceable(const Path& target)
{
    if (isReadOnlyFile(target))
        throw FileError(FileError::Kind::AccessDenied, target, EACCES);
    if (fileExists(target) && ::access(target.c_str(), W_OK) != 0)
        throw FileError::fromErrno(errno, target);
}

void moveFileOver(const Path& from, const Path& target)
{
    if (::rename(from.c_str(), target.c_str()) != 0)
        throw FileError::fromErrno(errno, target);
    syncFolderOf(target);
}

std::vector<std::uint8_t> readWholeFile(const Path& path, std::int64_t maxBytes)
{
    const RecordFile file(path, 1, RecordFile::Mode::Read);
    const std::int64_t size = file.sizeInBytes();
    if (size > maxBytes)
        throw FileError(FileError::Kind::Io, path, EFBIG);
    std::vector<std::uint8_t> bytes(std::size_t(size), 0);
    bytes.resize(std::size_t(file.readMany(0, size, bytes)));
    return bytes;
}

void copyFileOver(const Path& source, const Path& target, std::int64_t maxBytes)
{
    const std::vector<std::uint8_t> bytes = readWholeFile(source, maxBytes);
    FileReplacement copy(target, 1);
    copy.file().writeMany(0, bytes);
    copy.commit();
}

bool copyFileIfAbsent(const Path& source, const Path& target, std::int64_t maxBytes)
{
    if (fileExists(target))
        return false;
    const std::vector<std::uint8_t> bytes = readWholeFile(source, maxBytes);
    FileCreation copy(target, 1);
    copy.file().writeMany(0, bytes);
    return copy.commit(); // a file that appeared meanwhile is still never replaced
}

std::vector<Path> listFiles(const Path& folder, std::string_view suffix, LetterCase suffixCase)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        throw FileError::fromErrno(errno, folder);
    std::vector<Path> names;
    while (const dirent* e = ::readdir(dir)) {
        const Path name = Path::fromNative(e->d_name);
        const std::string& bytes = name.native();
        if (bytes.size() <= suffix.size())
            continue;
        const bool matches = suffixCase == LetterCase::Ignored
            ? name.endsWithIgnoringCase(suffix)
            : bytes.compare(bytes.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (matches && fileExists(folder / name))
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const Path& a, const Path& b) { return compareFileNames(a, b) < 0; });
    return names;
}

Path findFile(const Path& folder, const Path& name)
{
    const Path exact = folder / name;
    struct stat st {};
    if (::lstat(exact.c_str(), &st) == 0)
        return exact;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return exact;
    const std::string folded = foldedFileName(name);
    std::optional<Path> found;
    // Of several spellings the first in byte order, so that the choice does not depend on the listing.
    while (const dirent* e = ::readdir(dir)) {
        const Path candidate = Path::fromNative(e->d_name);
        if (foldedFileName(candidate) == folded && (!found || candidate < *found))
            found = candidate;
    }
    ::closedir(dir);
    return found ? folder / *found : exact;
}

RecordFile createTemporaryFile(const Path& target, std::size_t recordSize)
{
    for (int attempt = 0;; ++attempt) {
        try {
            RecordFile file(temporaryName(target), recordSize, RecordFile::Mode::CreateNew);
            file.showErrorsAs(target); // the temporary name means nothing to the user
            return file;
        } catch (const FileError& e) {
            if (e.code() != EEXIST || attempt >= 100)
                throw FileError(e.kind(), target, e.code());
        }
    }
}

namespace {

RecordFile replacementFor(const Path& target, std::size_t recordSize)
{
    expectReplaceable(target);
    RecordFile file = createTemporaryFile(target, recordSize);
    // The new file takes the old one's place with its permissions.
    if (const std::optional<unsigned> mode = permissionsOf(target)) {
        try {
            file.setMode(*mode);
        } catch (const FileError&) {
            discard(file);
            throw;
        }
    }
    return file;
}

} // namespace

WholeFileWrite::WholeFileWrite(const Path& target, RecordFile file) : target_(target), file_(std::move(file)) {}

WholeFileWrite::~WholeFileWrite()
{
    if (!kept_)
        discard(file_);
}

Path WholeFileWrite::finish()
{
    file_.sync();
    file_.close();
    return file_.path();
}

FileReplacement::FileReplacement(const Path& target, std::size_t recordSize)
    : WholeFileWrite(target, replacementFor(target, recordSize))
{
}

void FileReplacement::commit()
{
    moveFileOver(finish(), target_);
    keep();
}

FileCreation::FileCreation(const Path& target, std::size_t recordSize)
    : WholeFileWrite(target, createTemporaryFile(target, recordSize))
{
}

bool FileCreation::commit()
{
    const Path temporary = finish();
    // A link gives the file its name only when the name is free; the temporary name then goes.
    if (::link(temporary.c_str(), target_.c_str()) == 0) {
        keep();
        ::unlink(temporary.c_str());
        syncFolderOf(target_);
        return true;
    }
    if (errno == EEXIST || fileExists(target_))
        return false; // the temporary file goes with this object
    // A file system without links: the rename cannot replace what was just checked absent.
    if (::rename(temporary.c_str(), target_.c_str()) != 0)
        throw FileError::fromErrno(errno, target_);
    keep();
    syncFolderOf(target_);
    return true;
}

} // namespace strakon
