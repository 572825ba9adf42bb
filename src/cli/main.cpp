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

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(toCp1252(QString::fromUtf8(argv[i])));

    Folders folders = Folders::forExecutable(executablePath());
    std::string artFolder;
    std::size_t i = 0;
    for (; i < args.size() && args[i] != "--help" && args[i] != "-h" && !args[i].empty() && args[i][0] == '-'; i += 2) {
        if (i + 1 >= args.size())
            return usage("missing folder after " + args[i]);
        if (args[i] == "-p" || args[i] == "--program-folder")
            folders = Folders::forProgramFolder(args[i + 1]);
        else if (args[i] == "-a" || args[i] == "--art-folder")
            artFolder = args[i + 1];
        else
            return usage("unknown option '" + args[i] + "'");
    }
    if (!artFolder.empty())
        folders.art = artFolder;
    if (i < args.size() && (args[i] == "--help" || args[i] == "-h")) {
        std::cout << kUsageLine << '\n' << kCommandList;
        return kDone;
    }
    if (i >= args.size())
        return usage("missing COMMAND");
    const std::string command = args[i];
    if (!isCatalogueCommand(command))
        return usage("unknown command '" + command + "'");
    Arguments commandArgs(std::vector<std::string>(args.begin() + std::ptrdiff_t(i) + 1, args.end()));

    AppState state;
    state.folders = folders;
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
