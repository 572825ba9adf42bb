#include "core/app/folders.h"

#include <filesystem>

namespace strakon {

Folders Folders::forExecutable(const Path& executablePath)
{
    return forProgramFolder(Path::fromNative(std::filesystem::path(executablePath.native()).parent_path().native()));
}

Folders Folders::forProgramFolder(const Path& programFolder)
{
    namespace fs = std::filesystem;
    fs::path program = fs::absolute(programFolder.empty() ? fs::path(".") : fs::path(programFolder.native()))
                           .lexically_normal();
    if (!program.has_filename() && program != program.root_path())
        program = program.parent_path(); // drop a trailing separator
    Folders f;
    f.program = Path::fromNative(program.native());
    // At the root there is no parent: the Art folder then sits in the root itself.
    f.art = Path::fromNative((program.parent_path() / "Art").native());
    return f;
}

} // namespace strakon
