#pragma once

#include "core/app/folders.h"
#include "core/io/path.h"

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace strakon {

// The guide's first page, with the list of its sections.
inline constexpr char kHelpContents[] = "index.html";

// Where the guide is: the folder "help" among the program's shipped files.
Path helpFolderOf(const Folders& folders);

// The guide's section for a page of the main window, by the page's caption.
QString helpTopicForPage(const QString& pageCaption);

// "Help": the guide's HTML pages in a window of the program's own, with its links followed inside it.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent);

    // Shows `topic` (a page of the guide, with or without "#section") from `folder`. A page that is
    // missing is told in the system's message box; false then.
    bool showTopic(const Path& folder, const QString& topic);

    QTextBrowser* Browser;
    QToolButton *ContentsButton, *BackButton, *ForwardButton;

private:
    Path folder_;
};

} // namespace strakon
