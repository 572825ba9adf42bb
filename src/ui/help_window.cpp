/*
 * Finds and shows the program's HTML guide. helpFolderOf finds the help folder from where the
 * shipped contents page lies, and helpTopicForPage maps a main-window tab caption to a page and
 * anchor. HelpWindow browses the guide with back, forward and contents buttons tied to the
 * browser's history. showTopic checks that the page file exists before loading it, and it
 * remembers the page's folder for the Contents button.
 */
#include "ui/help_window.h"

#include "core/io/file_system.h"
#include "qt/paths.h"
#include "ui/system_message.h"
#include "ui/window_size.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace strakon {

// The folder is whatever folder shippedFile resolves "help/index.html" to, so the guide is always
// looked for where its contents page is.
Path helpFolderOf(const Folders& folders) { return shippedFile(folders, Path("help") / kHelpContents).folder(); }

QString helpTopicForPage(const QString& pageCaption)
{
    const struct {
        const char* page;
        const char* topic;
    } topics[] = {
        {"Construction", "building.html#construction"},  {"Statistics", "building.html#statistics"},
        {"Information", "building.html#information"},    {"Set Tracking", "collections.html#set-tracking"},
        {"Trades", "collections.html#trades"},
    };
    // Captions must match exactly; a caption not in the table falls back to the contents page.
    for (const auto& t : topics)
        if (pageCaption == t.page)
            return t.topic;
    return kHelpContents;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Deck Builder Help");
    resizeWithinScreen(this, {660, 600});
    Browser = new QTextBrowser(this);
    // A guide is read at length: larger than the program's small form text.
    QFont reading = Browser->font();
    reading.setPointSize(10);
    Browser->setFont(reading);
    ContentsButton = new QToolButton(this);
    ContentsButton->setText("Contents");
    BackButton = new QToolButton(this);
    BackButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BackButton->setToolTip("Back");
    // Both history buttons start disabled, and only the browser's backwardAvailable and
    // forwardAvailable signals connected below enable them.
    BackButton->setEnabled(false);
    ForwardButton = new QToolButton(this);
    ForwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ForwardButton->setToolTip("Forward");
    ForwardButton->setEnabled(false);

    connect(ContentsButton, &QToolButton::clicked, this, [this] { showTopic(folder_, kHelpContents); });
    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
    // The title follows each loaded page's HTML title; a page without a title leaves the bare
    // program title.
    connect(Browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = Browser->documentTitle();
        setWindowTitle(title.isEmpty() ? "Deck Builder Help" : "Deck Builder Help - " + title);
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(BackButton);
    bar->addWidget(ForwardButton);
    bar->addWidget(ContentsButton);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(Browser, 1);
}

bool HelpWindow::showTopic(const Path& folder, const QString& topic)
{
    // Only the part before '#' names the file: for "building.html#statistics", building.html is
    // looked for in the given folder.
    const Path page = folder / pathOf(topic.section('#', 0, 0));
    if (!fileExists(page)) {
        showSystemMessage(parentWidget(), "File not found: " + shownPath(page)
                                              + "\n\nThe guide is shipped with the program, in the folder \"help\" "
                                                "beside it. Installing the program again puts it back.");
        return false;
    }
    // folder_ changes only once the page is found, so a failed call leaves the Contents button on
    // the folder of the last page shown.
    folder_ = folder;
    QUrl url = QUrl::fromLocalFile(shownPath(page));
    // The section becomes the URL fragment, so the browser scrolls to that anchor; a topic without
    // '#' gives an empty section and no fragment.
    if (const QString section = topic.section('#', 1); !section.isEmpty())
        url.setFragment(section);
    Browser->setSource(url);
    // Show, raise and activate on every call bring a hidden or covered window to the front.
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace strakon
