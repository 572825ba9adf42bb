/*
 * Builds and runs the main window. The constructor lays out a toolbar, a work area holding the
 * card view and five tab pages, and a status bar, then the menus. It then makes the dialogs that
 * live for the whole run and puts the filter gauge window in as the state's progress sink.
 * Start-up runs once, after the window is first shown, and fills the combos, the install-set menu,
 * the card list and the deck from the shared AppState. Menu handlers wrap core calls in guarded
 * and then show again whatever those calls changed in the state.
 */
#include "ui/main_window.h"

#include "core/app/startup.h"
#include "core/catalogue/set_install.h"
#include "core/deck/deck_commands.h"
#include "core/reports/set_printout.h"
#include "qt/appearance.h"
#include "qt/collation.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/about_form.h"
#include "ui/appearance_form.h"
#include "ui/banned_forms.h"
#include "ui/card_text.h"
#include "ui/card_view.h"
#include "ui/card_qty_form.h"
#include "ui/deck_printing.h"
#include "ui/draw_form.h"
#include "ui/error_form.h"
#include "ui/drag_list.h"
#include "ui/filter_form.h"
#include "ui/filter_gauge_form.h"
#include "ui/set_tracking.h"
#include "ui/trades.h"
#include "core/catalogue/custom_install.h"
#include "ui/custom_card_form.h"
#include "ui/custom_card_merge_form.h"
#include "ui/deck_charts.h"
#include "ui/deck_file_drop.h"
#include "ui/help_window.h"
#include "ui/memo_keys.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "ui/print_set_form.h"
#include "ui/print_trade_form.h"
#include "ui/system_message.h"
#include "ui/text_kind.h"
#include "widgets/panel_bar.h"
#include "ui/undo_keys.h"
#include "widgets/wallpaper_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QToolButton>
#include <QVBoxLayout>

namespace strakon {
namespace {

// The least work-area size is derived from these: its height leaves room for the toolbar and one
// status-bar row.
constexpr int kClientWidth = 632;
constexpr int kClientHeight = 425;
constexpr int kToolBarHeight = 30;

void fillCombo(QComboBox* combo, const NameList& list)
{
    combo->clear();
    combo->addItems(fromCp1252(list.names()));
    combo->setCurrentIndex(list.selected);
}

} // namespace

MainWindow::MainWindow(const Folders& folders, QWidget* parent) : QMainWindow(parent)
{
    // The state gets its folders and collation before any of the dialogs built below receives it
    // by reference.
    state_.folders = folders;
    state_.collation = systemCollation();
    helpFolder = helpFolderOf(folders);
    setWindowTitle("Strakon Deck Builder");
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Every window of the program writes in Arial unless the preferences say otherwise.
    QFont arial("Arial");
    arial.setPointSize(8);
    // Set as the application font before any widget is made, so later widgets start from Arial 8
    // unless they set a font of their own.
    QApplication::setFont(arial);

    auto* client = new QWidget(this);
    // The window is as tall as its rows: a status bar whose panels need two rows makes it taller.
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildToolBar(client));
    column->addWidget(buildWorkArea(client), 1);
    column->addWidget(buildStatusBar(client));
    setCentralWidget(client);
    // The undo stack must exist before buildMenu, which makes the Undo and Redo actions from it.
    undoStack_ = new QUndoStack(this);
    buildMenu();
    connectCardLists();
    connectLargeCard();
    connectSearch();
    connectCardListActions();
    new UndoKeys(this);
    new MemoKeys(this);

    // The dialogs live for the whole run.
    errorForm_ = new ErrorForm(this);
    aboutForm_ = new AboutForm(this);
    appearanceForm_ = new AppearanceForm(state_, *errorForm_, this);
    updateForm_ = new UpdateForm(this);
    noUserForm_ = new NoUserForm(this);
    filterGaugeForm_ = new FilterGaugeForm(this);
    cardQtyForm_ = new CardQtyForm(this);
    bannedCardsForm_ = new BannedCardsForm(state_, *errorForm_, this);
    drawForm_ = new DrawForm(this);
    filterForm_ = new FilterForm(state_, this);
    // Set tracking and trades are given pages made in buildWorkArea, so the work area must be
    // built before them.
    setTracking_ = new SetTracking(*this, state_, *TabSheet4, this);
    trades_ = new Trades(*this, state_, *TabSheet5, this);
    customCardForm_ = new CustomCardForm(state_, this);
    customCardMergeForm_ = new CustomCardMergeForm(state_, this);
    printSetForm_ = new PrintSetForm(state_, this);
    printTradeForm_ = new PrintTradeForm(state_, this);
    // From here, long core work reports through the gauge window; the destructor switches the sink
    // back before the dialogs are destroyed.
    state_.progress = filterGaugeForm_;
    connectDeck();
    // A deck file dropped on the window is opened as another deck.
    new DeckFileDrop(this, [this](const QString& file) { openOtherDeck(pathOf(file)); });
    openAtKeptPlace();
}

