#include "core/app/folders.h"

#include <filesystem>

namespace strakon {

Folders Folders::forExecutable(const std::string& executablePath)
{
    return forProgramFolder(std::filesystem::path(executablePath).parent_path().string());
}

Folders Folders::forProgramFolder(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    fs::path program = fs::absolute(programFolder.empty() ? "." : programFolder).lexically_normal();
    if (!program.has_filename() && program != program.root_path())
        program = program.parent_path(); // drop a trailing separator
    Folders f;
    f.program = program.string();
    // At the root there is no parent: the Art folder then sits in the root itself.
    f.art = (program.parent_path() / "Art").string();
    return f;
}

} // namespace strakon
