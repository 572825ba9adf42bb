// deckbuilder-cli: the program without windows. Each run is the start-up sequence on the program
// folder followed by one command.

#include "cli/command_line.h"

#include "core/app/startup.h"
#include "core/io/file_error.h"
#include "qt/appearance.h"
#include "qt/collation.h"
#include "qt/cp1252.h"
#include "qt/paths.h"

#include <QGuiApplication>
#include <QString>
#include <iostream>
#include <memory>
#include <limits.h>
#include <unistd.h>

using namespace strakon;
using namespace strakon::cli;

namespace {

constexpr const char* kUsageLine =
    "usage: deckbuilder-cli [-p|--program-folder DIR] [-a|--art-folder DIR] COMMAND [ARGS...]";

Path executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return Path::fromNative(n > 0 ? std::string(buffer, std::size_t(n)) : std::string());
}

// The command groups, in the order --help lists them.
const CommandGroup* const kGroups[] = {&kCatalogueCommands, &kCardCommands, &kPrefsCommands, &kDeckCommands,
                                       &kBannedCommands, &kUserCommands, &kTradeCommands, &kReportCommands,
                                       &kCustomCommands};

constexpr const char* kExitStatuses =
    "exit status: 0 done; 1 a message was shown (on standard error, one a line); 2 wrong usage;\n"
    "  3 a file error ended the command\n";

const Command* findCommand(const std::string& name)
{
    for (const CommandGroup* group : kGroups)
        for (const Command& c : group->commands)
            if (name == c.name)
                return &c;
    return nullptr;
}

int usage(const std::string& why)
{
    std::cerr << fromCp1252(why).toStdString() << '\n' << kUsageLine << '\n';
    return kUsage;
}

// The common options before the command; `next` is left on the command. Folders are paths: they
// go to the file system as given.
Folders parseFolders(const std::vector<std::string>& args, std::size_t& next)
{
    Folders folders = Folders::forExecutable(executablePath(), userEnvironment());
    Path artFolder;
    while (next < args.size() && args[next].starts_with('-') && args[next] != "-h" && args[next] != "--help") {
        const std::string& option = args[next];
        if (next + 1 >= args.size())
            throw UsageError("missing folder after " + option);
        if (option == "-p" || option == "--program-folder")
            folders = Folders::forProgramFolder(Path::fromNative(args[next + 1]));
        else if (option == "-a" || option == "--art-folder")
            artFolder = Path::fromNative(args[next + 1]);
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
    std::vector<std::string> args(argv + 1, argv + argc);

    AppState state;
    std::size_t next = 0;
    try {
        state.folders = parseFolders(args, next);
    } catch (const UsageError& e) {
        return usage(e.what());
    }
    if (next < args.size() && (args[next] == "--help" || args[next] == "-h")) {
        std::cout << kUsageLine << "\ncommands:\n";
        for (const CommandGroup* group : kGroups)
            std::cout << group->help;
        std::cout << kExitStatuses;
        return kDone;
    }
    if (next >= args.size())
        return usage("missing COMMAND");
    const std::string command = args[next];
    const Command* run = findCommand(command);
    if (!run)
        return usage("unknown command '" + command + "'");
    Arguments commandArgs(std::vector<std::string>(args.begin() + std::ptrdiff_t(next) + 1, args.end()));

    // Fonts and pictures need the window system; without a display its offscreen form serves.
    // Standard error carries the program's messages only, so Qt's own notices are dropped.
    std::unique_ptr<QGuiApplication> windowSystem;
    if (run->drawsPictures) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        windowSystem = std::make_unique<QGuiApplication>(argc, argv);
        registerFontSubstitutions();
    }

    state.collation = systemCollation();
    try {
        runStartup(state);
        return run->run(commandArgs, state);
    } catch (const UsageError& e) {
        return usage(e.what());
    } catch (const RefusedText& e) {
        printMessage(e.what());
        return kMessageShown;
    } catch (const FileError& e) {
        std::cerr << e.what() << '\n'; // the system's text and the file's path, both as the system has them
        return kFileError;
    }
}
