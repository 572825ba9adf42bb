#pragma once

// A program folder and a main window over it, for the window tests: the window's messages are
// recorded and its questions take the answers a test queues.

#include "support/program_folder.h"
#include "ui/dialog_seam.h"
#include "ui/main_window.h"

#include <QStringList>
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

    ProgramFolder dir;
    QStringList messages;
    std::unique_ptr<MainWindow> window;
};

} // namespace strakon::test
