#pragma once

#include "core/app/app_state.h"
#include "core/catalogue/card_record.h"
#include "core/deck/deck_order.h"
#include "ui/card_text.h"
#include "ui/page_layout.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolButton;
class QUndoStack;
class QPlainTextEdit;

namespace strakon {

class AboutForm;
class AppearanceForm;
class BannedCardsForm;
class CardView;
class FilterForm;
class LargeCardView;
class SetTracking;
class Trades;
class CustomCardForm;
class CustomCardMergeForm;
class CardQtyForm;
class DeckCharts;
class DragList;
class DrawForm;
struct Deck;
struct DeckDialogs;
class ErrorForm;
class FilterGaugeForm;
class HelpWindow;
class NoUserForm;
class PrintSetForm;
class PrintTradeForm;
class UpdateForm;
class PanelBar;
class WallpaperPanel;
struct ConstructionPage;
struct InformationPage;
struct SetTrackingPage;
struct StatisticsPage;
struct TradesPage;

// An item of "Recent Decks": "&1 Wolf Pack.dkf  (/home/ann/decks)".
QString recentDeckCaption(int number, const Path& path);

// The main window: the tool bar, the simulated card, the five pages and the status bar. It shows
// the program's state and hands every event to the core.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const Folders& folders, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    bool startupRan() const { return startupRan_; }

    // The start-up sequence; runs once, when the window is first shown.
    void FormShow();
    // Reads the preferences and applies them to the window.
    void ChangeAppearance();
    void Appearance1Click();
    void ReinstallClick(const std::string& setName);

    // The deck commands and events.
    void setStartupDeck(const Path& path) { startupDeck_ = path; }
    void NewDeckClick();
    void OpenDeckClick();
    void openDeckFile(const Path& path);
    // A deck chosen outside the open dialog (Recent Decks, a deck file dropped on the window):
    // the usual question when the deck has unsaved changes, then the file.
    void openOtherDeck(const Path& path);
    void SaveDeckClick();
    void SaveAs1Click();
    void Exit1Click();
    void DeckListDragDrop(DragList* source, int dragQuantity, int index, QPoint globalPos);
    void CardListBoxDragDrop(DragList* source, int dragQuantity);
    void CardListBoxDblClick();
    void DeckListDblClick();
    void BannedCards1Click();
    // "Print Deck" follows the page: "Set Printing" on "Set Tracking", "Trade Printing" on
    // "Trades", else the deck printout. "Send to Printer" (Ctrl+P) does the same after the print
    // dialog.
    void PrintDeckClick();
    void Print1Click();
    void SendtoASCIIFile1Click();
    void SendtoHTMLFile1Click();
    // Plain-text deck lists, through a file or the clipboard. An import is one step of Undo.
    void ImportDeckList1Click();
    void PasteDeckList1Click();
    void ExportDeckList1Click();
    void CopyDeckList1Click();
    // The open dialog of deck lists, replaceable by tests: the chosen path, or empty.
    std::function<QString()> chooseDeckListFile;
    // The save dialog of the deck exports, replaceable by tests: the chosen path, or empty.
    std::function<QString(const QString& proposal, const QString& filter, const QString& suffix)> chooseExportFile;

    // The card display: the selected item of `list` becomes the current card.
    void ListBoxClick(QListWidget* list);
    // The current item of one of the main window's card lists changed: the others lose theirs and
    // the card is shown.
    void CardListClick(QListWidget* list);
    // Makes `row` the current item of a card list (none for -1) and shows its card, also when it
    // was the current one already.
    void selectCardListRow(QListWidget* list, int row);
    // A card chosen in a dialog's list (sample draw, banned cards) is shown.
    void showOutsideCard(const std::string& name);
    void showCardNamed(const std::string& name);
    const std::optional<CardRecord>& currentCard() const { return currentCard_; }
    // The card shown large (a double-click on the card, or F3); it follows the card shown.
    void showLargeCard();
    LargeCardView* largeCard() const { return largeCard_; }
    void SampleDraw1Click();
    // "Deck Charts": a window beside this one that follows the deck.
    void DeckCharts1Click();
    DeckCharts* deckCharts() const { return deckCharts_; }
    // "Contents" (F1): the guide, at the section of the page showing.
    void Contents1Click();
    HelpWindow* helpWindow() const { return helpWindow_; }
    Path helpFolder;
    QUndoStack* undoStack() const { return undoStack_; }
    // The file dialogs, replaceable by tests: a chosen path, or empty.
    std::function<QString()> chooseOpenFile;
    std::function<QString(const QString& proposal)> chooseSaveFile;

