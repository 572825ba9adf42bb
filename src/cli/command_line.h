#pragma once

#include "core/app/app_state.h"
#include "core/collection/trade_log.h"
#include "core/reports/set_report_run.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace strakon::cli {

enum ExitStatus { kDone = 0, kMessageShown = 1, kUsage = 2, kFileError = 3 };

// Wrong usage: the text (the program's text) is printed with the usage line, status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text to be stored that the program's text cannot hold: its message is shown, status 1.
struct RefusedText : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments of one command as the system gives them (UTF-8). Paths go to the file system as
// they are; texts are taken into the program's single-byte text.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}
    bool empty() const { return next_ >= args_.size(); }
    // The next argument as the program's text, or a usage error (also for characters the
    // program's text has none for: such a word, name or number matches nothing).
    std::string take(const char* what);
    // The next argument as a text to be stored in `field` ("user name"): refused with the
    // program's message when the program's text cannot hold it.
    std::string takeStored(const char* what, const char* field);
    Path takePath(const char* what);               // the next argument as a path
    bool takeFlag(const std::string& flag);        // removes `flag` wherever it stands
    void expectEnd() const;                        // no arguments left over

private:
    const std::string& next(const char* what);

    std::vector<std::string> args_;
    std::size_t next_ = 0;
};

// A whole number within [low, high], or a usage error naming `what`.
std::int64_t wholeNumber(const std::string& text, const std::string& what, std::int64_t low, std::int64_t high);
// "yes" or "no", or a usage error naming `what`.
bool yesNo(const std::string& text, const std::string& what);

// A memo line break typed as "\n" (or given as a real line break) is stored as CR LF.
std::string memoText(const std::string& typed);
// A memo on one line of output: CR and LF written as \r and \n.
std::string escapedLineBreaks(const std::string& text);

void printLine(const std::string& programText); // data to standard output
void printMessage(const std::string& programText); // a message to standard error

// The messages the program shows during one command, each printed as it comes; any of them makes
// the run end with status 1.
class Messages {
public:
    void tell(const std::string& message);
    // A message of the system's, in its own characters: a file error or the picture loader's,
    // which name a file.
    void tellSystem(const std::string& utf8);
    bool shown(const std::string& message) const;
    int status() const { return told_.empty() ? kDone : kMessageShown; }

private:
    std::vector<std::string> told_;
};

// One command: its first word and what runs it, after the start-up sequence.
struct Command {
    const char* name;
    int (*run)(Arguments&, AppState&);
    bool drawsPictures = false; // needs fonts and pictures of the window system
};

// The commands of one file, with their lines of the --help text.
struct CommandGroup {
    std::span<const Command> commands;
    const char* help;
};

extern const CommandGroup kCatalogueCommands;
extern const CommandGroup kPrefsCommands;
extern const CommandGroup kDeckCommands;
extern const CommandGroup kBannedCommands;
extern const CommandGroup kCardCommands;
extern const CommandGroup kUserCommands;
extern const CommandGroup kTradeCommands;
extern const CommandGroup kReportCommands;
extern const CommandGroup kCustomCommands;

// Printer output as PDF files (print_commands.cpp). The deck printout of state.deck goes to
// `pdfPath`; the trade report writes one PDF per print job into `outDir`, named after the job title
// ("Trades Report.pdf", then "Trades Report 2.pdf", ... for further copies) for `partners` in
// their order. Both return kDone; file errors throw.
int printDeckToPdf(AppState& state, const Path& pdfPath);
// The set reports of the "Set Printing" run on the printer, a PDF per job in `outDir`.
int printSetReport(const SetReportRun& run, bool grid, const Path& outDir);
int printTradeReport(const std::optional<std::vector<TradeFields>>& trades, const std::string& user,
                     const std::vector<std::string>& partners, int copies, const Path& outDir);

} // namespace strakon::cli