MainWindow::~MainWindow()
{
    // The sink is reset first, so work reported while the window and its child dialogs are being
    // destroyed never reaches the gauge window after it is deleted.
    state_.progress = &noProgress;
    undoStack_->disconnect(this); // emptied as it goes, after the controls it would update
}

QWidget* MainWindow::buildToolBar(QWidget* parent)
{
    auto* bar = new WallpaperPanel(parent);
    // Each wallpaper panel is kept so applyAppearance can give them all the same picture. The
    // toolbar is first, which is the panel Update Info reads through wallpapers_.front().
    wallpapers_.push_back(bar);
    bar->setFixedHeight(kToolBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    // Each entry gives the member to store the new button in, its standard icon and its tooltip.
    const struct {
        QToolButton** button;
        QStyle::StandardPixmap icon;
        const char* hint;
    } buttons[] = {
        {&NewDeck, QStyle::SP_FileIcon, "New Deck"},
        {&OpenDeck, QStyle::SP_DialogOpenButton, "Open Deck"},
        {&SaveDeck, QStyle::SP_DialogSaveButton, "Save Deck"},
        {&PrintDeck, QStyle::SP_FileDialogDetailedView, "Print Deck"},
        {&FilterButton, QStyle::SP_FileDialogContentsView, "Card Filter"},
    };
    for (const auto& b : buttons) {
        auto* button = new QToolButton(bar);
        button->setIcon(style()->standardIcon(b.icon));
        button->setToolTip(b.hint);
        button->setAutoRaise(true);
        button->setFixedSize(26, 26);
        row->addWidget(button);
        *b.button = button;
    }
    SaveDeck->setEnabled(false);
    // The notice is a form label, so applyAppearance recolours it with the others; stretch 1 gives
    // it all the row's space left after the buttons.
    auto* notice = formLabels_.add(bar, "Strakon and its card names are used here for play and study only.", 0, 0);
    notice->setAlignment(Qt::AlignCenter);
    row->addWidget(notice, 1);
    return bar;
}

QWidget* MainWindow::buildWorkArea(QWidget* parent)
{
    auto* area = new WallpaperPanel(parent); // Wallpaper4
    // The window's least size; it grows from there.
    area->setMinimumSize(kClientWidth, kClientHeight - kToolBarHeight - PanelBar::kRowHeight);
    area->installEventFilter(this); // laid out anew for every size
    wallpapers_.push_back(area);
    // eventFilter compares against workArea_ to lay the area out again on each resize.
    workArea_ = area;

    Shape2 = new QFrame(area); // black, with round corners for the card's size
    PaintBox1 = new CardView(area);
    Memo3 = makeCardTextMemo(area);
    PageControl1 = new QTabWidget(area);
    TabSheet1 = new ConstructionPage(formLabels_, PageControl1);
    TabSheet2 = new StatisticsPage(formLabels_, PageControl1);
    TabSheet3 = new InformationPage(formLabels_, PageControl1);
    TabSheet4 = new SetTrackingPage(formLabels_, PageControl1);
    TabSheet5 = new TradesPage(formLabels_, PageControl1);
    PageControl1->addTab(TabSheet1, "Construction");
    PageControl1->addTab(TabSheet2, "Statistics");
    PageControl1->addTab(TabSheet3, "Information");
    PageControl1->addTab(TabSheet4, "Set Tracking");
    PageControl1->addTab(TabSheet5, "Trades");
    // All five pages are wallpaper panels too, kept after the toolbar and work area.
    for (WallpaperPanel* page : {static_cast<WallpaperPanel*>(TabSheet1), static_cast<WallpaperPanel*>(TabSheet2),
                                 static_cast<WallpaperPanel*>(TabSheet3), static_cast<WallpaperPanel*>(TabSheet4),
                                 static_cast<WallpaperPanel*>(TabSheet5)})
        wallpapers_.push_back(page);

    return area;
}

QWidget* MainWindow::buildStatusBar(QWidget* parent)
{
    QFont narrow("Arial Narrow");
    narrow.setPointSize(8);
    statusBar_ = new PanelBar(narrow, parent);
    statusBar_->resize(kClientWidth, PanelBar::kRowHeight); // known before the panels are placed
    // Widths and texts pair with the panels by index, so both arrays need at least as many entries
    // as StatusBar1 holds.
    const int widths[] = {110, 70, 150, kTradePanelWidth};
    const char* const texts[] = {"Commander's Edition", "Uncommon", "Scrye Median Price", "Qty for trade"};
    for (std::size_t i = 0; i < StatusBar1.size(); ++i)
        StatusBar1[i] = statusBar_->addPanel(texts[i], widths[i]);
    return statusBar_;
}

void MainWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&New", QKeySequence("Ctrl+N"), this, &MainWindow::NewDeckClick);
    file->addAction("&Open...", QKeySequence("Ctrl+O"), this, &MainWindow::OpenDeckClick);
    file->addAction("&Save", QKeySequence("Ctrl+S"), this, &MainWindow::SaveDeckClick);
    file->addAction("Save &As...", QKeySequence("Ctrl+Shift+S"), this, &MainWindow::SaveAs1Click);
    RecentDecks1 = file->addMenu("Recent Decks");
    file->addSeparator();
    addDeckListItems(file);
    file->addSeparator();
    QMenu* deck = file->addMenu("Deck");
    // The submenu shows the shortcut of its "Send to Printer".
    deck->menuAction()->setShortcut(QKeySequence("Ctrl+P"));
    // Triggering the submenu's own action, as Ctrl+P does, prints just as its Send to Printer item
    // does.
    connect(deck->menuAction(), &QAction::triggered, this, &MainWindow::Print1Click);
    deck->addAction("Send to Printer", this, &MainWindow::Print1Click);
    deck->addAction("Send to PDF File", this, [this] {
        // An empty path means the save dialog was cancelled, and nothing is printed.
        const QString path = QFileDialog::getSaveFileName(this, "Send to PDF File", QString(), "PDF Files (*.pdf)");
        if (!path.isEmpty())
            guarded(this, [this, &path] { printDeckToPdfFile(state_, path); });
    });
    deck->addAction("Send to ASCII File", this, &MainWindow::SendtoASCIIFile1Click);
    deck->addAction("Send to HTML File", QKeySequence("Ctrl+H"), this, &MainWindow::SendtoHTMLFile1Click);
    file->addAction("Prin&t Set", QKeySequence("Ctrl+T"), this, &MainWindow::PrintSet1Click);
    file->addAction("Pr&int Trades", QKeySequence("Ctrl+I"), this, &MainWindow::PrintTrades1Click);
    file->addAction("P&rint Setup...", this, [this] { printerSetup(this); });
    file->addSeparator();
    file->addAction("E&xit", QKeySequence("Ctrl+Q"), this, &MainWindow::Exit1Click);

    QMenu* edit = menuBar()->addMenu("&Edit");
    // The actions come from the stack, which keeps their enabled state and text in step with what
    // can be undone or redone.
    QAction* undo = undoStack_->createUndoAction(this, "&Undo");
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    QAction* redo = undoStack_->createRedoAction(this, "&Redo");
    redo->setShortcut(QKeySequence("Ctrl+Y"));
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction("&Find Card...", QKeySequence("Ctrl+F"), this, &MainWindow::FindCard1Click);

    QMenu* options = menuBar()->addMenu("&Options");
    options->addAction("&Preferences", this, &MainWindow::Appearance1Click);
    options->addAction("&Banned Cards", this, &MainWindow::BannedCards1Click);
    QMenu* custom = options->addMenu("&Custom Cards");
    custom->addAction("&Create/Edit", this, &MainWindow::Create1Click);
    custom->addAction("&Install", this, &MainWindow::Install1Click);
    custom->addAction("&Uninstall", this, &MainWindow::Uninstall1Click);
    custom->addAction("&Merge", this, &MainWindow::Merge1Click);
    options->addAction("Fi&lter", this, &MainWindow::FilterButtonClick);
    ReinstallSet1 = options->addMenu("&Install Set");
    options->addAction("&Sample Draw", this, &MainWindow::SampleDraw1Click);
    options->addAction("&Deck Charts", this, &MainWindow::DeckCharts1Click);

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction("&Contents", QKeySequence(Qt::Key_F1), this, &MainWindow::Contents1Click);
    help->addAction("&About", this, [this] { aboutForm_->exec(); });
    help->addAction("&Update Info", this, [this] {
        // The update window gets the toolbar's picture as background only when a wallpaper is set.
        if (!state_.settings.Wallpaper.empty())
            updateForm_->Background->setPicture(wallpapers_.front()->picture());
        updateForm_->exec();
    });
}