    // The windows made at program start, in their order.
    ErrorForm* errorForm() const { return errorForm_; }
    AppearanceForm* appearanceForm() const { return appearanceForm_; }
    NoUserForm* noUserForm() const { return noUserForm_; }
    CardQtyForm* cardQtyForm() const { return cardQtyForm_; }
    BannedCardsForm* bannedCardsForm() const { return bannedCardsForm_; }
    DrawForm* drawForm() const { return drawForm_; }
    FilterForm* filterForm() const { return filterForm_; }
    SetTracking* setTracking() const { return setTracking_; }
    Trades* trades() const { return trades_; }
    CustomCardForm* customCardForm() const { return customCardForm_; }
    CustomCardMergeForm* customCardMergeForm() const { return customCardMergeForm_; }
    // "Custom Cards": the editor, and merging, installing and uninstalling custom cards.
    void Create1Click();
    void Merge1Click();
    void Install1Click();
    void Uninstall1Click();
    // "Find Card" (Ctrl+F): the search field of the card list, opened and ready for typing.
    void FindCard1Click();
    // "Card Filter": on OK the card list is filled anew.
    void FilterButtonClick();
    // Refills the card list in the order of the preferences, with the progress window.
    void refillCardList();
    AboutForm* aboutForm() const { return aboutForm_; }
    UpdateForm* updateForm() const { return updateForm_; }
    FilterGaugeForm* filterGaugeForm() const { return filterGaugeForm_; }
    PrintSetForm* printSetForm() const { return printSetForm_; }
    PrintTradeForm* printTradeForm() const { return printTradeForm_; }
    void PrintSet1Click();
    void PrintTrades1Click();

    // Controls
    QToolButton *NewDeck, *OpenDeck, *SaveDeck, *PrintDeck, *FilterButton;
    QTabWidget* PageControl1;
    ConstructionPage* TabSheet1;
    StatisticsPage* TabSheet2;
    InformationPage* TabSheet3;
    SetTrackingPage* TabSheet4;
    TradesPage* TabSheet5;
    std::array<QLabel*, 4> StatusBar1{}; // the panels of the status bar
    // The quantities for trade take at least this width, more when their text needs it.
    static constexpr int kTradePanelWidth = 50;
    QAction* ShowCard1; // the card shown large (F3)
    QMenu* ReinstallSet1;
    QMenu* RecentDecks1;
    QFrame* Shape2 = nullptr; // the black frame around the card
    CardView* PaintBox1 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;

signals:
    // The deck as shown has changed: every change of the deck passes through here.
    void deckShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolBar(QWidget* parent);
    QWidget* buildWorkArea(QWidget* parent);
    QWidget* buildStatusBar(QWidget* parent);
    void buildMenu();
    void addDeckListItems(QMenu* file);
    void importDeckListText(const QString& what, const std::string& utf8);
    void connectCardLists();
    void connectLargeCard();

    // The window's size and place (main_window_layout.cpp).
    void layOutWorkArea();
    void openAtKeptPlace();
    void keepPlace();
    void keepLeastHeight();

    void applyAppearance();
    void showLists();
    // The card list as the last fill left it, narrowed to the cards the search finds. After a
    // fill the fill's choice is shown; as the search changes, the current card stays when it is
    // still found, else the first card found is shown.
    void showCardList();
    void searchCards();
    void listSearchedCards(bool afterFill);
    void connectSearch();
    void buildInstallSetMenu();
    void showInstalledSets(); // the installed sets' items of "Install Set" ticked

    void connectDeck();
    DeckDialogs deckDialogs();
    // Runs a change of the deck as one step of Undo; nothing is recorded when nothing changed.
    void changeDeck(const QString& what, const std::function<void()>& change, int mergeId = -1);
    void restoreDeck(const Deck& deck);
    void showDeck();
    void showDeckState(); // "Save Deck", the deck list's caption and the window's
    void selectFirstDeckEntry();
    void rememberDeck();
    void showRecentDecks();
    // False when a picture of the card is missing: the painting stopped, and the user was told.
    bool paintCurrentCard();
    // The card of a card list's current item; empty when it has none.
    std::string cardOf(const QListWidget* list) const;
    // Adds copies of a card as a drop does: a drag quantity above 1 asks how many.
    void addCard(const std::string& name, int dragQuantity, DropPlace place, QPoint promptCorner);
    void addAsDoubleClick(const std::string& name, int dragQuantity);
    void removeEntryCopies(int entry, int dragQuantity);
    // Each card list's keys and context menu: Add, Add Several..., Remove, Show Card.
    void connectCardListActions();
    void showCardListMenu(QListWidget* list, QPoint at);
    void headerEdited(const QString& what, int field, const std::function<void(Deck&)>& edit);

    AppState state_;
    bool startupRan_ = false;
    FormLabels formLabels_;
    std::vector<WallpaperPanel*> wallpapers_;
    PanelBar* statusBar_;
    QWidget* workArea_ = nullptr;
    int leastHeight_ = 0; // the window's least height when its layout last ran
    CardText cardText_;
    std::vector<QListWidget*> cardLists_;

    ErrorForm* errorForm_;
    AboutForm* aboutForm_;
    AppearanceForm* appearanceForm_;
    UpdateForm* updateForm_;
    NoUserForm* noUserForm_;
    FilterGaugeForm* filterGaugeForm_;
    CardQtyForm* cardQtyForm_;
    BannedCardsForm* bannedCardsForm_;
    DrawForm* drawForm_;
    FilterForm* filterForm_;
    SetTracking* setTracking_;
    Trades* trades_;
    CustomCardForm* customCardForm_;
    CustomCardMergeForm* customCardMergeForm_;
    PrintSetForm* printSetForm_;
    PrintTradeForm* printTradeForm_;
    DeckCharts* deckCharts_ = nullptr; // made when first opened
    HelpWindow* helpWindow_ = nullptr;
    QUndoStack* undoStack_;
    Path startupDeck_;
    std::string headingName_; // the deck name the deck list's heading last took
    bool exitConfirmed_ = false;
    std::optional<CardRecord> currentCard_;
    LargeCardView* largeCard_ = nullptr; // made when first asked for
};

} // namespace strakon
