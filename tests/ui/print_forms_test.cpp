// The "Trade Printing" and "Set Printing" dialogs, driven offscreen.

#include "qt/paths.h"
#include "core/collection/trade_log.h"
#include "core/io/file_system.h"
#include "core/reports/set_printout.h"
#include "core/reports/trade_printout.h"
#include "core/reports/trade_report_text.h"
#include "support/program_folder.h"
#include "support/recording_surface.h"
#include "ui/dialog_seam.h"
#include "ui/main_window.h"
#include "ui/pages.h"
#include "ui/print_set_form.h"
#include "ui/print_trade_form.h"
#include "ui/report_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "widget_items.h"
#include "window_fixture.h"
#include "qt/print_surface_qt.h"
#include <QPrinter>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>
#include <sstream>

using namespace strakon;
using test::itemsOf;
using test::card;
using test::collected;
using test::delineator;
using test::WindowFixture;
using test::RecordingSurface;

namespace {

// Reads the whole file in binary mode, so the bytes compare unchanged with the text the report
// code builds, with no line-ending translation on the way.
std::string contentsOf(const Path& path)
{
    std::ifstream in(path.native(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets Alpha (with header, three cards) and Limited; users as asked; messages are recorded.
struct Fixture : WindowFixture {
    // Limited is written before Alpha. In alice's records the third argument of collected is the
    // collected flag and the fourth the trade quantity, as the set tracking tests read them back.
    // Passing false writes no user file at all, which is what the set printing check for a missing
    // user needs.
    explicit Fixture(bool withUsers = true)
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech")});
        dir.writeSet("Alpha", {card("A1"), card("A2"), card("A3")});
        if (withUsers) {
            dir.writeUserFile("alice", {delineator("Alpha", 3), collected("A1", "Alpha", true, 2),
                                        collected("A2", "Alpha", false, 0), collected("A3", "Alpha", false, 1)});
            dir.writeUserFile("bob", {delineator("Limited", 1), collected("Atlas", "Limited")});
        }
    }

    // Logs one trade for user with a partner of the given last and first names; the other fields
    // are the same for every trade. A failing QVERIFY here returns only from this helper, so the
    // calling test goes on and fails later.
    void trade(const std::string& user, const std::string& last, const std::string& first)
    {
        QVERIFY(appendTrade(dir.folders(), {user, last, first, "1 Mar 1998", "", "", "Atlas", "Nova"},
                            TradeAnswer::None));
    }
};

class PrintFormsTest : public QObject {
    Q_OBJECT

private slots:
    // A two-page job and a one-page job pass through OneDocument mode, and the single PDF written
    // must hold three pages.
    void aRunOfJobsPreviewsAsOneDocument()
    {
        // Two jobs of two and one pages: a preview shows three pages, a print makes two jobs.
        const auto run = [](PrintSurface& surface) {
            surface.beginJob("first");
            surface.text(10, 10, "one");
            surface.newPage();
            surface.text(10, 10, "two");
            surface.endJob();
            surface.beginJob("second");
            surface.text(10, 10, "three");
            surface.endJob();
        };
        QTemporaryDir dir;
        const QString file = dir.filePath("run.pdf");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            QtPrintSurface surface(printer, QtPrintSurface::Jobs::OneDocument);
            run(surface);
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        // A page object is counted only where "/Type /Page" is followed by a newline, a carriage
        // return or a space, so the "/Type /Pages" tree node is never counted.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
    }

    // Each case types a name into the save dialog and checks the path askReportPath returns: a
    // bare name gets the suffix passed in, and a name that already has an ending (".htm" under the
    // HTML filter) keeps it.
    void aReportNameTypedWithoutAnEndingTakesTheDefaultOne()
    {
        test::ProgramFolder dir;
        const struct {
            const char* filter;
            const char* suffix;
            const char* typed;
            const char* chosen;
        } cases[] = {
            {kHtmlFilesFilter, "html", "setA", "setA.html"},
            {kTextFileFilter, "txt", "setA", "setA.txt"},
            {kHtmlFilesFilter, "html", "setA.htm", "setA.htm"},
        };
        for (const auto& c : cases) {
            // The zero-delay timer fires only once the modal file dialog runs its own event loop.
            // Capturing c by reference is sound because askReportPath does not return until that
            // dialog has closed.
            QTimer::singleShot(0, [&c] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->nameFilters(), QStringList{c.filter});
                // "fileNameEdit" is the object name of the name field in Qt's own (non-native)
                // file dialog.
                QLineEdit* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                name->setText(c.typed);
                QTest::keyClick(name, Qt::Key_Return);
            });
            const QString chosen = askReportPath(nullptr, dir.folders(), "proposed", c.filter, c.suffix);
            // The expected path lies in the program folder, so the dialog opens there and the
            // typed name is resolved against it.
            QCOMPARE(chosen, shownPath(dir.programFile(c.chosen)));
        }
    }

    // Alice has two trades with Smith, Ann and one with Bo. Her partners are listed once each and
    // sorted, as "Last, First", or the first name alone when no last name was given.
    void tradeDialogListsPartnersAndFollowsItsControls()
    {
        Fixture f;
        f.trade("alice", "Smith", "Ann");
        f.trade("alice", "", "Bo");
        f.trade("alice", "Smith", "Ann");
        f.trade("bob", "", "Cy");
        MainWindow& w = f.started();
        PrintTradeForm* form = w.printTradeForm();
        // DialogSeam answers queued dialogs in turn; an empty queue afterwards proves that the
        // dialog was shown exactly once.
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintTrades1Click();
        QVERIFY(DialogSeam::answers.empty());

        QCOMPARE(form->windowTitle(), QString("Trade Printing"));
        QCOMPARE(form->TradeUsersList->currentText(), QString("alice"));
        QCOMPARE(itemsOf(form->TradeListBox), (QStringList{"Bo", "Smith, Ann"}));
        // With the first radio button (the default) the list is greyed out and every partner
        // counts as checked.
        QVERIFY(!form->TradeListBox->isEnabled());
        QCOMPARE(form->checkedPartners(), (std::vector<std::string>{"Bo", "Smith, Ann"}));

        // The second radio button starts with no partner ticked, and going back to the first
        // counts both partners again.
        form->RadioButton2->click();
        QVERIFY(form->TradeListBox->isEnabled());
        QVERIFY(form->checkedPartners().empty());
        form->RadioButton1->click();
        QCOMPARE(form->checkedPartners().size(), std::size_t(2));

        // Index 1 is bob. The change handler is called by hand, and the list is refilled with
        // bob's one partner.
        form->TradeUsersList->setCurrentIndex(1);
        form->TradeUsersListChange();
        QCOMPARE(itemsOf(form->TradeListBox), QStringList{"Cy"});

        // Index 1 of Send To is the ASCII file, which needs no copy count.
        form->SendToList->setCurrentIndex(1);
        form->SendToListChange();
        QVERIFY(!form->PrintCopies->isEnabled());
        // Text that is not a whole number, or is empty, is put back to "1" when the field is left.
        for (const char* bad : {"x", "2.5", ""}) {
            form->PrintCopies->setText(bad);
            form->PrintCopiesExit();
            QCOMPARE(form->PrintCopies->text(), QString("1"));
        }
        // A negative whole number passes the same check and stays as typed.
        form->PrintCopies->setText("-3");
        form->PrintCopiesExit();
        QCOMPARE(form->PrintCopies->text(), QString("-3"));
    }

    void tradeDialogPrintsCopiesOrWritesTheText()
    {
        Fixture f;
        f.trade("alice", "Smith", "Ann");
        f.trade("alice", "", "Bo");
        MainWindow& w = f.started();
        // On page index 4 Print Deck opens the trade dialog instead of printing the deck.
        w.PageControl1->setCurrentIndex(4); // "Trades": Print Deck opens the dialog
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintDeck->click();
        PrintTradeForm* form = w.printTradeForm();

        RecordingSurface printer(1000, 1400);
        // With printerOverride set, every job goes to the recording surface and no real printer is
        // used.
        form->printerOverride = &printer;
        // The copy count becomes the number of print jobs: "3" makes three jobs and "0" makes
        // none. atoi turns the same text into the expected count.
        for (const char* copies : {"3", "0"}) {
            printer.jobs.clear();
            form->PrintCopies->setText(copies);
            form->BitBtn1Click();
            QCOMPARE(int(printer.jobs.size()), std::atoi(copies));
        }
        QVERIFY(printer.find("Trade Information - alice"));

        // Only Bo, to a text file whose save dialog is answered.
        form->RadioButton2->click();
        // Item 0 is "Bo", since the partners are sorted.
        form->TradeListBox->item(0)->setCheckState(Qt::Checked);
        form->SendToList->setCurrentIndex(1);
        const Path path = f.dir.programFile("Trades.txt");
        // A rejected save dialog writes nothing. The accepted one below writes to Trades.txt in
        // the program folder.
        DialogSeam::answers.push_back(QDialog::Rejected);
        form->BitBtn1Click();
        QVERIFY(!fileExists(path));
        DialogSeam::answers.push_back(QDialog::Accepted);
        form->BitBtn1Click();
        // The file holds the same text that tradeReportText builds for Bo alone from the log on
        // disk.
        QCOMPARE(contentsOf(path), tradeReportText("alice", {"Bo"}, readTradeLog(f.dir.folders())));
    }

    void aDamagedTradeLogStillReportsTheTradesBeforeTheDamage()
    {
        Fixture f;
        f.trade("alice", "Smith", "Ann");
        f.trade("alice", "", "Bo");
        // A third entry whose size runs past the end of the log.
        std::vector<std::uint8_t> log = f.dir.readBytes(tradeLogPath(f.dir.folders()));
        // These eight bytes are appended as a third log entry after the two good ones.
        log.insert(log.end(), {0x8B, 0x13, ' ', 0, 0xFF, 0xFF, ' ', 0});
        f.dir.writeBytes(tradeLogPath(f.dir.folders()), log);
        MainWindow& w = f.started();
        // Only messages raised from here on are counted, so the ones from start-up do not make the
        // check below fail.
        f.messages.clear(); // the Trades page tells of the damage; the reports do not

        PrintTradeForm* form = w.printTradeForm();
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintTrades1Click();
        // Both partners from the entries before the damage are still offered.
        QCOMPARE(itemsOf(form->TradeListBox), (QStringList{"Bo", "Smith, Ann"}));
        RecordingSurface printer(1000, 1400);
        form->printerOverride = &printer;
        form->BitBtn1Click();
        QVERIFY(printer.find("Trade Information - alice"));
        QVERIFY(printer.find("Ann Smith"));
        // Printing from the damaged log adds no message.
        QVERIFY(f.messages.isEmpty());
    }

    void setPrintingNeedsAUser()
    {
        Fixture f(false);
        MainWindow& w = f.started();
        // The Accepted answer is queued but never taken; it stays in the queue to show that the
        // dialog did not open.
        DialogSeam::answers.push_back(QDialog::Accepted);
        w.PrintSet1Click();
        QCOMPARE(f.messages, QStringList{QString(kNoUserForReports)});
        QCOMPARE(DialogSeam::answers.size(), std::size_t(1)); // the dialog was not shown
    }

    void setPrintingRunsEveryReportOfEverySetOnThePrinter()
    {
        Fixture f;
        MainWindow& w = f.started();
        PrintSetForm* form = w.printSetForm();
        // The dialog is opened and closed once so that its state before any run can be checked.
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintSet1Click();
        // The caption names whichever user is current on the Set Tracking page.
        const QString user = w.TabSheet4->ComboBox1->currentText();
        QCOMPARE(form->Label1->text(), "Current User Set - " + user);
        // Before the first run the gauge stands empty rather than busy.
        QVERIFY(form->Gauge1->maximum() > form->Gauge1->minimum());
        QCOMPARE(form->Gauge1->value(), 0);
        QCOMPARE(form->SetPrintList->itemText(0), QString("All Sets"));
        QCOMPARE(form->SetPrintList->currentIndex(), 0);
        QCOMPARE(form->ReportPrintList->currentText(), QString("All Reports"));

        // "Send To" away from the printer greys out the grid.
        form->SendToSelect->button(PrintSetForm::AsciiFile)->click();
        QVERIFY(!form->GridPrint->isEnabled());
        form->SendToSelect->button(PrintSetForm::Printer)->click();
        QVERIFY(form->GridPrint->isEnabled());

        RecordingSurface printer(1800, 2200);
        form->printerOverride = &printer;
        w.TabSheet4->ComboBox1->setCurrentText("alice");
        // On page index 3 Print Deck opens the set dialog, and the Accepted answer lets it run at
        // once with All Sets and All Reports.
        w.PageControl1->setCurrentIndex(3); // "Set Tracking": Print Deck opens the dialog and prints
        DialogSeam::answers.push_back(QDialog::Accepted);
        w.PrintDeck->click();
        QStringList titles;
        for (const test::PrintJob& job : printer.jobs)
            titles << QString::fromStdString(job.title);
        // The jobs come as three reports for each set, set by set, in the order Alpha, Limited,
        // Unlimited.
        QCOMPARE(titles, (QStringList{"Alpha Cards List", "Alpha Cards Needed", "Alpha Trades List",
                                      "Limited Cards List", "Limited Cards Needed", "Limited Trades List",
                                      "Unlimited Cards List", "Unlimited Cards Needed", "Unlimited Trades List"}));
        // Alpha: 3 cards × 3; Limited (tracked once the page showed it) and Unlimited: 1 card × 3,
        // less the untracked Trades List of Unlimited.
        QCOMPARE(form->Gauge1->maximum(), 15);
        QCOMPARE(form->Gauge1->value(), 14);
        // Label4 keeps the caption of the last report after the run ends.
        QCOMPARE(form->Label4->text(), QString("Printing Trades List Report for the Unlimited Set"));
        QVERIFY(printer.find("A2"));
        // A set with no block for the user still prints, with a "No information found" line in
        // place of the cards.
        QVERIFY(printer.find("No information found for the Unlimited set for alice"));
    }

    void setPrintingToTextAsksForEachFile()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet4->ComboBox1->setCurrentText("alice");
        PrintSetForm* form = w.printSetForm();
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintSet1Click();
        // Only Alpha is chosen, so three reports each ask for one file.
        form->SetPrintList->setCurrentText("Alpha");
        form->SendToSelect->button(PrintSetForm::AsciiFile)->click();
        // A cancelled save dialog skips only its report.
        DialogSeam::answers = {QDialog::Accepted, QDialog::Rejected, QDialog::Accepted};
        form->BitBtn1Click();
        QVERIFY(DialogSeam::answers.empty());
        QCOMPARE(form->Label4->text(), QString("Printing Trades List Report for the Alpha Set"));
        // The file names differ from the job titles: "Card List" rather than "Cards List", and
        // "Cards Needed List".
        QVERIFY(fileExists(f.dir.programFile("Alpha Card List.txt")));
        QVERIFY(!fileExists(f.dir.programFile("Alpha Cards Needed List.txt")));
        QVERIFY(fileExists(f.dir.programFile("Alpha Trade List.txt")));
    }
};

} // namespace

// QTEST_MAIN creates the QApplication and runs each private slot in turn. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PrintFormsTest)
#include "print_forms_test.moc"