void MainWindow::DeckCharts1Click()
{
    // The charts window is made on first use and kept. It is connected to deckShown once, when it
    // is made, so later clicks add no duplicate connections.
    if (!deckCharts_) {
        deckCharts_ = new DeckCharts(state_, this);
        connect(this, &MainWindow::deckShown, deckCharts_, &DeckCharts::refresh);
    }
    deckCharts_->show();
    deckCharts_->raise();
    deckCharts_->activateWindow();
}

void MainWindow::Contents1Click()
{
    // Made on first use and kept, so its browsing history lasts between calls.
    if (!helpWindow_)
        helpWindow_ = new HelpWindow(this);
    // The topic follows the current tab: the Statistics tab opens building.html#statistics.
    helpWindow_->showTopic(helpFolder, helpTopicForPage(PageControl1->tabText(PageControl1->currentIndex())));
}

void MainWindow::PrintSet1Click()
{
    // An empty user combo on the Set Tracking page means there is no user yet, so the set report
    // is refused with a message.
    if (TabSheet4->ComboBox1->count() == 0) {
        errorForm_->showMessage(kNoUserForReports);
        return;
    }
    printSetForm_->ask(TabSheet4->ComboBox1->currentText());
}

void MainWindow::PrintTrades1Click()
{
    printTradeForm_->ask();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // After the window has painted, so that the progress window shows over it.
    QTimer::singleShot(0, this, &MainWindow::FormShow);
}

