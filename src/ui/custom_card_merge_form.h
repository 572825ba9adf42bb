#pragma once

#include "core/app/app_state.h"

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;

namespace strakon {

// "Merge Custom Card File(s)": the card files to merge into "Custom.dbc".
class CustomCardMergeForm : public QDialog {
public:
    explicit CustomCardMergeForm(AppState& state, QWidget* parent = nullptr);

    // Lists the card files of the program folder, "Custom.dbc" left out.
    void FormShow();
    void Button1Click();
    void BitBtn1Click();

    // The files chosen through "Search for file(s)...", replaceable by tests.
    std::function<QStringList()> chooseFiles;

    QListWidget* FileListBox1;
    QPushButton *Button1, *BitBtn1, *BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppState& state_;
    QStringList paths_; // the full path behind each line
};

} // namespace strakon
