#pragma once

#include "core/app/app_state.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace strakon::cli {

enum ExitStatus { kDone = 0, kMessageShown = 1, kUsage = 2, kFileError = 3 };

// Wrong usage: the text is printed with the usage line, status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments of one command, taken as UTF-8 and held in the program's single-byte text.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}
    bool empty() const { return next_ >= args_.size(); }
    std::string take(const char* what);            // the next argument, or a usage error
    bool takeFlag(const std::string& flag);        // removes `flag` wherever it stands
    void expectEnd() const;                        // no arguments left over

private:
    std::vector<std::string> args_;
    std::size_t next_ = 0;
};

void printLine(const std::string& programText); // data to standard output
void printMessage(const std::string& programText); // a message to standard error

int runCatalogueCommand(const std::string& command, Arguments& args, AppState& state);
bool isCatalogueCommand(const std::string& command);

} // namespace strakon::cli
