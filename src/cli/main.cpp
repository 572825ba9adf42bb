// deckbuilder-cli: the program without windows. Each run is the start-up sequence on the program
// folder followed by one command.

#include "cli/command_line.h"

#include "core/app/startup.h"
#include "core/io/file_error.h"
#include "qt/collation.h"
#include "qt/cp1252.h"

#include <QString>
#include <iostream>
#include <limits.h>
#include <unistd.h>

using namespace strakon;
using namespace strakon::cli;

namespace {

constexpr const char* kUsageLine =
    "usage: deckbuilder-cli [-p|--program-folder DIR] [-a|--art-folder DIR] COMMAND [ARGS...]";

std::string executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
}

constexpr const char* kCommandList =
    "commands:\n"
    "  startup                      the start-up sequence only\n"
    "  sets                         the captions of the Install Set menu\n"
    "  install SET                  install a set of the Art folder (an installed one only refreshes)\n"
    "  rebuild                      build the card index anew from every set file\n"
    "  cards [--alpha|--by-type]    the card list\n";

int usage(const std::string& why)
{
    std::cerr << why << '\n' << kUsageLine << '\n';
    return kUsage;
}

// The common options before the command; `next` is left on the command.
Folders parseFolders(const std::vector<std::string>& args, std::size_t& next)
{
    Folders folders = Folders::forExecutable(executablePath());
    std::string artFolder;
    while (next < args.size() && args[next].starts_with('-') && args[next] != "-h" && args[next] != "--help") {
        const std::string& option = args[next];
        if (next + 1 >= args.size())
            throw UsageError("missing folder after " + option);
        if (option == "-p" || option == "--program-folder")
            folders = Folders::forProgramFolder(args[next + 1]);
        else if (option == "-a" || option == "--art-folder")
            artFolder = args[next + 1];
        else
            throw UsageError("unknown option '" + option + "'");
        next += 2;
    }
    if (!artFolder.empty())
        folders.art = artFolder;
    return folders;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(toCp1252(QString::fromUtf8(argv[i])));

    AppState state;
    std::size_t next = 0;
    try {
        state.folders = parseFolders(args, next);
    } catch (const UsageError& e) {
        return usage(e.what());
    }
    if (next < args.size() && (args[next] == "--help" || args[next] == "-h")) {
        std::cout << kUsageLine << '\n' << kCommandList;
        return kDone;
    }
    if (next >= args.size())
        return usage("missing COMMAND");
    const std::string command = args[next];
    if (!isCatalogueCommand(command))
        return usage("unknown command '" + command + "'");
    Arguments commandArgs(std::vector<std::string>(args.begin() + std::ptrdiff_t(next) + 1, args.end()));

    state.collation = systemCollation();
    try {
        runStartup(state);
        return runCatalogueCommand(command, commandArgs, state);
    } catch (const UsageError& e) {
        return usage(e.what());
    } catch (const FileError& e) {
        printMessage(e.what());
        return kFileError;
    }
}
