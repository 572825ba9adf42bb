#include "cli/command_line.h"

#include "qt/cp1252.h"

#include <algorithm>
#include <iostream>

namespace strakon::cli {

std::string Arguments::take(const char* what)
{
    if (next_ >= args_.size())
        throw UsageError(std::string("missing ") + what);
    return args_[next_++];
}

bool Arguments::takeFlag(const std::string& flag)
{
    const auto it = std::find(args_.begin() + std::ptrdiff_t(next_), args_.end(), flag);
    if (it == args_.end())
        return false;
    args_.erase(it);
    return true;
}

void Arguments::expectEnd() const
{
    if (next_ < args_.size())
        throw UsageError("unexpected argument '" + args_[next_] + "'");
}

void printLine(const std::string& programText) { std::cout << fromCp1252(programText).toStdString() << '\n'; }

void printMessage(const std::string& programText) { std::cerr << fromCp1252(programText).toStdString() << '\n'; }

} // namespace strakon::cli
