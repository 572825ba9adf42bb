#pragma once

// A program folder and a main window over it, for the window tests: the window's messages are
// recorded and its questions take the answers a test queues.

#include "support/program_folder.h"
#include "ui/dialog_seam.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <memory>

namespace strakon::test {

struct WindowFixture {
    // The program folder is `programFolderName` in a temporary folder, with "Art" beside it.
    explicit WindowFixture(const std::string& programFolderName = "DeckBuilder") : dir(programFolderName)
    {
        DialogSeam::messages = &messages;
    }
    ~WindowFixture()
    {
        DialogSeam::messages = nullptr;
        DialogSeam::answers.clear();
    }
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Builds the window over the folder, shows it and runs its start-up.
    MainWindow& started()
    {
        window = std::make_unique<MainWindow>(dir.folders());
        window->show();
        window->FormShow();
        return *window;
    }
    // The same, opening `deck` as one named when the program is started.
    MainWindow& startedOn(const Path& deck)
    {
        window = std::make_unique<MainWindow>(dir.folders());
        window->setStartupDeck(deck);
        window->show();
        window->FormShow();
        return *window;
    }
    // Makes the started window the active one, where its shortcuts act; false if it did not become
    // active.
    [[nodiscard]] bool activate()
    {
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
    // The window's menu item with this text; null when it has none.
    QAction* actionNamed(const QString& text) const
    {
        QAction* found = nullptr;
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                found = a;
        return found;
    }
    // Starts the window and makes it the active one.
    MainWindow& active()
    {
        MainWindow& w = started();
        if (!activate())
            qFatal("the window did not become active");
        return w;
    }

    ProgramFolder dir;
    QStringList messages;
    std::unique_ptr<MainWindow> window;
};

// Resizes the window so that its page area is `inside`.
inline void resizeInside(MainWindow& w, QSize inside)
{
    w.resize(inside + (w.size() - w.centralWidget()->size()));
    QTRY_COMPARE(w.centralWidget()->size(), inside);
}

} // namespace strakon::test
