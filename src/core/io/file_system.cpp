#include "core/io/file_system.h"

#include "core/io/file_error.h"
#include "core/io/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace strakon {

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void deleteFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw FileError::fromErrno(errno);
}

void moveFileOver(const std::string& from, const std::string& target)
{
    if (::rename(from.c_str(), target.c_str()) != 0)
        throw FileError::fromErrno(errno);
    // The rename is an entry of the folder: syncing the folder keeps it through a power cut. A file
    // system that cannot sync folders still has the complete file under one of the two names.
    const std::string folder = folderOf(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& suffix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        throw FileError::fromErrno(errno);
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (fileExists(joinPath(folder, name)))
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return caselessCompare(a, b) < 0; });
    return names;
}

FileReplacement::FileReplacement(const std::string& target, const std::string& tempName, std::size_t recordSize)
    : target_(target),
      tempPath_(joinPath(folderOf(target), tempName)),
      file_(tempPath_, recordSize, RecordFile::Mode::Create)
{
}

FileReplacement::~FileReplacement()
{
    if (!committed_) {
        try {
            file_.close();
        } catch (const FileError&) {
        }
        ::unlink(tempPath_.c_str());
    }
}

void FileReplacement::commit()
{
    file_.sync();
    file_.close();
    moveFileOver(tempPath_, target_);
    committed_ = true;
}

} // namespace strakon
