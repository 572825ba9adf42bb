#pragma once

#include "core/app/app_state.h"
#include "ui/gauge_progress.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace strakon {

class PrintSurface;

// "Set Printing": the set reports of the current user, to the printer, text files or web pages.
class PrintSetForm : public QDialog {
public:
    enum SendTo { Printer, AsciiFile, HtmlFile };

    PrintSetForm(AppState& state, QWidget* parent = nullptr);

    // Sets the caption for `user` and resets the gauge, then shows the dialog modally; a test's
    // queued answer stands for the button pressed.
    int ask(const QString& user);

    void SendToSelectClick();
    // Produces the reports of the chosen set and report.
    void BitBtn1Click();

    QLabel* Label1;
    QComboBox* SetPrintList;
    QComboBox* ReportPrintList;
    QCheckBox* GridPrint;
    QButtonGroup* SendToSelect;
    QLabel* Label4;
    QProgressBar* Gauge1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // Where print jobs go instead of the program's printer (tests).
    PrintSurface* printerOverride = nullptr;
    // The progress of a run, on Gauge1 and Label4.
    const GaugeProgress& progress() const { return *progress_; }

private:
    // The chosen path for a report file; empty when cancelled.
    QString savePath(const std::string& proposed, bool html);

    AppState& state_;
    std::string user_;
    std::unique_ptr<GaugeProgress> progress_;
};

} // namespace strakon
