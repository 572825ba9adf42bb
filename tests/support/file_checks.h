#pragma once

// Small things the file tests share: a trade to log, the permission bits of a file, and a child
// process giving up root.

#include "core/collection/trade_log.h"
#include "core/io/path.h"

#include <sys/stat.h>
#include <unistd.h>

namespace strakon::test {

// A trade with every field filled.
inline const TradeFields kTrade{"Kim", "Lowe", "Ada", "3/4/2026", "1 Hill Road", "ada@example.org", "Zeus", "Atlas"};

// What permissionsOf gives for a path with nothing there.
inline constexpr unsigned kNoFile = ~0u;

// The permission bits of the file or folder at `path`.
inline unsigned permissionsOf(const Path& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : kNoFile;
}

// Root writes into read-only folders anyway, so a test run as root gives that up in a child
// process, which ends with `failure` when it cannot.
inline void dropRoot(int failure)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(failure);
}

} // namespace strakon::test
