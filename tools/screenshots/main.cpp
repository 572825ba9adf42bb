// screenshots: shows every page of the main window, of the Preferences and of the card filter,
// every dialog, the deck charts and the guide, offscreen, and writes each as a PNG, so that the look
// can be checked without a display. The main window has its least size, or the size given (or the
// screen's, maximised).
//   QT_QPA_PLATFORM=offscreen screenshots PROGRAM_FOLDER OUT_FOLDER [WIDTHxHEIGHT | maximised]

#include "qt/appearance.h"
#include "ui/about_form.h"
#include "ui/add_user_form.h"
#include "ui/card_qty_form.h"
#include "ui/card_view.h"
#include "ui/confirmation_form.h"
#include "ui/custom_card_form.h"
#include "ui/custom_card_merge_form.h"
#include "ui/custom_card_notes.h"
#include "ui/print_set_form.h"
#include "ui/print_trade_form.h"
#include "ui/set_tracking.h"
#include "ui/appearance_form.h"
#include "ui/banned_forms.h"
#include "ui/drag_list.h"
#include "ui/draw_form.h"
#include "ui/pages.h"
#include "ui/search_field.h"
#include "ui/dialog_seam.h"
#include "core/catalogue/card_list.h"
#include "core/deck/sample_draw.h"
#include "ui/error_form.h"
#include "ui/filter_form.h"
#include "ui/filter_gauge_form.h"
#include "ui/deck_charts.h"
#include "ui/help_window.h"
#include "ui/large_card_view.h"
#include "ui/no_user_form.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList size = argc == 4 ? QString(argv[3]).split('x') : QStringList();
    if (argc < 3 || argc > 4 || (argc == 4 && size != QStringList{"maximised"} && size.size() != 2)) {
        qWarning("usage: screenshots PROGRAM_FOLDER OUT_FOLDER [WIDTHxHEIGHT | maximised]");
        return 2;
    }
    strakon::registerFontSubstitutions();
    // The same stars on every card in every run, so that two runs compare pixel for pixel.
    strakon::CardView::nextStars = [] { return 1u; };
    const QDir out(argv[2]);
    strakon::MainWindow window(strakon::Folders::forProgramFolder(strakon::Path::fromNative(argv[1])));
    if (size.size() == 2)
        window.resize(size[0].toInt(), size[1].toInt());
    if (size == QStringList{"maximised"})
        window.showMaximized();
    else
        window.show();
    window.FormShow();
    // The status bar after the first start: where the other sets are.
    QApplication::processEvents();
    window.grab().save(out.filePath("main-first-start.png"));
    // A small deck, so that the deck pages have something to show; refusals are not shown.
    QStringList refusals;
    strakon::DialogSeam::messages = &refusals;
    for (int row : {0, 0, 3, 5, 8, 8, 8, 12, 20, 30}) {
        window.TabSheet1->CardListBox->setCurrentRow(row);
        window.CardListBoxDblClick();
    }
    strakon::DialogSeam::messages = nullptr;
    QApplication::processEvents();
    for (int i = 0; i < window.PageControl1->count(); ++i) {
        window.PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        window.grab().save(out.filePath(QString("main-%1.png").arg(i + 1)));
    }
    // The status bar of the card printed in the most sets: its panels may need a second row.
    QListWidget* cards = window.TabSheet1->CardListBox;
    int mostSets = -1, widest = 0;
    for (int row = 0; row < cards->count(); ++row) {
        cards->setCurrentRow(row);
        window.ListBoxClick(cards);
        const int sets = int(window.StatusBar1[0]->text().count('\\'));
        if (sets > mostSets) {
            mostSets = sets;
            widest = row;
        }
    }
    cards->setCurrentRow(widest);
    window.ListBoxClick(cards);
    for (int round = 0; round < 3; ++round) // the window takes its new height as its layouts run
        QApplication::processEvents();
    window.PageControl1->setCurrentIndex(0);
    window.grab().save(out.filePath("main-many-sets.png"));
    cards->setCurrentRow(0);
    window.ListBoxClick(cards);
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();

    // The search field in use, opened by Ctrl+F: the list holds the cards found.
    window.FindCard1Click();
    window.TabSheet1->SearchBox->setText("point");
    QApplication::processEvents();
    window.grab().save(out.filePath("main-search.png"));
    window.TabSheet1->SearchBox->clear();
    window.TabSheet1->openSearch(false);
    cards->setCurrentRow(0);
    window.ListBoxClick(cards);
    QApplication::processEvents();

    // The card shown large, as large as the screen allows.
    window.showLargeCard();
    QApplication::processEvents();
    window.largeCard()->grab().save(out.filePath("large-card.png"));
    window.largeCard()->hide();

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

    // The card filter's pages.
    strakon::FilterForm* filter = window.filterForm();
    filter->show();
    for (int i = 0; i < filter->PageControl1->count(); ++i) {
        filter->PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        filter->grab().save(out.filePath(QString("filter-page-%1.png").arg(i + 1)));
    }
    filter->hide();

    // The small windows, as they come up.
    window.errorForm()->ErrorNote->setText("     This feature is not available yet.");
    window.noUserForm()->Label1->setText(
        "     No user set currently exists.  In order to alter a card's status, you must create a new user set.  "
        "Would you like to do this now?");
    window.filterGaugeForm()->begin(200, strakon::kFillingCardListTitle);
    for (int i = 0; i < 90; ++i)
        window.filterGaugeForm()->step();
    window.bannedCardsForm()->showLists();
    window.drawForm()->deal(strakon::drawPile(window.state().deck));
    window.drawForm()->showOdds(window.state().deck);
    // The report dialogs as their menu items fill them; the queued answers stand for closing them.
    QStringList told;
    strakon::DialogSeam::messages = &told;
    strakon::DialogSeam::answers = {QDialog::Rejected, QDialog::Rejected};
    window.printSetForm()->ask(window.TabSheet4->ComboBox1->currentText());
    window.printTradeForm()->ask();
    strakon::DialogSeam::messages = nullptr;
    const std::pair<QWidget*, const char*> dialogs[] = {
        {window.bannedCardsForm(), "banned"}, {window.bannedCardsForm()->addBannedForm, "add-banned"},
        {window.drawForm(), "sample-draw"},
        {window.errorForm(), "error"}, {window.noUserForm(), "no-user"}, {window.aboutForm(), "about"},
        {window.updateForm(), "update"}, {window.filterGaugeForm(), "filter-gauge"},
        {window.setTracking()->addUserForm(), "add-user"}, {window.setTracking()->confirmationForm(), "confirmation"},
        {window.cardQtyForm(), "card-qty"}, {window.customCardForm(), "custom-cards"},
        {window.customCardForm()->notes, "custom-card-notes"}, {window.customCardMergeForm(), "custom-card-merge"},
        {window.printSetForm(), "set-printing"}, {window.printTradeForm(), "trade-printing"},
    };
    for (auto [dialog, name] : dialogs) {
        dialog->show();
        QApplication::processEvents();
        dialog->grab().save(out.filePath(QString(name) + ".png"));
        dialog->hide();
    }

    // The windows beside the main window: the deck's charts, and the guide of the program folder
    // at the section of the first page (a missing guide is not shown).
    window.DeckCharts1Click();
    QApplication::processEvents();
    window.deckCharts()->grab().save(out.filePath("deck-charts.png"));
    window.deckCharts()->hide();
    window.helpFolder = strakon::Path::fromNative(argv[1]) / "help";
    window.PageControl1->setCurrentIndex(0);
    strakon::DialogSeam::messages = &told;
    window.Contents1Click();
    strakon::DialogSeam::messages = nullptr;
    QApplication::processEvents();
    if (window.helpWindow()->isVisible())
        window.helpWindow()->grab().save(out.filePath("help.png"));
    window.helpWindow()->hide();

    // A collection in sight, last, since a user changes what other pages show: Ann has four cards
    // of the set and offers some of two for trade.
    strakon::AddUserForm* newUser = window.setTracking()->addUserForm();
    QTimer::singleShot(0, newUser, [newUser] {
        newUser->NewName->setText("Ann");
        newUser->done(strakon::AddUserForm::Ok);
    });
    window.setTracking()->AddUserClick();
    window.PageControl1->setCurrentIndex(3);
    QListWidget* set = window.TabSheet4->SetList;
    for (const int row : {1, 2, 4, 7}) {
        set->setCurrentRow(row);
        window.TabSheet4->InCollection->setChecked(true);
    }
    for (const int row : {2, 5, 5, 5}) {
        set->setCurrentRow(row);
        window.setTracking()->RArrowClick();
    }
    QApplication::processEvents();
    window.grab().save(out.filePath("main-collection.png"));
    return 0;
}
