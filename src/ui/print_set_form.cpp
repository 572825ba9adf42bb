/*
 * Builds the Set Printing dialog and runs its reports. ask fills the set list once, captions the
 * dialog for the user and shows it. The Print button runs BitBtn1Click through guarded and closes
 * the dialog only when that returns true. BitBtn1Click builds one SetReportRun from the chosen
 * set, report and user. It then prints the run through the preview or printerOverride, or writes
 * text or HTML files, asking a path for each. Gauge1 and Label4 show the progress through the
 * GaugeProgress made in the constructor.
 */
#include "ui/print_set_form.h"

#include "core/reports/set_printout.h"
#include "core/reports/set_report_run.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "qt/print_surface_qt.h"
#include "ui/deck_printing.h"
#include "ui/print_preview.h"
#include "ui/report_dialogs.h"
#include "ui/screen_centre.h"
#include "ui/system_message.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace strakon {

PrintSetForm::PrintSetForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle("Set Printing");
    setFixedSize(360, 330);
    keepCentredOnScreen(this);

    Label1 = new QLabel(this);
    QFont bold = Label1->font();
    bold.setBold(true);
    QFont boldItalic = bold;
    boldItalic.setItalic(true);
    Label1->setFont(boldItalic);
    // Lime reads on black, not on the dialog's grey.
    Label1->setStyleSheet("color: lime; background: black; padding: 2px 4px;");
    SetPrintList = new QComboBox(this);
    ReportPrintList = new QComboBox(this);
    for (const char* choice : kSetReportChoices)
        ReportPrintList->addItem(choice);
    GridPrint = new QCheckBox("Print Grid", this);
    GridPrint->setChecked(true);
    auto* sendBox = new QGroupBox("Send To ", this);
    auto* sendRow = new QHBoxLayout(sendBox);
    SendToSelect = new QButtonGroup(this);
    int id = 0;
    // The ids 0, 1 and 2 follow the order of the SendTo enum, so checkedId can be compared
    // directly with Printer and HtmlFile.
    for (const char* medium : {"Printer", "ASCII File", "HTML File"}) {
        auto* button = new QRadioButton(medium, sendBox);
        SendToSelect->addButton(button, id++);
        sendRow->addWidget(button);
    }
    SendToSelect->button(Printer)->setChecked(true);
    Label4 = new QLabel(this);
    Label4->setFont(bold);
    Gauge1 = new QProgressBar(this);
    Gauge1->setRange(0, 1); // empty until a run gives it its real maximum
    Gauge1->setValue(0);
    // progress_ is made only after Gauge1 and Label4 exist, since it is handed both.
    progress_ = std::make_unique<GaugeProgress>(Gauge1, Label4);
    BitBtn1 = new QPushButton("Print", this);
    BitBtn2 = new QPushButton("Cancel", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(new QLabel("Select the Set you wish to print reports for below", this));
    layout->addWidget(SetPrintList);
    layout->addWidget(new QLabel("Select the types of Report to print for the selected Set", this));
    layout->addWidget(ReportPrintList);
    layout->addWidget(GridPrint);
    layout->addWidget(sendBox);
    layout->addWidget(Label4);
    layout->addWidget(Gauge1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);

    connect(SendToSelect, &QButtonGroup::idClicked, this, &PrintSetForm::SendToSelectClick);
    // A report that cannot be read or written is told, and the dialog stays open.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (guarded(this, [this] { BitBtn1Click(); }))
            accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

int PrintSetForm::ask(const QString& user)
{
    // user_ is kept in CP1252 for the run, while the caption below uses the text as given.
    user_ = toCp1252(user);
    // The set list is the one of start-up, taken on the first showing; the choice then persists.
    if (SetPrintList->count() == 0)
        for (const std::string& name : state_.setPrintList.names())
            SetPrintList->addItem(fromCp1252(name));
    Label1->setText("Current User Set - " + user);
    // The gauge goes back to its minimum, so a previous run's fill does not show on the new
    // showing.
    Gauge1->setValue(Gauge1->minimum());
    return showReportDialog(*this, [this] { BitBtn1->click(); });
}

// Only the printer run takes the grid flag, so the check box is greyed for the two file media.
void PrintSetForm::SendToSelectClick() { GridPrint->setEnabled(SendToSelect->checkedId() == Printer); }

QString PrintSetForm::savePath(const std::string& proposed, bool html)
{
    // The proposed name gets its .html or .txt ending here; the same suffix is also the one a
    // typed name without an ending receives.
    return askReportPath(this, state_.folders, proposed + (html ? ".html" : ".txt"), html ? kHtmlFilesFilter : kTextFileFilter,
                         html ? "html" : "txt");
}

void PrintSetForm::BitBtn1Click()
{
    // The run is rebuilt from the current choices on each click; the set names come from the
    // state, not from the combo box.
    const SetReportRun run(state_.folders, state_.setPrintList.names(), toCp1252(SetPrintList->currentText()),
                           toCp1252(ReportPrintList->currentText()), user_);
    const int medium = SendToSelect->checkedId();
    if (medium == Printer) {
        // Every report of the run is a job of its own; the preview shows them one after another.
        const auto print = [&](PrintSurface& surface) {
            run.print(surface, GridPrint->isChecked(), *progress_);
        };
        // With printerOverride set, the preview is skipped and the reports go straight to that
        // surface.
        if (printerOverride)
            print(*printerOverride);
        else
            previewThenPrint(this, "Set Printing", print);
        return;
    }
    const bool html = medium == HtmlFile;
    // The path for one report file of the run, asked of the user; a cancelled dialog gives an
    // empty string, which becomes nullopt.
    const auto pathFor = [&](SetReport report, const std::string& set) -> std::optional<Path> {
        const QString path = savePath(proposedSetReportName(report, set, html), html);
        if (path.isEmpty())
            return std::nullopt;
        return pathOf(path);
    };
    run.writeFiles(html ? SetReportFormat::Html : SetReportFormat::Text, state_.htmlStyle, reportStampNow(), pathFor,
                   *progress_);
}

} // namespace strakon
