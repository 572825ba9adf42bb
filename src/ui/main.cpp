// deckbuilder: the desktop program. An optional first argument names a deck to open.

#include "core/app/folders.h"
#include "qt/appearance.h"
#include "qt/paths.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace {

// The icon of every window: the program's own pictures of it, one for each size.
QIcon applicationIcon()
{
    QIcon icon;
    for (QDirIterator it(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        icon.addFile(it.next());
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Deck Builder");
    QApplication::setWindowIcon(applicationIcon());
    strakon::registerFontSubstitutions();
    strakon::MainWindow window(strakon::Folders::forExecutable(strakon::pathOf(QApplication::applicationFilePath()),
                                                               strakon::userEnvironment()));
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.setStartupDeck(strakon::pathOf(args.at(1)));
    window.show();
    return app.exec();
}
