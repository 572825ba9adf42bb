/*
 * Turns QStrings into core paths in the file system's encoding and back, and reads the user's data
 * and home folders from the environment.
 */
#include "qt/paths.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace strakon {

Path pathOf(const QString& path) { return Path::fromNative(QFile::encodeName(path).toStdString()); }

QString shownPath(const Path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

UserEnvironment userEnvironment()
{
    UserEnvironment environment;
    environment.dataHome = Path::fromNative(qgetenv("XDG_DATA_HOME").toStdString());
    environment.home = Path::fromNative(qgetenv("HOME").toStdString());
    // When HOME is unset or empty, the home folder comes from the password database entry for the
    // real user id.
    if (environment.home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir)
            environment.home = Path::fromNative(user->pw_dir);
    return environment;
}

} // namespace strakon