bool MainWindow::event(QEvent* event)
{
    // The base class handles the event first; after a layout request the window's least height is
    // checked again.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::LayoutRequest)
        keepLeastHeight();
    return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the work area start its layout by hand; the event still goes on to the base
    // filter.
    if (event->type() == QEvent::Resize && watched == workArea_)
        layOutWorkArea();
    // A double click on the card picture, or on the viewport of its text memo, opens the large
    // card and is consumed there.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == PaintBox1 || watched == Memo3->viewport())) {
        showLargeCard();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FormShow()
{
    // showEvent queues this on every show, such as after a restore; the flag lets start-up run
    // only once.
    if (startupRan_)
        return;
    startupRan_ = true;
    // completed is false when guarded caught an error from runStartup; applyAppearance is handed
    // to start-up to call.
    const bool completed = guarded(this, [this] { runStartup(state_, [this] { applyAppearance(); }); });
    // Whatever start-up managed to fill is shown, also after a file error.
    showLists();
    filterForm_->showAfterStartup();
    setTracking_->showAfterStartup();
    trades_->showAfterStartup();
    showRecentDecks();
    showDeck();
    // The deck named on the command line is the last step: a file error before it ends start-up.
    if (completed && !startupDeck_.empty()) {
        guarded(this, [this] { openDeck(state_, startupDeck_, false, deckDialogs()); });
        // Shown again because opening the deck replaced what was shown before.
        showDeck();
        selectFirstDeckEntry();
    }
    // Once, after the first start installed Limited alone: where the other sets are.
    if (state_.firstStart && hasSetsToInstall(state_))
        statusBar_->showMessage(QString("Other card sets are in the Art folder, %1: install them from "
                                        "Options > Install Set.")
                                    .arg(shownPath(state_.folders.art)));
}

// The install-set menu is rebuilt before the combos, and the card list is shown last.
void MainWindow::showLists()
{
    buildInstallSetMenu();
    fillCombo(TabSheet4->SetBox, state_.setBox);
    fillCombo(TabSheet4->ComboBox1, state_.users);
    fillCombo(TabSheet5->TradeUsers, state_.tradeUsers);
    showCardList();
}

void MainWindow::buildInstallSetMenu()
{
    ReinstallSet1->clear();
    for (const InstallSetItem& item : state_.installSetMenu) {
        // The name is copied so that each action's lambda keeps its own set name after the loop
        // ends.
        const std::string setName = item.setName;
        QAction* install = ReinstallSet1->addAction(fromCp1252(item.caption), this, [this, setName] { ReinstallClick(setName); });
        // Items are checkable; showInstalledSets sets their ticks from the settings.
        install->setCheckable(true);
    }
    showInstalledSets();
}

void MainWindow::showInstalledSets()
{
    const QList<QAction*> items = ReinstallSet1->actions();
    // Menu actions and state entries pair by index, and the loop stops at the shorter list, so
    // neither is read past its end.
    for (std::size_t i = 0; i < state_.installSetMenu.size() && i < std::size_t(items.size()); ++i)
        items[qsizetype(i)]->setChecked(isSetInstalled(state_.settings, state_.installSetMenu[i].setName));
}

void MainWindow::FilterButtonClick()
{
    // A cancelled dialog refreshes nothing here; its edits to the filter show at the next refresh.
    if (filterForm_->exec() == QDialog::Accepted)
        refillCardList();
}

void MainWindow::refillCardList()
{
    // The card list is shown even when the refresh failed, with whatever the state then holds.
    guarded(this, [this] { refreshCardList(state_); });
    showCardList();
}

void MainWindow::Create1Click() { customCardForm_->showEditor(); }

// The card list is not refreshed: merged cards show once installed.
void MainWindow::Merge1Click() { customCardMergeForm_->exec(); }

void MainWindow::Install1Click()
{
    // Installing reports through the state's progress sink; the card list is refilled whether or
    // not installing succeeded.
    guarded(this, [this] { installCustomCards(state_.folders, *state_.progress); });
    refillCardList();
}

void MainWindow::Uninstall1Click()
{
    guarded(this, [this] { uninstallCustomCards(state_.folders); });
    refillCardList();
}

void MainWindow::ReinstallClick(const std::string& setName)
{
    guarded(this, [&] { reinstallSet(state_, setName); });
    // Only the set combo is refilled here; the user combos stay as they are.
    fillCombo(TabSheet4->SetBox, state_.setBox);
    showInstalledSets(); // also what a click on an installed set's item unticked
    showCardList();
}

void MainWindow::ChangeAppearance()
{
    // The appearance is applied only when the preferences loaded without error.
    if (guarded(this, [this] { loadPreferences(state_); }))
        applyAppearance();
}

void MainWindow::applyAppearance()
{
    const SettingsRecord& s = state_.settings;
    appearanceForm_->showOptions();
    // With no wallpaper set, the panels keep the picture they already have.
    if (!s.Wallpaper.empty()) {
        try {
            const QImage picture = loadWallpaper(state_.folders, s.Wallpaper);
            for (WallpaperPanel* panel : wallpapers_)
                panel->setPicture(picture);
        } catch (const PictureError& e) {
            showSystemMessage(this, e.what());
            return;
        }
    }
    // Every control listed here takes the Standard text kind and background; controls not listed
    // keep their previous look.
    QWidget* standard[] = {TabSheet1->CardListBox, TabSheet3->Memo1,       TabSheet3->Memo2,     TabSheet1->DeckList,
                           TabSheet4->SetList,     TabSheet3->AffiliationBox, TabSheet4->SetBox,  TabSheet4->ComboBox1,
                           TabSheet5->TradeUsers,  TabSheet5->LastName,   TabSheet5->FirstName, TabSheet5->DateBox,
                           TabSheet5->AddressBox,  TabSheet5->Email,      TabSheet5->CardsRec,  TabSheet5->CardsSent,
                           TabSheet5->PreviousBox, TabSheet4->QtyTrade,   TabSheet3->DeckName,  TabSheet3->DeckAuthor};
    for (QWidget* w : standard)
        applyTextKind(w, s.Standard, s.StandardBackColor);
    // The statistics lists are styled by card kind: vehicles and battle armour share the Mech
    // kind.
    applyTextKind(TabSheet2->CommandCardList, s.Command, s.CommandBackColor);
    for (QWidget* w : {TabSheet2->MechCardList, TabSheet2->VehicleCardList, TabSheet2->BattleArmorCardList})
        applyTextKind(w, s.Mech, s.MechBackColor);
    applyTextKind(TabSheet2->MissionCardList, s.Mission, s.MissionBackColor);
    // Every form label, the toolbar notice included, gets the Form colour.
    for (QLabel* label : formLabels_.all()) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colorFromStored(s.Form.color));
        label->setPalette(p);
    }
}

void MainWindow::Appearance1Click()
{
    // A cancelled preferences dialog changes nothing.
    if (appearanceForm_->exec() != QDialog::Accepted)
        return;
    // Preferences are loaded and applied again, then the card list, the deck and its first entry
    // are shown again so they take the new look.
    ChangeAppearance();
    showCardList();
    showDeck();
    selectFirstDeckEntry();
}

} // namespace strakon
