#include "qt/paths.h"

#include <QFile>

namespace strakon {

Path pathOf(const QString& path) { return Path::fromNative(QFile::encodeName(path).toStdString()); }

QString shownPath(const Path& path) { return QFile::decodeName(QByteArray::fromStdString(path.native())); }

} // namespace strakon
