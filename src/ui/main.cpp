// deckbuilder: the desktop program. An optional first argument names a deck to open.

#include "core/app/folders.h"
#include "qt/appearance.h"
#include "ui/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Deck Builder");
    strakon::registerFontSubstitutions();
    strakon::MainWindow window(strakon::Folders::forExecutable(QApplication::applicationFilePath().toStdString()));
    window.show();
    return app.exec();
}
