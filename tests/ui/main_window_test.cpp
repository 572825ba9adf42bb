// The main window and the Preferences dialog, driven offscreen.

#include "qt/paths.h"
#include "core/app/preferences.h"
#include "core/catalogue/card_index.h"
#include "core/deck/deck_file.h"
#include "core/io/file_error.h"
#include "core/io/file_system.h"
#include "qt/cp1252.h"
#include "support/program_folder.h"
#include "ui/appearance_form.h"
#include "ui/banned_forms.h"
#include "ui/card_view.h"
#include "ui/dialog_seam.h"
#include "ui/drag_list.h"
#include "ui/error_form.h"
#include "ui/main_window.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "ui/deck_printing.h"
#include "ui/draw_form.h"
#include "ui/print_set_form.h"
#include "ui/print_trade_form.h"
#include "widgets/card_fan.h"
#include "widget_items.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDrag>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <functional>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>
#include <cstdio>

using namespace strakon;
using test::itemsOf;
using test::card;
using test::WindowFixture;

namespace {

// A program folder with two sets, and a main window over it whose messages are recorded.
struct Fixture : WindowFixture {
    // Limited holds three cards and is installed at startup. Arsenal holds one and, as the first
    // test shows, is only offered in the Reinstall Set menu.
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Support: Assembly", "Command", "Command-Resource"),
                                 card("Zeus", "Mission")});
        dir.writeSet("Arsenal", {card("Bushwacker", "Vehicle")}, std::nullopt);
    }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A folder without settings gets settings.mbs and html.mbs written during startup.
    void startupOnAFreshFolderFillsTheCardListAndWritesThePreferences()
    {
        Fixture f;
        MainWindow& w = f.started();
        // The card list is in alphabetical order and its first row is current.
        QCOMPARE(itemsOf(w.TabSheet1->CardListBox), (QStringList{"Atlas", "Support: Assembly", "Zeus"}));
        QCOMPARE(w.TabSheet1->CardListBox->currentRow(), 0);
        QVERIFY(fileExists(f.dir.programFile("settings.mbs")));
        QVERIFY(fileExists(f.dir.programFile("html.mbs")));
        QCOMPARE(itemsOf(w.TabSheet4->SetBox), (QStringList{"Limited", "Unlimited"}));
        QStringList captions;
        for (QAction* a : w.ReinstallSet1->actions())
            captions << a->text();
        // Each set file is offered with a number in parentheses, in order of name.
        QCOMPARE(captions, (QStringList{"Arsenal (0.0)", "Limited (1.0)"}));
        QVERIFY(f.messages.isEmpty());
        // The window opens 632 pixels wide.
        QCOMPARE(w.size().width(), 632);
    }

    void installSetAddsTheSetAndRefreshesTheList()
    {
        Fixture f;
        MainWindow& w = f.started();
        // Index 0 is Arsenal because the menu is sorted by name.
        w.ReinstallSet1->actions().at(0)->trigger(); // "Arsenal (0.0)"
        QCOMPARE(itemsOf(w.TabSheet4->SetBox), (QStringList{"Arsenal", "Limited", "Unlimited"}));
        QCOMPARE(itemsOf(w.TabSheet1->CardListBox), (QStringList{"Atlas", "Bushwacker", "Support: Assembly", "Zeus"}));
        // The newly installed set takes slot 1, after Limited in slot 0.
        QCOMPARE(w.state().settings.InstalledSets[1], std::string("Arsenal.set"));
    }

    void aFileErrorDuringStartupIsShownAndTheWindowKeepsWhatWasFilled()
    {
        Fixture f;
        // Default settings are written first, so the damaged style is the first file to fail.
        writeSettingsFile(f.dir.folders(), SettingsRecord::defaults());
        // Ten zero bytes are too short for the style record, so reading it runs past the end of
        // the file.
        f.dir.writeBytes(f.dir.programFile("html.mbs"), std::vector<std::uint8_t>(10, 0));
        MainWindow& w = f.started();
        // The file error names its file after the system's text.
        QCOMPARE(f.messages, QStringList{"Read beyond end of file: " + shownPath(f.dir.programFile("html.mbs"))});
        // Everything filled before the error stays: both set entries in the menu, all four cards
        // and the visible window.
        QCOMPARE(w.ReinstallSet1->actions().size(), 2);
        QCOMPARE(w.TabSheet1->CardListBox->count(), 4);
        QVERIFY(w.isVisible());
    }

    void savingPreferencesWithTheListOrderChangedRefillsByType()
    {
        Fixture f;
        MainWindow& w = f.started();
        AppearanceForm* prefs = w.appearanceForm();
        // Appearance1Click blocks in the dialog's event loop; the single-shot, bound to the
        // dialog, clicks its buttons from inside that loop.
        QTimer::singleShot(0, prefs, [prefs] {
            prefs->TypeOrder->click();
            prefs->SaveButton->click();
        });
        w.Appearance1Click();
        // In type order the Command card comes before the two others.
        QCOMPARE(itemsOf(w.TabSheet1->CardListBox), (QStringList{"Support: Assembly", "Atlas", "Zeus"}));
        // The saved file now holds the type order.
        QVERIFY(!readSettingsFile(f.dir.folders())->AlphOrder);
    }

    void cancelledPreferencesRefillNothingButKeepTheOption()
    {
        Fixture f;
        MainWindow& w = f.started();
        AppearanceForm* prefs = w.appearanceForm();
        QTimer::singleShot(0, prefs, [prefs] {
            prefs->TypeOrder->click();
            prefs->CancelButton->click();
        });
        w.Appearance1Click();
        QCOMPARE(itemsOf(w.TabSheet1->CardListBox), (QStringList{"Atlas", "Support: Assembly", "Zeus"}));
        // After Cancel the option changed in memory stays, while the file still has alphabetical
        // order and the list is not refilled.
        QVERIFY(!w.state().settings.AlphOrder);
        QVERIFY(readSettingsFile(f.dir.folders())->AlphOrder);
    }

    void tickingTournamentRulesPutsBackTheLimits()
    {
        Fixture f;
        MainWindow& w = f.started();
        AppearanceForm* prefs = w.appearanceForm();
        prefs->show();
        // The rules start ticked, so this click turns them off.
        prefs->DCIRules->click(); // off: the limits become editable
        QVERIFY(prefs->DCIRulesBox->isEnabled());
        prefs->MaxDeck->setValue(100);
        prefs->DupMax->setValue(10);
        prefs->VehicleMax->setValue(20);
        prefs->AllowBanned->click();
        // Each edit reaches the settings in memory at once, before any save.
        QCOMPARE(int(w.state().settings.MaxDeck), 100);

        prefs->DCIRules->click(); // on again
        QVERIFY(!prefs->DCIRulesBox->isEnabled());
        // Ticking the rules again puts back 60, 6 and 10 and clears AllowBanned, both in the form
        // and in the settings.
        QCOMPARE(prefs->MaxDeck->value(), 60);
        QCOMPARE(prefs->DupMax->value(), 6);
        QCOMPARE(prefs->VehicleMax->value(), 10);
        QVERIFY(!prefs->AllowBanned->isChecked());
        const SettingsRecord& s = w.state().settings;
        QCOMPARE((std::array<int, 3>{s.MaxDeck, s.DupMax, s.VehicleMax}), (std::array<int, 3>{60, 6, 10}));
        QVERIFY(!s.AllowBanned);
        // reject closes the dialog that was only shown, not run modally.
        prefs->reject();
    }

    void formTextChangesOnlyItsColour()
    {
        Fixture f;
        MainWindow& w = f.started();
        AppearanceForm* prefs = w.appearanceForm();
        prefs->show();
        // The text kinds are the button ids of the TextSelect group.
        prefs->TextSelect->button(int(TextKind::Form))->click();
        QVERIFY(!prefs->SpeedButton1->isEnabled());
        QVERIFY(!prefs->SpeedButton2->isEnabled());
        QVERIFY(prefs->SpeedButton3->isEnabled());
        // The seam replaces the colour dialog and answers pure red.
        prefs->chooseColor = [](const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
        prefs->SpeedButton3Click();
        // The colour is stored with red in the low byte: red 255, green 0, blue 0 gives 0x0000FF,
        // and 0xFF0000 below is blue.
        QCOMPARE(w.state().settings.Form.color, 0x0000FFu);
        prefs->reject();
    }

    void theFontDialogOpensOnTheDrawnFaceAndOkWithoutAChangeKeepsTheStoredFont()
    {
        Fixture f;
        MainWindow& w = f.started();
        AppearanceForm* prefs = w.appearanceForm();
        prefs->show(); // "BattleMech Text" is selected: "Times New Roman", 10 points, regular
        QFont offered;
        prefs->chooseFont = [&](const QFont& initial) {
            offered = initial;
            // Returning the initial font is OK pressed with no change.
            return std::optional<QFont>(initial);
        };
        prefs->SpeedButton2Click();
        // QFontInfo gives the face the system actually draws for the stored font, and the dialog
        // must open on that face.
        const QFontInfo drawn(QFont("Times New Roman", 10));
        QCOMPARE(offered.family(), drawn.family());
        QCOMPARE(offered.styleName(), drawn.styleName());
        const TextKindFont& mech = w.state().settings.Mech;
        QCOMPARE(mech.name, std::string("Times New Roman"));
        // Although another face may be drawn, the stored name, size 10 and style 0 stay.
        QCOMPARE((std::pair<int, int>{mech.size, mech.style}), (std::pair<int, int>{10, 0}));

        // A changed font is stored, and without the foundry the system names it with.
        prefs->chooseFont = [](const QFont&) {
            // The bracketed part of the family is dropped from the stored name.
            QFont chosen("C059 [UKWN]", 12);
            chosen.setBold(true);
            chosen.setItalic(true);
            return std::optional<QFont>(chosen);
        };
        prefs->SpeedButton2Click();
        QCOMPARE(mech.name, std::string("C059"));
        // Bold and italic together are stored as style 3.
        QCOMPARE((std::pair<int, int>{mech.size, mech.style}), (std::pair<int, int>{12, 3}));
        // The name shown in the form is the stored name.
        QCOMPARE(prefs->Edit2->text(), QString("C059"));
        prefs->reject();
    }

    void theLimitsChangeByTheirArrowsOnly()
    {
        Fixture f;
        MainWindow& w = f.started();
        AppearanceForm* prefs = w.appearanceForm();
        prefs->show();
        prefs->DCIRules->click(); // the limits become editable
        QSpinBox* maxDeck = prefs->MaxDeck;
        maxDeck->setFocus();
        // Page Up leaves the value at 60.
        QTest::keyClick(maxDeck, Qt::Key_PageUp);
        QCOMPARE(maxDeck->value(), 60);
        // One wheel notch up, with an angle delta of 120, leaves the value at 60 as well.
        QWheelEvent wheel(QPointF(5, 5), maxDeck->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(maxDeck, &wheel);
        QCOMPARE(maxDeck->value(), 60);
        maxDeck->stepUp(); // as its up arrow does
        QCOMPARE(maxDeck->value(), 61);
        // A step by the arrow reaches the settings at once.
        QCOMPARE(int(w.state().settings.MaxDeck), 61);
        prefs->reject();
    }

    void theHtmlStyleMissingWhenThePreferencesComeUpIsAFileError()
    {
        Fixture f;
        MainWindow& w = f.started();
        // A marker value, to see whether the style in memory is replaced.
        w.state().htmlStyle.LinkColor = 0x123456;
        // The style file goes after startup, so only showing the preferences can meet its absence.
        std::remove(f.dir.programFile("html.mbs").c_str());
        // Showing the dialog reads the style file again and reports that it is missing.
        w.appearanceForm()->show();
        QCOMPARE(f.messages, QStringList{"File not found: " + shownPath(f.dir.programFile("html.mbs"))});
        QCOMPARE(w.state().htmlStyle.LinkColor, 0x123456u); // the style in memory stays
        w.appearanceForm()->reject();
    }

    void theStandardKindColoursTheDropDownListsAndTheirPopUps()
    {
        Fixture f;
        SettingsRecord s = SettingsRecord::defaults();
        // Slot 0 names the Limited set, so it is installed at startup.
        s.InstalledSets[0] = "Limited.set";
        s.Standard.color = 0xFF0000;      // blue
        s.StandardBackColor = 0x00FFFF;   // yellow
        writeSettingsFile(f.dir.folders(), s);
        MainWindow& w = f.started();
        for (QComboBox* box : {w.TabSheet3->AffiliationBox, w.TabSheet4->SetBox, w.TabSheet4->ComboBox1,
                               w.TabSheet5->TradeUsers}) {
            // Each drop-down takes the back colour as its Button role and the text colour as
            // ButtonText; its pop-up view takes them as Base and Text.
            QCOMPARE(box->palette().color(QPalette::Button), QColor(Qt::yellow));
            QCOMPARE(box->palette().color(QPalette::ButtonText), QColor(Qt::blue));
            QCOMPARE(box->view()->palette().color(QPalette::Base), QColor(Qt::yellow));
            QCOMPARE(box->view()->palette().color(QPalette::Text), QColor(Qt::blue));
            // The pop-up uses the Standard kind's font, Times New Roman with these settings.
            QCOMPARE(box->view()->font().family(), QString("Times New Roman"));
        }
    }

    void theSmallWindowsComeUpInTheMiddleOfTheScreenEveryTime()
    {
        Fixture f;
        MainWindow& w = f.started();
        // The middle of the screen the main window is on, less the space the system reserves.
        const QPoint middle = w.screen()->availableGeometry().center();
        for (QDialog* dialog : std::initializer_list<QDialog*>{w.errorForm(), w.noUserForm(), w.appearanceForm(),
                                                               w.printSetForm(), w.printTradeForm()}) {
            // Each dialog is shown twice. Between showings it is moved to 0,0, so the second
            // showing must centre it again.
            for (int showing = 0; showing < 2; ++showing) {
                dialog->show();
                // Within the few pixels of a frame the window system adds once the window is up.
                QVERIFY2((dialog->frameGeometry().center() - middle).manhattanLength() <= 4,
                         qPrintable(dialog->windowTitle()));
                dialog->hide();
                dialog->move(0, 0); // where the window system may leave it
            }
        }
        // The yes/no prompt shows its picture.
        QVERIFY(w.noUserForm()->Picture->isVisibleTo(w.noUserForm()));
    }

    void theBannedCardChoiceOpensUnderItsBox()
    {
        Fixture f;
        MainWindow& w = f.started();
        AddBannedForm* form = w.bannedCardsForm()->addBannedForm;
        // An item far wider than the box, so the pop-up might grow past it.
        form->BannedChoose->addItem(QString(100, 'W'));
        form->show();
        form->BannedChoose->showPopup();
        const QWidget* popup = form->BannedChoose->view()->window();
        // The pop-up keeps the box's left edge and width.
        QCOMPARE(popup->x(), form->BannedChoose->mapToGlobal(QPoint(0, 0)).x());
        QCOMPARE(popup->width(), form->BannedChoose->width());
        form->BannedChoose->hidePopup();
        form->hide();
    }

    void printDeckFollowsThePageAndTheDeckExports()
    {
        Fixture f;
        MainWindow& w = f.started();
        // Each dialog run through the seam takes the next queued answer. An empty queue afterwards
        // shows the dialog came up.
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintDeck->click(); // the deck printout's preview, closed
        QVERIFY(DialogSeam::answers.empty());
        QVERIFY(f.messages.isEmpty());
        // Page 4 is "Trades", which prints through its own report dialog.
        w.PageControl1->setCurrentIndex(4); // "Trades": its report dialog, cancelled through the seam
        DialogSeam::answers.push_back(QDialog::Rejected);
        w.PrintDeck->click();
        QVERIFY(DialogSeam::answers.empty());
        QVERIFY(f.messages.isEmpty());

        // "Send to ASCII File" and "Send to HTML File" write where the save dialog says.
        QStringList proposals, filters;
        const QString folder = shownPath(f.dir.folders().program);
        // The seam gets the proposed file name, the filter and a third argument unused here, and
        // answers a full path in the program folder.
        w.chooseExportFile = [&](const QString& proposal, const QString& filter, const QString&) {
            proposals << proposal;
            filters << filter;
            return folder + "/" + proposal;
        };
        w.state().deck.name = "Wolf Pack";
        w.SendtoASCIIFile1Click();
        w.SendtoHTMLFile1Click();
        // The text export keeps the space in the deck's name; the HTML export proposes an
        // underscore in its place.
        QCOMPARE(proposals, (QStringList{"Wolf Pack.txt", "Wolf_Pack.html"}));
        QCOMPARE(filters, (QStringList{"Text file (*.txt)", "HTML Files (*.html *.htm)"}));
        QVERIFY(fileExists(f.dir.programFile("Wolf Pack.txt")));
        QVERIFY(fileExists(f.dir.programFile("Wolf_Pack.html")));
        QVERIFY(f.messages.isEmpty());
    }

    void ctrlPAndSendToPrinterAskForThePrinterAndFollowThePage()
    {
        Fixture f;
        MainWindow& w = f.started();
        QVERIFY(f.activate());
        QAction* sendToPrinter = f.actionNamed("Send to Printer");
        QVERIFY(sendToPrinter);

        // Ctrl+P on "Set Tracking": the print dialog, then "Set Printing" (closed).
        w.PageControl1->setCurrentIndex(3);
        // Cleared so that the text checked below shows the form filled it when shown.
        w.printSetForm()->Label1->clear();
        // The first answer accepts the print dialog, the second closes "Set Printing".
        DialogSeam::answers = {QDialog::Accepted, QDialog::Rejected};
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(DialogSeam::answers.empty());
        QCOMPARE(w.printSetForm()->Label1->text(), QString("Current User Set - "));
        // "Send to Printer" on "Trades": the print dialog, then "Trade Printing" (closed).
        w.PageControl1->setCurrentIndex(4);
        // Set to the second entry beforehand, so index 0 afterwards proves the form was reset on
        // showing.
        w.printTradeForm()->SendToList->setCurrentIndex(1);
        DialogSeam::answers = {QDialog::Accepted, QDialog::Rejected};
        sendToPrinter->trigger();
        QVERIFY(DialogSeam::answers.empty());
        QCOMPARE(w.printTradeForm()->SendToList->currentIndex(), 0); // shown anew
        // A cancelled print dialog leads nowhere.
        w.PageControl1->setCurrentIndex(0);
        DialogSeam::answers = {QDialog::Rejected, QDialog::Rejected};
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        // The cancelled print dialog used one answer; the second was left because no form
        // followed.
        QCOMPARE(DialogSeam::answers.size(), std::size_t(1));
        QVERIFY(f.messages.isEmpty());
    }

    void aPrinterThatCannotStartIsToldAndLaterPrintsStillWork()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        // The program's one printer, whose settings outlive each print.
        QPrinter& printer = programPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat); // what Qt picks when there is no printer
        // PDF output with no file name, so the printer cannot start.
        printer.setOutputFileName(QString());
        // The one answer presses "Print" in the preview.
        DialogSeam::answers = {QDialog::Accepted}; // "Print" in the preview
        w.PrintDeck->click();
        QCOMPARE(f.messages, QStringList{"     The printer could not be started."});

        // "Print to File (PDF)" chosen in the print dialog afterwards.
        QTemporaryDir dir;
        const QString file = dir.filePath("deck.pdf");
        printer.setOutputFileName(file);
        QCOMPARE(printer.outputFileName(), file);
        DialogSeam::answers = {QDialog::Accepted};
        w.PrintDeck->click();
        // The second print adds no message and writes a non-empty file.
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(QFileInfo(file).size() > 0);
        // The file name is cleared again because the printer is shared.
        printer.setOutputFileName(QString());

        // A PDF file that cannot be written is told in the system's words.
        QVERIFY_THROWS_EXCEPTION(FileError, printDeckToPdfFile(w.state(), dir.filePath("gone/deck.pdf")));
    }

    void aDoubleClickAddsACardAndEnablesSave()
    {
        Fixture f;
        MainWindow& w = f.started();
        // A deck with no changes cannot be saved.
        QVERIFY(!w.SaveDeck->isEnabled());
        w.TabSheet1->CardListBox->setCurrentRow(0); // Atlas
        w.CardListBoxDblClick();
        w.CardListBoxDblClick();
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"2 - Atlas"});
        // Both copies count as mechs and in the total.
        QCOMPARE(w.TabSheet2->MechQty->text(), QString("2"));
        QCOMPARE(w.TabSheet2->TotalQty->text(), QString("2"));
        QVERIFY(w.SaveDeck->isEnabled());
    }

    void aShiftDragAsksHowMany()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(2); // Zeus
        // The answer given to the quantity prompt.
        DialogSeam::answers.push_back(4);
        // With these arguments the drop from the card list asks how many, and the queued 4 is
        // added in one entry.
        w.DeckListDragDrop(w.TabSheet1->CardListBox, 5, 0, QPoint());
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"4 - Zeus"});
        w.TabSheet1->DeckList->setCurrentRow(0);
        // Dropping the deck entry back on the card list takes all four copies out, and the mission
        // count returns to 0.
        w.CardListBoxDragDrop(w.TabSheet1->DeckList, 5);
        QCOMPARE(w.TabSheet1->DeckList->count(), 0);
        QCOMPARE(w.TabSheet2->MissionQty->text(), QString("0"));
    }

    void saveWritesTheFileAndUndoRestoresTheCounters()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        w.TabSheet1->CardListBox->setCurrentRow(1);
        w.CardListBoxDblClick();
        QCOMPARE(w.TabSheet2->TotalQty->text(), QString("2"));

        const QString path = shownPath(f.dir.programFile("mine.dkf"));
        // A path is chosen only when the proposal is "newdeck.dkf"; any other proposal gets an
        // empty answer, taken as cancelled.
        w.chooseSaveFile = [path](const QString& proposal) {
            return proposal == "newdeck.dkf" ? path : QString();
        };
        w.SaveDeckClick();
        QVERIFY(fileExists(f.dir.programFile("mine.dkf")));
        // A saved deck has no changes, so Save is disabled.
        QVERIFY(!w.SaveDeck->isEnabled());

        // The undo takes back the second card, the Command-Resource one, so the resource count
        // drops to 0 and comes back on redo.
        w.undoStack()->undo();
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Atlas"});
        QCOMPARE(w.TabSheet2->TotalQty->text(), QString("1"));
        QCOMPARE(w.TabSheet2->ResourceQty->text(), QString("0"));
        // After the undo the deck differs from the saved file again.
        QVERIFY(w.SaveDeck->isEnabled());
        w.undoStack()->redo();
        QCOMPARE(w.TabSheet2->ResourceQty->text(), QString("1"));
    }

    void theDeckIsChangedWhileItDiffersFromTheSavedOne()
    {
        Fixture f;
        MainWindow& w = f.started();
        const QString path = shownPath(f.dir.programFile("mine.dkf"));
        w.chooseSaveFile = [path](const QString&) { return path; };
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        w.SaveDeckClick();
        QVERIFY(!w.SaveDeck->isEnabled());

        w.undoStack()->undo(); // the deck on screen is empty, the file holds Atlas
        QVERIFY(w.SaveDeck->isEnabled());
        // Answering No at Exit keeps the window open.
        DialogSeam::answers.push_back(NoUserForm::No);
        w.Exit1Click();
        QVERIFY(DialogSeam::answers.empty());
        QVERIFY(w.isVisible());
        // Redo brings back the deck that matches the file, so Save is disabled again without a
        // save.
        w.undoStack()->redo(); // the saved deck again
        QVERIFY(!w.SaveDeck->isEnabled());

        // A name typed and undone on a new deck: unchanged, and the heading follows the name.
        w.NewDeckClick();
        QTest::keyClicks(w.TabSheet3->DeckName, "W");
        QCOMPARE(w.TabSheet1->DeckNameText->text(), QString("W"));
        QVERIFY(w.SaveDeck->isEnabled());
        // Undoing the typed letter leaves a deck equal to the new one: no change, and the heading
        // is empty.
        w.undoStack()->undo();
        QCOMPARE(w.TabSheet1->DeckNameText->text(), QString());
        QVERIFY(!w.SaveDeck->isEnabled());
        // Emptying a named deck is itself a change.
        QTest::keyClicks(w.TabSheet3->DeckName, "W");
        // Yes, the answer to the new-deck question, lets the named deck go.
        DialogSeam::answers.push_back(NoUserForm::Yes);
        w.NewDeckClick();
        QCOMPARE(w.TabSheet3->DeckName->text(), QString());
        QVERIFY(w.SaveDeck->isEnabled());
        QVERIFY(DialogSeam::answers.empty());
    }

    void headerEditsMarkTheDeckAndUndoAsOneStep()
    {
        Fixture f;
        MainWindow& w = f.started();
        // Four letters typed into the name make one undo step.
        QTest::keyClicks(w.TabSheet3->DeckName, "Wolf");
        QCOMPARE(w.TabSheet1->DeckNameText->text(), QString("Wolf"));
        QVERIFY(w.SaveDeck->isEnabled());
        QCOMPARE(w.undoStack()->count(), 1);
        w.undoStack()->undo();
        QCOMPARE(w.TabSheet3->DeckName->text(), QString());
    }

    void ctrlZAndCtrlYInAHeaderFieldAreTheProgramsUndoAndRedo()
    {
        for (int page : {2, 4}) { // a field of the deck's "Information", and one of "Trades"
            Fixture f;
            MainWindow& w = f.started();
            QVERIFY(f.activate());
            QTest::keyClicks(w.TabSheet3->DeckName, "Wolf");
            QTest::keyClicks(w.TabSheet3->Memo1, "Rush");
            w.TabSheet1->CardListBox->setCurrentRow(0);
            w.CardListBoxDblClick(); // the last step: Atlas added

            w.PageControl1->setCurrentIndex(page);
            // The static_cast gives both branches of the conditional the common type QWidget*.
            QWidget* field = page == 2 ? static_cast<QWidget*>(w.TabSheet3->Memo1) : w.TabSheet5->LastName;
            field->setFocus();
            // The first Ctrl+Z takes back the last step, the card added, and leaves the memo; the
            // second clears the memo and leaves the name.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.TabSheet1->DeckList->count(), 0);
            QCOMPARE(w.TabSheet3->Memo1->toPlainText(), QString("Rush"));
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.TabSheet3->Memo1->toPlainText(), QString());
            QCOMPARE(w.TabSheet3->DeckName->text(), QString("Wolf"));
            // Two Ctrl+Y put back the memo and then the card.
            QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"1 - Atlas"});
            QCOMPARE(w.TabSheet3->Memo1->toPlainText(), QString("Rush"));
        }
    }

    void aRefusalIsToldInTheErrorWindow()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(0);
        // With the default limit of six copies the seventh add is refused.
        for (int i = 0; i < 7; ++i)
            w.CardListBoxDblClick();
        QCOMPARE(f.messages, QStringList{"     Your Deck already consists of 6 Atlas's.  If you want to have more, "
                                         "change the Max Duplicates setting under Options|Preferences!"});
        // Only the six accepted adds became undo steps.
        QCOMPARE(w.undoStack()->count(), 6);
    }

    void aDeckNamedAtStartIsOpenedWithItsFirstEntryShown()
    {
        Fixture f;
        Deck deck;
        deck.name = "Opening";
        // The entries are written out of order and shown in alphabetical order.
        deck.entries = {"1 - Zeus", "1 - Atlas"};
        writeDeckFile(f.dir.programFile("start.dkf"), deck);
        f.startedOn(f.dir.programFile("start.dkf"));
        QCOMPARE(itemsOf(f.window->TabSheet1->DeckList), (QStringList{"1 - Atlas", "1 - Zeus"}));
        QCOMPARE(f.window->windowTitle(), QString("Deck Builder - Opening"));
        QCOMPARE(f.window->TabSheet1->DeckList->currentRow(), 0);
        // The first entry is current and is the card shown.
        QCOMPARE(f.window->currentCard()->Name, std::string("Atlas"));
    }

    void aFileErrorLateInStartupLeavesTheDeckNamedAtStartUnopened()
    {
        Fixture f;
        Deck deck;
        deck.entries = {"1 - Zeus"};
        writeDeckFile(f.dir.programFile("start.dkf"), deck);
        f.dir.writeBytes(f.dir.programFile("html.mbs"), std::vector<std::uint8_t>(10, 0)); // a damaged style
        f.startedOn(f.dir.programFile("start.dkf"));
        QCOMPARE(f.messages, QStringList{"Read beyond end of file: " + shownPath(f.dir.programFile("html.mbs"))});
        // The deck is not opened, while the three cards already listed stay.
        QCOMPARE(f.window->TabSheet1->DeckList->count(), 0);
        QCOMPARE(f.window->TabSheet1->CardListBox->count(), 3); // what came before the error stays
    }

    void aDeckBuiltRightAfterStartIsForAllAffiliations()
    {
        Fixture f;
        MainWindow& w = f.started();
        // Right after start the affiliation is "All (Generic)", and a deck saved then holds
        // affiliation 0.
        QCOMPARE(w.TabSheet3->AffiliationBox->currentText(), QString("All (Generic)"));
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        const QString path = shownPath(f.dir.programFile("first.dkf"));
        w.chooseSaveFile = [path](const QString&) { return path; };
        w.SaveDeckClick();
        Deck saved;
        readDeckFile(pathOf(path), saved, 'A', [](const std::string&) { return std::nullopt; });
        QCOMPARE(saved.affiliation, 0);
    }

    void theDeckListHeadingFollowsOnlyChangesOfTheDeckName()
    {
        Fixture f;
        MainWindow& w = f.started();
        QLabel* heading = w.TabSheet1->DeckNameText;
        // An unnamed deck's heading is "Deck List".
        QCOMPARE(heading->text(), QString("Deck List"));
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick(); // an unnamed deck keeps its heading
        QCOMPARE(heading->text(), QString("Deck List"));
        DialogSeam::answers.push_back(NoUserForm::Yes);
        w.NewDeckClick();
        QCOMPARE(heading->text(), QString("Deck List"));

        QTest::keyClicks(w.TabSheet3->DeckName, "Wolf");
        QCOMPARE(heading->text(), QString("Wolf"));
        w.TabSheet3->DeckName->selectAll();
        QTest::keyClick(w.TabSheet3->DeckName, Qt::Key_Delete);
        // Deleting the whole name is a change of name, so the heading becomes empty rather than
        // "Deck List".
        QCOMPARE(heading->text(), QString()); // the name was changed to nothing
    }

    void shiftDoubleClickAsksHowManyAndAHeldSecondPressDragsNothing()
    {
        Fixture f;
        MainWindow& w = f.started();
        DragList* cards = w.TabSheet1->CardListBox;
        const QPoint atlas = cards->visualItemRect(cards->item(0)).center();
        // The answer given to the one prompt the shifted double-click asks.
        DialogSeam::answers.push_back(3);
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, Qt::ShiftModifier, atlas);
        QTest::mouseDClick(cards->viewport(), Qt::LeftButton, Qt::ShiftModifier, atlas);
        QVERIFY(DialogSeam::answers.empty());
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"3 - Atlas"});

        // Press, then the double-click's second press held and moved: no drag may start.
        QMouseEvent press(QEvent::MouseButtonPress, atlas, cards->viewport()->mapToGlobal(atlas), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent second(QEvent::MouseButtonDblClick, atlas, cards->viewport()->mapToGlobal(atlas), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        const QPoint away = atlas + QPoint(0, 40);
        QMouseEvent move(QEvent::MouseMove, away, cards->viewport()->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(cards->viewport(), &press);
        QApplication::sendEvent(cards->viewport(), &second);
        QApplication::sendEvent(cards->viewport(), &move);
        // A started drag would stay a child of the list until events run, so the check comes
        // before processEvents.
        QVERIFY(cards->findChildren<QDrag*>().isEmpty()); // a drag would live on until events run
        QCoreApplication::processEvents();
        // The unshifted double-click added one copy more, and nothing was dragged.
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), QStringList{"4 - Atlas"});
    }

    void theDeckListHighlightStaysWithItsCard()
    {
        Fixture f;
        MainWindow& w = f.started();
        // In this deck order each new entry goes on top, as the loop below shows.
        w.state().settings.DeckOrder = 'M';
        for (int row : {0, 1, 2}) { // Atlas, Support: Assembly, Zeus; each new entry goes on top
            w.TabSheet1->CardListBox->setCurrentRow(row);
            w.CardListBoxDblClick();
        }
        w.TabSheet1->CardListBox->setCurrentRow(2);
        w.CardListBoxDblClick();
        QListWidget* deck = w.TabSheet1->DeckList;
        QCOMPARE(itemsOf(deck), (QStringList{"2 - Zeus", "1 - Support: Assembly", "1 - Atlas"}));
        deck->setCurrentRow(0);
        w.DeckListDragDrop(w.TabSheet1->DeckList, 1, 3, QPoint()); // moved below the last entry
        QCOMPARE(itemsOf(deck), (QStringList{"1 - Support: Assembly", "1 - Atlas", "2 - Zeus"}));
        // The highlight moves with the entry dragged to the bottom.
        QCOMPARE(deck->currentItem()->text(), QString("2 - Zeus"));
        w.DeckListDblClick(); // one copy of two goes: the entry stays highlighted
        QCOMPARE(deck->currentItem()->text(), QString("1 - Zeus"));
        deck->setCurrentRow(0);
        w.DeckListDblClick(); // the last copy: nothing is highlighted in its place
        QCOMPARE(itemsOf(deck), (QStringList{"1 - Atlas", "1 - Zeus"}));
        QCOMPARE(deck->currentRow(), -1);
    }

    void anOldDeckInTypeOrderKeepsACardMissingFromTheIndex()
    {
        Fixture f;
        SettingsRecord s = SettingsRecord::defaults();
        s.InstalledSets[0] = "Limited.set";
        s.DeckOrder = 'T';
        writeSettingsFile(f.dir.folders(), s);
        Deck deck;
        deck.entries = {"2 - Ghost", "1 - Zeus", "1 - Atlas"}; // Ghost is not installed
        const Path path = f.dir.programFile("ghost.dkf");
        writeDeckFile(path, deck);
        std::vector<std::uint8_t> bytes = f.dir.readBytes(path);
        bytes[26] = 'a'; // "v2.00a": the same records, converted when opened
        f.dir.writeBytes(path, bytes);

        MainWindow& w = f.started();
        w.chooseOpenFile = [&path] { return shownPath(path); };
        w.OpenDeckClick();
        // The card missing from the index keeps its count and comes last, and opening the deck
        // reports that it cannot be saved.
        QCOMPARE(itemsOf(w.TabSheet1->DeckList), (QStringList{"1 - Atlas", "1 - Zeus", "2 - Ghost"}));
        QCOMPARE(f.messages, QStringList{"     Unable to save this Deck because Ghost is not in the card index."});
        QCOMPARE(f.dir.readBytes(path), bytes); // not converted without it
    }

    void exitAsksOnlyWithChanges()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        // The first answer keeps the window open; the second lets it close.
        DialogSeam::answers.push_back(NoUserForm::No);
        w.Exit1Click();
        QVERIFY(w.isVisible());
        DialogSeam::answers.push_back(NoUserForm::Yes);
        w.Exit1Click();
        QVERIFY(!w.isVisible());
    }

    void closingStaysOpenWhenTheSaveAskedForDidNotHappen()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        QString chosen;
        // An empty path from the seam is a cancelled save dialog.
        w.chooseSaveFile = [&chosen](const QString&) { return chosen; };

        // "YES", then the save dialog cancelled; a file that cannot be written; the checks refusing.
        DialogSeam::answers.push_back(NoUserForm::Yes);
        // close returns false while the window stays open.
        QVERIFY(!w.close());
        // A file in a folder that does not exist.
        chosen = shownPath(f.dir.programFile("gone/deck.dkf"));
        DialogSeam::answers.push_back(NoUserForm::Yes);
        QVERIFY(!w.close());
        chosen = shownPath(f.dir.programFile("deck.dkf"));
        // With the rules off and a limit of 0 copies, the one Atlas fails the checks and the save
        // is refused.
        w.state().settings.DCIRules = false;
        w.state().settings.DupMax = 0;
        DialogSeam::answers.push_back(NoUserForm::Yes);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QVERIFY(w.SaveDeck->isEnabled());
        // Two messages, the file error and the refusal; the cancelled dialog reports nothing.
        QCOMPARE(f.messages.size(), 2);
        QCOMPARE(f.messages[0], "File not found: " + shownPath(f.dir.programFile("gone/deck.dkf")));

        // No leaves without saving, and the window closes.
        DialogSeam::answers.push_back(NoUserForm::No); // leave without saving
        QVERIFY(w.close());
        QVERIFY(DialogSeam::answers.empty());
    }

    void aClickShowsTheCardInTheStatusBarAndPaintsIt()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.TabSheet1->CardListBox->setCurrentRow(2); // Zeus
        w.ListBoxClick(w.TabSheet1->CardListBox);
        // The panel shows a backslash between each pair of its entries.
        QCOMPARE(w.StatusBar1[0]->text(), QString("Limited\\Unlimited"));
        QCOMPARE(w.StatusBar1[1]->text(), QString("Common\\Common"));
        // With no price file the price panel shows its caption.
        QCOMPARE(w.StatusBar1[2]->text(), QString("Scrye Median Price")); // no price file
        QVERIFY(w.currentCard().has_value());
        QCOMPARE(w.currentCard()->Name, std::string("Zeus"));
        QVERIFY(f.messages.isEmpty());

        // A deck entry shows the card named after its count.
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.CardListBoxDblClick();
        w.TabSheet1->DeckList->setCurrentRow(0);
        // The entry "1 - Atlas" is shown as the card Atlas.
        w.ListBoxClick(w.TabSheet1->DeckList);
        QCOMPARE(w.currentCard()->Name, std::string("Atlas"));
    }

    void everyStatusBarPanelShowsItsWholeText()
    {
        Fixture f;
        // With these sets and Limited, Atlas is in five installed sets once all are installed.
        for (const char* set : {"Commander's Edition", "Counterstrike", "Arsenal"})
            f.dir.writeSet(set, {card("Atlas", "ISMech")});
        f.dir.writeUserFile("Kim", {});
        MainWindow& w = f.started();
        const int oneRowHeight = w.centralWidget()->height();
        // The central widget's height while the status bar needs one row.
        QCOMPARE(oneRowHeight, 425);
        // Installs every set the menu offers.
        for (QAction* install : w.ReinstallSet1->actions())
            install->trigger();
        // Zeus is in two sets: every panel fits in one row, the price panel as wide as its text.
        w.TabSheet1->CardListBox->setCurrentRow(w.TabSheet1->CardListBox->count() - 1);
        w.ListBoxClick(w.TabSheet1->CardListBox);
        const QFontMetrics metrics(w.StatusBar1[2]->font());
        // The price panel is five pixels wider than its caption.
        QCOMPARE(w.StatusBar1[2]->width(), metrics.horizontalAdvance("Scrye Median Price") + 5);
        QCOMPARE(w.StatusBar1[3]->text(), QString("Quantity for trade - 0\\0"));
        QCOMPARE(w.StatusBar1[3]->width(), metrics.horizontalAdvance(w.StatusBar1[3]->text()) + 5);
        // The window takes its new height once its layouts have run.
        QTRY_COMPARE(w.centralWidget()->height(), oneRowHeight);

        // Atlas is in five: the panels need more than the window's width and take a second row.
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.ListBoxClick(w.TabSheet1->CardListBox);
        // Four backslashes separate five sets.
        QCOMPARE(w.StatusBar1[0]->text().count('\\'), 4);
        QCOMPARE(w.StatusBar1[3]->text(), QString("Quantity for trade - 0\\0\\0\\0\\0"));
        const QWidget* bar = w.StatusBar1[0]->parentWidget();
        for (QLabel* panel : w.StatusBar1) {
            QVERIFY2(panel->width() >= metrics.horizontalAdvance(panel->text()) + 5, qPrintable(panel->text()));
            QVERIFY2(bar->rect().contains(panel->geometry()), qPrintable(panel->text()));
        }
        // With the second status row the central widget is 20 pixels taller, and its width stays
        // 632.
        QTRY_COMPARE(w.centralWidget()->height(), oneRowHeight + 20);
        QCOMPARE(w.centralWidget()->width(), 632);
    }

    void theCurrentItemIsTheCardShownWhateverMovedIt()
    {
        Fixture f;
        MainWindow& w = f.started();
        QListWidget* cards = w.TabSheet1->CardListBox;
        QListWidget* deck = w.TabSheet1->DeckList;
        // The name of the card the window shows.
        const auto shown = [&w] { return QString::fromStdString(w.currentCard()->Name); };
        for (int row : {0, 1}) { // Atlas, Support: Assembly
            cards->setCurrentRow(row);
            w.CardListBoxDblClick();
        }

        QTest::keyClick(cards, Qt::Key_End);
        QCOMPARE(shown(), QString("Zeus"));
        QTest::keyClick(cards, Qt::Key_Up);
        QCOMPARE(shown(), QString("Support: Assembly"));
        // Typing "a" moves to the first card beginning with it.
        QTest::keyClicks(cards, "a"); // type-ahead
        QCOMPARE(shown(), QString("Atlas"));

        // A press in the deck list, then the arrow: the card list loses its selection, and a
        // double-click acts on the card shown.
        QTest::mousePress(deck->viewport(), Qt::LeftButton, {}, deck->visualItemRect(deck->item(0)).center());
        QTest::mouseRelease(deck->viewport(), Qt::LeftButton, {}, deck->visualItemRect(deck->item(0)).center());
        QCOMPARE(shown(), QString("Atlas"));
        QCOMPARE(cards->currentRow(), -1);
        QTest::keyClick(deck, Qt::Key_Down);
        QCOMPARE(shown(), QString("Support: Assembly"));
        // The double-click removes the card shown, Support: Assembly, and leaves Atlas.
        w.DeckListDblClick();
        QCOMPARE(itemsOf(deck), QStringList{"1 - Atlas"});

        // The lists of the sample draw and of the banned cards: their current card is shown, and
        // the main window's lists keep no current item that names another card.
        cards->setCurrentRow(2);
        // Deals two cards into the sample draw's list.
        w.drawForm()->deal({"Atlas", "Zeus"});
        QListWidget* draw = w.drawForm()->ListBox1;
        draw->setCurrentRow(0);
        QTest::keyClick(draw, Qt::Key_Down);
        QCOMPARE(shown(), draw->item(1)->text());
        QCOMPARE(cards->currentRow(), -1);
        // Two banned cards, so the banned list has an item to move to.
        w.state().bannedCards.add("Atlas");
        w.state().bannedCards.add("Zeus");
        w.bannedCardsForm()->showLists();
        QListWidget* banned = w.bannedCardsForm()->BannedCardsList;
        banned->setCurrentRow(0);
        QTest::keyClick(banned, Qt::Key_End);
        QCOMPARE(shown(), QString("Zeus"));
        QVERIFY(f.messages.isEmpty());
    }

    void aMissingFixedPictureIsReported()
    {
        Fixture f;
        CardRecord clan = card("Kit Fox", "ClanMech");
        // A card of this kind whose fixed picture, affol.jpg, the fixture never writes.
        clan.ISClan = 'C';
        f.dir.writeSet("Arsenal", {clan}, std::nullopt);
        MainWindow& w = f.started();
        w.ReinstallSet1->actions().at(0)->trigger();
        const int row = w.TabSheet1->CardListBox->row(w.TabSheet1->CardListBox->findItems("Kit Fox", Qt::MatchExactly).at(0));
        w.TabSheet1->CardListBox->setCurrentRow(row);
        // Cleared so only the click's message counts.
        f.messages.clear();
        w.ListBoxClick(w.TabSheet1->CardListBox);
        QCOMPARE(f.messages, QStringList{"Cannot open file " + shownPath(f.dir.programFile("affol.jpg"))});
    }

    void everyDialogTellsAFileErrorAndStaysUsable()
    {
        // Each dialog is shown modally; its buttons are pressed as the user would, the one that
        // meets the file error first, then the one that leaves.
        const struct {
            // Named in the failure message when a case leaves answers queued.
            const char* dialog;
            // Runs the dialog modally and returns its result.
            std::function<int(Fixture&, MainWindow&)> run;
            // The start of the expected message, before ": " and the file.
            const char* message;
        } cases[] = {
            {"Set Printing: a set file gone",
             [](Fixture& f, MainWindow& w) {
                 PrintSetForm* form = w.printSetForm();
                 // Bound to the form, the single-shot runs inside the form's modal loop.
                 QTimer::singleShot(0, form, [&f, form] {
                     form->SetPrintList->setCurrentText("Arsenal");
                     // The set file goes after the set is chosen and before the print button needs
                     // it.
                     QFile::remove(shownPath(f.dir.artFile("Arsenal.set")));
                     form->BitBtn1->click();
                     form->BitBtn2->click();
                 });
                 return form->ask("alice");
             },
             "File not found"},
            {"Set Printing: the web page's header gone",
             [](Fixture&, MainWindow& w) {
                 // A page header is required, and its file does not exist.
                 w.state().htmlStyle.UseHeader = true;
                 w.state().htmlStyle.HeaderFile = "gone.txt";
                 PrintSetForm* form = w.printSetForm();
                 QTimer::singleShot(0, form, [form] {
                     form->SetPrintList->setCurrentText("Limited");
                     form->SendToSelect->button(PrintSetForm::HtmlFile)->click();
                     // The queued answer accepts the save dialog run through the seam.
                     DialogSeam::answers = {QDialog::Accepted}; // the save dialog
                     form->BitBtn1->click();
                     form->BitBtn2->click();
                 });
                 return form->ask("alice");
             },
             "File not found"},
            {"Trade Printing: the text file cannot be written",
             [](Fixture& f, MainWindow& w) {
                 // A folder where Trades.txt should be, so the file cannot be written.
                 QDir().mkpath(shownPath(f.dir.programFile("Trades.txt")));
                 PrintTradeForm* form = w.printTradeForm();
                 QTimer::singleShot(0, form, [form] {
                     form->SendToList->setCurrentIndex(1); // "ASCII File"
                     DialogSeam::answers = {QDialog::Accepted};
                     form->BitBtn1->click();
                     form->BitBtn2->click();
                 });
                 return form->ask();
             },
             "File access denied"},
            {"Banned Cards: the list cannot be written",
             [](Fixture& f, MainWindow& w) {
                 // A folder where banned.crd should be, so the list cannot be written.
                 QDir().mkpath(shownPath(f.dir.programFile("banned.crd")));
                 BannedCardsForm* form = w.bannedCardsForm();
                 form->showLists();
                 QTimer::singleShot(0, form, [form] {
                     DialogSeam::answers = {QDialog::Accepted}; // "Add banned Card"
                     form->BitBtn1->click();
                     form->reject();
                 });
                 return form->exec();
             },
             "File access denied"},
            {"Preferences: they cannot be saved",
             [](Fixture& f, MainWindow& w) {
                 // The settings file is replaced by a folder of the same name.
                 QFile::remove(shownPath(f.dir.programFile("settings.mbs")));
                 QDir().mkpath(shownPath(f.dir.programFile("settings.mbs")));
                 AppearanceForm* form = w.appearanceForm();
                 QTimer::singleShot(0, form, [form] {
                     form->SaveButton->click();
                     form->CancelButton->click();
                 });
                 return form->exec();
             },
             "File access denied"},
        };
        for (const auto& c : cases) {
            Fixture f;
            // The user "alice", whom the Set Printing form is asked for.
            f.dir.writeUserFile("alice", {});
            MainWindow& w = f.started();
            // Each dialog still closes as rejected after its error.
            QCOMPARE(c.run(f, w), int(QDialog::Rejected));
            QCOMPARE(f.messages.size(), 1);
            // The message starts with its kind, then ": " and the file.
            QVERIFY2(f.messages[0].startsWith(QString(c.message) + ": "), qPrintable(f.messages[0])); // and the file
            QVERIFY2(DialogSeam::answers.empty(), c.dialog);
        }
    }

    void aMissingWallpaperIsReported()
    {
        Fixture f;
        SettingsRecord s = SettingsRecord::defaults();
        // A wallpaper file that does not exist, with Limited installed so startup gets that far.
        s.Wallpaper = "gone.bmp";
        s.InstalledSets[0] = "Limited.set";
        writeSettingsFile(f.dir.folders(), s);
        f.started();
        QCOMPARE(f.messages, QStringList{"Cannot open file " + shownPath(f.dir.programFile("gone.bmp"))});
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
