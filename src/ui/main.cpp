// deckbuilder: the desktop program. An optional first argument names a deck to open.

#include "core/app/folders.h"
#include "qt/appearance.h"
#include "qt/paths.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Deck Builder");
    strakon::registerFontSubstitutions();
    strakon::MainWindow window(strakon::Folders::forExecutable(strakon::pathOf(QApplication::applicationFilePath()),
                                                               strakon::userEnvironment()));
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.setStartupDeck(strakon::pathOf(args.at(1)));
    window.show();
    return app.exec();
}
