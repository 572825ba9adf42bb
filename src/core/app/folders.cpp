#include "core/app/folders.h"

#include "core/io/file_error.h"
#include "core/io/file_system.h"

#include <algorithm>
#include <filesystem>

namespace strakon {
namespace {

namespace fs = std::filesystem;

// An absolute, normal path without a trailing separator (except the root itself).
fs::path normalFolder(const Path& folder)
{
    fs::path path = fs::absolute(folder.empty() ? fs::path(".") : fs::path(folder.native())).lexically_normal();
    if (!path.has_filename() && path != path.root_path())
        path = path.parent_path();
    return path;
}

Path toPath(const fs::path& path) { return Path::fromNative(path.native()); }

// $XDG_DATA_HOME when it is an absolute path (a relative one counts as unset), else ~/.local/share.
fs::path dataHome(const UserEnvironment& environment)
{
    if (environment.dataHome.native().starts_with('/'))
        return fs::path(environment.dataHome.native());
    return fs::path(environment.home.native()) / ".local" / "share";
}

// Sample set files and card pictures are small; anything far larger is no such file.
constexpr std::int64_t kMaxSampleFileBytes = std::int64_t(256) << 20;

} // namespace

Folders Folders::forExecutable(const Path& executablePath, const UserEnvironment& environment)
{
    const fs::path executableFolder = normalFolder(toPath(fs::path(executablePath.native()).parent_path()));
    const Path folder = toPath(executableFolder);
    Folders f;
    if (fileExists(findFile(folder, kPortableMarker))) {
        f = forProgramFolder(folder);
        if (isWritableFolder(folder))
            return f;
    } else {
        f.shared = toPath((executableFolder.parent_path() / "share" / kDataFolderName).lexically_normal());
        f.samples = f.shared / "Art";
    }
    f.program = toPath(normalFolder(toPath(dataHome(environment) / kDataFolderName)));
    f.art = f.program / "Art";
    return f;
}

Folders Folders::forProgramFolder(const Path& programFolder)
{
    const fs::path program = normalFolder(programFolder);
    Folders f;
    f.program = toPath(program);
    f.shared = f.program;
    // At the root there is no parent: the Art folder then sits in the root itself.
    f.art = toPath(program.parent_path() / "Art");
    f.samples = f.art;
    return f;
}

Path shippedFile(const Folders& folders, const Path& name)
{
    const Path own = findFile(folders.program, name);
    if (folders.portable() || fileExists(own))
        return own;
    return findFile(folders.shared, name);
}

std::vector<Path> shippedFileNames(const Folders& folders, const std::string& suffix)
{
    std::vector<Path> names;
    const std::vector<Path> searched = folders.portable() ? std::vector{folders.program}
                                                          : std::vector{folders.program, folders.shared};
    for (const Path& folder : searched) {
        try {
            for (const Path& name : listFiles(folder, suffix, LetterCase::Exact))
                if (std::none_of(names.begin(), names.end(), [&](const Path& n) { return sameFileName(n, name); }))
                    names.push_back(name);
        } catch (const FileError&) {
            // A folder that cannot be listed offers nothing.
        }
    }
    std::sort(names.begin(), names.end(), [](const Path& a, const Path& b) { return compareFileNames(a, b) < 0; });
    return names;
}

void prepareProgramFolder(const Folders& folders)
{
    if (folders.portable())
        return;
    createFolders(folders.program);
    // An Art folder named on the command line is taken as it is.
    if (folders.art != folders.program / "Art" || folderExists(folders.art))
        return;
    const std::vector<Path> samples = listFiles(folders.samples, "", LetterCase::Exact);
    createFolders(folders.art);
    for (const Path& name : samples)
        copyFileIfAbsent(folders.samples / name, folders.art / name, kMaxSampleFileBytes);
}

} // namespace strakon
