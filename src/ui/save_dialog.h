#pragma once

#include <QString>

class QWidget;

namespace strakon {

// The save dialog of the program's files: it opens in `folder` on the name `proposal` and offers
// `filter`; a name typed without an ending gets `suffix`, and an existing file is replaced only
// once the user agrees. The chosen path, or empty when cancelled.
QString askSaveFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter,
                    const QString& suffix, const QString& proposal);

} // namespace strakon
