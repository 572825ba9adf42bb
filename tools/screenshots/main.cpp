// screenshots: shows every page of the main window and of the Preferences dialog offscreen and
// writes each as a PNG, so that the look can be checked without a display.
//   QT_QPA_PLATFORM=offscreen screenshots PROGRAM_FOLDER OUT_FOLDER

#include "qt/appearance.h"
#include "ui/appearance_form.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        qWarning("usage: screenshots PROGRAM_FOLDER OUT_FOLDER");
        return 2;
    }
    strakon::registerFontSubstitutions();
    const QDir out(argv[2]);
    strakon::MainWindow window(strakon::Folders::forProgramFolder(argv[1]));
    window.show();
    window.FormShow();
    QApplication::processEvents();
    for (int i = 0; i < window.PageControl1->count(); ++i) {
        window.PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        window.grab().save(out.filePath(QString("main-%1.png").arg(i + 1)));
    }
    strakon::AppearanceForm* prefs = window.appearanceForm();
    prefs->show();
    for (int i = 0; i < prefs->PageControl2->count(); ++i) {
        prefs->PageControl2->setCurrentIndex(i);
        QApplication::processEvents();
        prefs->grab().save(out.filePath(QString("preferences-%1.png").arg(i + 1)));
    }
    prefs->PageControl2->setCurrentIndex(0);
    if (auto* inner = prefs->Appearance->findChild<QTabWidget*>()) {
        inner->setCurrentIndex(1);
        QApplication::processEvents();
        prefs->grab().save(out.filePath("preferences-background.png"));
    }
    return 0;
}
