// The deck side of the main window: the commands of the File menu, drag and drop between the
// card list and the deck list, the header fields, Undo and Redo.

#include "ui/main_window.h"
#include "ui/pages.h"
#include "ui/print_set_form.h"
#include "ui/print_trade_form.h"
#include "ui/deck_printing.h"

#include "core/app/recent_decks.h"
#include "core/deck/deck_commands.h"
#include "core/deck/deck_order.h"
#include "core/deck/deck_rules.h"
#include "core/deck/sample_draw.h"
#include "core/display/card_selection.h"
#include "core/io/file_error.h"
#include "core/reports/deck_export.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "qt/paths.h"
#include "ui/stored_text.h"
#include "ui/appearance_form.h"
#include "ui/banned_forms.h"
#include "ui/card_qty_form.h"
#include "ui/drag_list.h"
#include "ui/draw_form.h"
#include "ui/error_form.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "ui/report_dialogs.h"
#include "ui/save_dialog.h"
#include "ui/system_message.h"
#include "ui/text_kind.h"
#include "widgets/wallpaper_panel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>

namespace strakon {
namespace {

// One step of Undo: the deck before and after a change. Restoring a whole deck keeps its entries,
// lists, counters and group ends exactly as they were.
class DeckChange : public QUndoCommand {
public:
    // The decks are taken by value and moved in. `restore` is what Undo and Redo call to put a
    // deck back, and `mergeId` is handed to QUndoStack through id(). With -1 this step never
    // merges with another.
    DeckChange(const QString& text, Deck before, Deck after, std::function<void(const Deck&)> restore, int mergeId)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), restore_(std::move(restore)),
          mergeId_(mergeId)
    {
    }
    // Undo puts back the deck as it was before the change. The callback from changeDeck routes
    // this through restoreDeck, so the file name and the modified flag are kept.
    void undo() override { restore_(before_); }
    void redo() override
    {
        // QUndoStack::push calls redo() at once, but changeDeck pushes only after the change has
        // been applied. The first call therefore does nothing except mark the step as done. Later
        // Redo calls restore the deck after the change.
        if (!done_) { // the change itself has been made already
            done_ = true;
            return;
        }
        restore_(after_);
    }
    // QUndoStack offers mergeWith only when a new step's id equals the top step's id and is not
    // -1. The header fields pass their field numbers 1 to 5. So typing "Wolf" into Deck Name, with
    // id 1 on each keystroke, becomes a single "Edit Deck Name" step.
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // The merged step keeps its own `before_` and takes the newer `after_`. One Undo therefore
        // goes back past the whole run of edits. The cast relies on a step with the same id being
        // a DeckChange.
        after_ = static_cast<const DeckChange*>(other)->after_;
        return true;
    }

private:
    Deck before_, after_;
    std::function<void(const Deck&)> restore_;
    int mergeId_;
    // Stays false until the first redo(), which push() makes.
    bool done_ = false;
};

// Only the deck's contents are compared. `modified`, `hasFileName` and `fileName` are left out, so
// a step is recorded only when something the user sees or saves has changed.
bool sameDeck(const Deck& a, const Deck& b)
{
    return a.entries == b.entries && a.counters == b.counters && a.typeLists == b.typeLists && a.name == b.name
        && a.author == b.author && a.affiliation == b.affiliation && a.strategies == b.strategies && a.misc == b.misc
        && a.groupEnds == b.groupEnds;
}

// Refills a list of the deck. Its current card, while the deck still holds it, stays current
// wherever the change moved it, without being shown again; otherwise the list has no current item.
void refillKeepingCurrent(QListWidget* list, const std::vector<std::string>& items, bool deckEntries)
{
    // The name is read before clear() destroys the item. The deck list's entries are parsed with
    // the deck-entry rule of selectedCardName.
    const QListWidgetItem* current = list->currentItem();
    const std::string shown = current ? selectedCardName(toCp1252(current->text()), deckEntries) : std::string();
    // Without the blocker, clear() and setCurrentRow() would emit currentRowChanged.
    // connectCardLists turns that into CardListClick, which would empty the other lists' selection
    // and paint the card again.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(fromCp1252(items));
    if (shown.empty())
        return;
    // The card is matched by name, not by row. If regrouping moves "Atlas" from row 3 to row 1,
    // row 1 becomes current. With two rows of the same name, the first one wins. With no match,
    // the list is left with no current item.
    for (int row = 0; row < list->count(); ++row)
        if (selectedCardName(toCp1252(list->item(row)->text()), deckEntries) == shown) {
            list->setCurrentRow(row);
            return;
        }
}

} // namespace

void MainWindow::connectDeck()
{
    // The deck differs from its file exactly while the undo stack is away from its clean state:
    // Undo after Save changes the deck again, Redo back to the saved step unchanges it.
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        // This connection is the single place that sets `modified` from the stack. showDeckState
        // then enables or disables Save Deck to match.
        state_.deck.modified = !clean;
        showDeckState();
    });
    connect(NewDeck, &QToolButton::clicked, this, &MainWindow::NewDeckClick);
    connect(OpenDeck, &QToolButton::clicked, this, &MainWindow::OpenDeckClick);
    connect(SaveDeck, &QToolButton::clicked, this, &MainWindow::SaveDeckClick);
    connect(PrintDeck, &QToolButton::clicked, this, &MainWindow::PrintDeckClick);
    connect(FilterButton, &QToolButton::clicked, this, &MainWindow::FilterButtonClick);
    connect(TabSheet1->Button2, &QPushButton::clicked, this, &MainWindow::SampleDraw1Click);

    connect(TabSheet1->DeckList, &DragList::dropped, this, &MainWindow::DeckListDragDrop);
    connect(TabSheet1->CardListBox, &DragList::dropped, this,
            [this](DragList* source, int quantity, int, QPoint) { CardListBoxDragDrop(source, quantity); });
    connect(TabSheet1->CardListBox, &QListWidget::itemDoubleClicked, this, &MainWindow::CardListBoxDblClick);
    connect(TabSheet1->DeckList, &QListWidget::itemDoubleClicked, this, &MainWindow::DeckListDblClick);

    // A text the deck file cannot hold is refused: the field shows the deck's text again.
    auto editText = [this](const QString& what, int field, const QString& typed, const char* name,
                           std::string Deck::*text) {
        // When storedText gives nothing, no step is recorded. showDeck then writes the deck's
        // stored text back over what was typed.
        if (const auto stored = storedText(typed, name, *errorForm_))
            headerEdited(what, field, [&](Deck& d) { d.*text = *stored; });
        else
            showDeck();
    };
    InformationPage* info = TabSheet3;
    // textEdited fires only for the user's typing, not for setText, so showDeck's updates do not
    // come back here. The number 1 is the merge id for this field.
    connect(info->DeckName, &QLineEdit::textEdited, this, [editText](const QString& text) {
        editText("Deck Name", 1, text, "deck name", &Deck::name);
    });
    connect(info->DeckAuthor, &QLineEdit::textEdited, this, [editText](const QString& text) {
        editText("Author", 2, text, "author", &Deck::author);
    });
    // activated fires only when the user picks an item, so setCurrentIndex in showDeck does not
    // record a step.
    connect(info->AffiliationBox, &QComboBox::activated, this, [this](int index) {
        headerEdited("Affiliation", 3, [&](Deck& d) { d.affiliation = index; });
    });
    // textChanged also fires on setPlainText, which is why showDeck blocks the memos' signals. The
    // text is compared in its CR LF form, the same form showDeck checks against.
    connect(info->Memo1, &QPlainTextEdit::textChanged, this, [this, editText] {
        editText("Strategies", 4, crLfText(TabSheet3->Memo1), "strategies text", &Deck::strategies);
    });
    connect(info->Memo2, &QPlainTextEdit::textChanged, this, [this, editText] {
        editText("Miscellaneous Information", 5, crLfText(TabSheet3->Memo2), "miscellaneous text", &Deck::misc);
    });
    // Lets the appearance form regroup the deck in the DeckOrder of the settings. The card index
    // is supplied by indexLookup.
    appearanceForm_->regroupDeck = [this] {
        regroupDeck(state_.deck, state_.settings.DeckOrder, indexLookup(state_));
    };
    connect(bannedCardsForm_, &BannedCardsForm::cardChosen, this,
            [this](const QString& name) { showOutsideCard(toCp1252(name)); });
    connect(drawForm_, &DrawForm::cardChosen, this, [this](const QString& name) { showOutsideCard(toCp1252(name)); });

    // Each open dialog starts in the program folder and lists only .dkf files.
    chooseOpenFile = [this] {
        return QFileDialog::getOpenFileName(this, "Deck Builder Open File Dialog", shownPath(state_.folders.program),
                                            "Deck Files (*.dkf)");
    };
    chooseExportFile = [this](const QString& proposal, const QString& filter, const QString& suffix) {
        return askSaveFile(this, QString(), shownPath(state_.folders.program), filter, suffix, proposal);
    };
    chooseSaveFile = [this](const QString& proposal) {
        return askSaveFile(this, "Deck Builder Save Dialog", shownPath(state_.folders.program), "Deck Files (*.dkf)",
                           "dkf", proposal);
    };
}

void MainWindow::PrintDeckClick()
{
    // The report dialogs of their pages, else the deck printout.
    const QString page = PageControl1->tabText(PageControl1->currentIndex());
    // The branch is chosen by the caption of the current tab. Renaming a tab's caption would send
    // it to the deck printout.
    if (page == "Set Tracking")
        printSetForm_->ask(TabSheet4->ComboBox1->currentText());
    else if (page == "Trades")
        printTradeForm_->ask();
    else
        guarded(this, [this] { previewDeckPrintout(this, state_); });
}

void MainWindow::Print1Click()
{
    // When no printer is chosen, nothing is printed.
    if (choosePrinter(this))
        PrintDeckClick();
}

void MainWindow::SendtoASCIIFile1Click()
{
    // The proposed file name is derived from the deck name. An empty path means the dialog was
    // cancelled. Either way the first deck entry is selected afterwards.
    const QString path = chooseExportFile(fromCp1252(proposedDeckTextName(state_.deck.name)), kTextFileFilter, "txt");
    if (!path.isEmpty())
        guarded(this, [&] { exportDeckText(pathOf(path), state_.deck, state_.settings, reportStampNow()); });
    selectFirstDeckEntry();
}

void MainWindow::SendtoHTMLFile1Click()
{
    const QString path = chooseExportFile(fromCp1252(proposedDeckHtmlName(state_.deck.name)), kHtmlFilesFilter, "html");
    if (!path.isEmpty())
        guarded(this, [&] { exportDeckHtml(pathOf(path), state_.deck, state_.htmlStyle, state_.folders); });
    selectFirstDeckEntry();
}

DeckDialogs MainWindow::deckDialogs()
{
    // Bundles the questions the core deck commands may ask, so that code needs no widgets.
    // `safeAnswer` picks which button NoUserForm offers as the default.
    DeckDialogs d;
    d.askYesNo = [this](const std::string& q, bool safeAnswer) {
        return noUserForm_->ask(fromCp1252(q), safeAnswer ? NoUserForm::Yes : NoUserForm::No) == NoUserForm::Yes;
    };
    d.tell = [this](const std::string& m) { errorForm_->showMessage(fromCp1252(m)); };
    d.askSaveFile = [this](const Path& proposal) -> std::optional<Path> {
        const QString chosen = chooseSaveFile(shownPath(proposal));
        // A cancelled save dialog returns an empty string, which becomes nullopt for the core.
        return chosen.isEmpty() ? std::nullopt : std::optional<Path>(pathOf(chosen));
    };
    return d;
}

void MainWindow::changeDeck(const QString& what, const std::function<void()>& change, int mergeId)
{
    // The whole deck is copied so the step can hold both sides.
    const Deck before = state_.deck;
    guarded(this, change);
    // `modified` belongs to the undo stack, through cleanChanged. If a change set it and it were
    // kept, it would stay true after Undo brought the deck back to its saved state.
    state_.deck.modified = before.modified; // the undo stack says whether the deck is changed
    // A refused or empty change records nothing. showDeck still runs, so fields the user typed
    // into are redrawn from the deck.
    if (!sameDeck(before, state_.deck))
        undoStack_->push(new DeckChange(what, before, state_.deck, [this](const Deck& d) { restoreDeck(d); }, mergeId));
    showDeck();
}

void MainWindow::restoreDeck(const Deck& deck)
{
    // The file binding and whether the deck differs from the file belong to the file and the undo
    // stack, not to the step undone.
    const Deck current = state_.deck;
    // For example, Save As after an edit followed by Undo: the deck keeps the new file name and is
    // marked changed, because the stack has left its clean step.
    state_.deck = deck;
    state_.deck.hasFileName = current.hasFileName;
    state_.deck.fileName = current.fileName;
    state_.deck.modified = current.modified;
    showDeck();
}

void MainWindow::headerEdited(const QString& what, int field, const std::function<void(Deck&)>& edit)
{
    // The field number is also the merge id, so runs of edits to one field merge into one Undo
    // step.
    changeDeck("Edit " + what, [&] { edit(state_.deck); }, field);
}

void MainWindow::showDeck()
{
    const Deck& deck = state_.deck;
    // The deck list is parsed as deck entries, while the five type lists are parsed as plain card
    // names.
    refillKeepingCurrent(TabSheet1->DeckList, deck.entries, true);
    QListWidget* lists[] = {TabSheet2->CommandCardList, TabSheet2->MechCardList, TabSheet2->MissionCardList,
                            TabSheet2->VehicleCardList, TabSheet2->BattleArmorCardList};
    for (int i = 0; i < kTypeListCount; ++i)
        refillKeepingCurrent(lists[i], deck.typeLists[std::size_t(i)], false);
    for (int c = 0; c < kCounterCount; ++c)
        TabSheet2->counterBoxes[std::size_t(c)]->setText(fromCp1252(deck.counters[std::size_t(c)]));

    InformationPage* info = TabSheet3;
    // These blockers keep showDeck's own updates from firing textChanged. Without them, each
    // update would re-enter editText and changeDeck and record a step.
    const QSignalBlocker a(info->DeckName), b(info->DeckAuthor), c(info->AffiliationBox), d(info->Memo1), e(info->Memo2);
    // Each text is written only when it differs. Setting it anyway would move the cursor while the
    // user is typing in that field.
    if (toCp1252(info->DeckName->text()) != deck.name)
        info->DeckName->setText(fromCp1252(deck.name));
    if (toCp1252(info->DeckAuthor->text()) != deck.author)
        info->DeckAuthor->setText(fromCp1252(deck.author));
    info->AffiliationBox->setCurrentIndex(deck.affiliation);
    if (crLfText(info->Memo1) != fromCp1252(deck.strategies))
        info->Memo1->setPlainText(memoText(deck.strategies));
    if (crLfText(info->Memo2) != fromCp1252(deck.misc))
        info->Memo2->setPlainText(memoText(deck.misc));
    showDeckState();
    // Every path that redraws the deck ends here, so anything connected to deckShown always sees
    // the current deck.
    emit deckShown();
}

void MainWindow::showDeckState()
{
    const Deck& deck = state_.deck;
    // The heading above the deck list follows the deck name whenever the name changes.
    if (deck.name != headingName_) {
        headingName_ = deck.name;
        TabSheet1->DeckNameText->setText(fromCp1252(deck.name));
    }
    SaveDeck->setEnabled(deck.modified);
    // The caption comes from the core state, not from this window.
    setWindowTitle(fromCp1252(state_.caption));
}

void MainWindow::selectFirstDeckEntry()
{
    if (TabSheet1->DeckList->count() > 0)
        selectCardListRow(TabSheet1->DeckList, 0);
}

void MainWindow::NewDeckClick()
{
    // A false result, such as the user declining to discard the changes, leaves the deck and the
    // undo history untouched.
    if (!newDeck(state_, deckDialogs()))
        return;
    // Emptying a deck whose header held text leaves it changed.
    const bool changed = state_.deck.modified;
    undoStack_->clear();
    if (changed)
        undoStack_->resetClean();
    showDeck();
}

void MainWindow::OpenDeckClick()
{
    if (!confirmOpen(state_, deckDialogs()))
        return;
    const QString path = chooseOpenFile();
    // An empty path means the dialog was cancelled. The first deck entry is selected in either
    // case.
    if (!path.isEmpty())
        openDeckFile(pathOf(path));
    selectFirstDeckEntry();
}

void MainWindow::openDeckFile(const Path& path)
{
    // `read` stays false unless openDeck reports that the file was read.
    bool read = false;
    guarded(this, [&] { read = openDeck(state_, path, true, deckDialogs()); });
    // A refused file leaves the deck on screen, and its changes, as they were.
    if (read) {
        // Undo must not bring the previous deck's contents into the newly opened file. Clearing
        // also makes the stack clean, which marks the deck as unchanged.
        undoStack_->clear();
        rememberDeck();
    }
    showDeck();
}

void MainWindow::SaveDeckClick()
{
    bool saved = false;
    guarded(this, [&] { saved = saveDeck(state_, deckDialogs()); });
    if (saved) {
        // This step becomes the saved one. Undo from here marks the deck as changed, and Redo back
        // to it marks it unchanged again.
        undoStack_->setClean();
        rememberDeck();
    }
    showDeck();
    selectFirstDeckEntry();
}

void MainWindow::SaveAs1Click()
{
    // Forgetting the file name makes saveDeck ask for a new one, through deckDialogs' save dialog.
    state_.deck.hasFileName = false;
    SaveDeckClick();
}

void MainWindow::Exit1Click()
{
    if (!confirmExit(state_, deckDialogs()))
        return;
    // Lets closeEvent skip offering a save a second time after confirmExit has asked.
    exitConfirmed_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Every close, including the window's own close button, passes through here. The window's size
    // and place are kept only when it really closes.
    bool mayClose = exitConfirmed_;
    if (!mayClose)
        guarded(this, [&] { mayClose = offerSaveOnClose(state_, deckDialogs()); });
    if (!mayClose) {
        event->ignore(); // the player asked to save and the deck was not saved
        return;
    }
    keepPlace();
    event->accept();
}

void MainWindow::rememberDeck()
{
    // The deck's file is recorded first, then the menu is rebuilt from the stored list.
    guarded(this, [this] { rememberRecentDeck(state_.folders, state_.deck.fileName); });
    showRecentDecks();
}

void MainWindow::showRecentDecks()
{
    // The menu is rebuilt from scratch each time. The numbers start at 1, and the menu is disabled
    // when the list is empty.
    RecentDecks1->clear();
    std::vector<Path> decks;
    try {
        decks = readRecentDecks(state_.folders);
    } catch (const FileError&) {
        // A damaged list of recent decks only loses the shortcut.
    }
    int number = 0;
    for (const Path& path : decks)
        RecentDecks1->addAction(recentDeckCaption(++number, path), this, [this, path] { openOtherDeck(path); });
    RecentDecks1->setEnabled(!decks.empty());
}

QString recentDeckCaption(int number, const Path& path)
{
    // A "&" of a name is shown as it is, not taken for the item's key.
    const auto shown = [](const Path& p) { return shownPath(p).replace("&", "&&"); };
    return QString("&%1 %2  (%3)").arg(number).arg(shown(path.fileName()), shown(path.folder()));
}

void MainWindow::openOtherDeck(const Path& path)
{
    // A deck is opened only after confirmOpen agrees. The first deck entry is selected either way.
    if (confirmOpen(state_, deckDialogs()))
        openDeckFile(path);
    selectFirstDeckEntry();
}

void MainWindow::DeckListDragDrop(DragList* source, int dragQuantity, int index, QPoint globalPos)
{
    // Dragging within the deck list reorders the deck. The dragged row is taken to be the current
    // row, and `index` is the drop row.
    if (source == TabSheet1->DeckList) {
        const int from = TabSheet1->DeckList->currentRow();
        changeDeck("Move", [&] { moveEntry(state_.deck, state_.settings.DeckOrder, from, index); });
        return;
    }
    // A drop from the card list adds the card at `index`, as a drop rather than a double-click.
    // Drops from other lists are ignored.
    if (source == TabSheet1->CardListBox)
        addCard(cardOf(TabSheet1->CardListBox), dragQuantity, {index, false}, globalPos);
}

std::string MainWindow::cardOf(const QListWidget* list) const
{
    const QListWidgetItem* item = list->currentItem();
    // With no current item the result is empty, and addCard then does nothing.
    return item ? selectedCardName(toCp1252(item->text()), list == TabSheet1->DeckList) : std::string();
}

void MainWindow::addCard(const std::string& name, int dragQuantity, DropPlace place, QPoint promptCorner)
{
    // Returning here, before changeDeck, leaves no Undo step and no redraw.
    if (name.empty())
        return;
    changeDeck("Add " + fromCp1252(name), [&] {
        const auto card = indexLookup(state_)(name);
        // A name missing from the card index leaves the deck unchanged, so changeDeck records
        // nothing.
        if (!card)
            return;
        const DeckRules rules{state_.settings, state_.bannedCards};
        const DropAnswers answers{[this](const std::string& m) { errorForm_->showMessage(fromCp1252(m)); },
                                  [this, promptCorner] { return cardQtyForm_->ask(promptCorner); }};
        dropCardOnDeck(state_.deck, rules, *card, name, dragQuantity, place, answers);
    });
}

void MainWindow::CardListBoxDragDrop(DragList* source, int dragQuantity)
{
    // Only a drag out of the deck list onto the card list removes copies.
    if (source != TabSheet1->DeckList)
        return;
    removeEntryCopies(TabSheet1->DeckList->currentRow(), dragQuantity);
}

void MainWindow::CardListBoxDblClick()
{
    addAsDoubleClick(cardOf(TabSheet1->CardListBox), TabSheet1->CardListBox->dragQuantity());
}

void MainWindow::addAsDoubleClick(const std::string& name, int dragQuantity)
{
    // As a drop at the centre of the screen, marked as a double-click.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a 1920×1080 primary screen the quantity prompt opens at (960, 540). Place 0 is used, and
    // the flag marks this as a double-click.
    addCard(name, dragQuantity, {0, true}, QPoint(screen.width() / 2, screen.height() / 2));
}

void MainWindow::DeckListDblClick()
{
    removeEntryCopies(TabSheet1->DeckList->currentRow(), TabSheet1->DeckList->dragQuantity());
}

void MainWindow::removeEntryCopies(int entry, int dragQuantity)
{
    // With no current deck entry the row is -1, and nothing is removed.
    if (entry < 0)
        return;
    changeDeck("Remove", [&] { removeCopies(state_.deck, state_.settings.DeckOrder, entry, dragQuantity, indexLookup(state_)); });
}

void MainWindow::BannedCards1Click()
{
    // The lists are refreshed before the modal dialog opens.
    bannedCardsForm_->showLists();
    bannedCardsForm_->exec();
}

void MainWindow::SampleDraw1Click()
{
    const SettingsRecord& s = state_.settings;
    if (!s.Wallpaper.empty()) {
        try {
            // A wallpaper that fails to load is reported, but the dialog still opens without it.
            drawForm_->Wallpaper1->setPicture(loadWallpaper(state_.folders, s.Wallpaper));
        } catch (const PictureError& e) {
            showSystemMessage(this, e.what());
        }
    }
    applyTextKind(drawForm_->ListBox1, s.Standard, s.StandardBackColor);
    applyTextKind(drawForm_->OddsTable, s.Standard, s.StandardBackColor);
    QPalette label = drawForm_->HandSizeLabel->palette(); // in the colour of the window's labels
    label.setColor(QPalette::WindowText, colorFromStored(s.Form.color));
    drawForm_->HandSizeLabel->setPalette(label);
    // The dialog deals from the deck's draw pile and shows the odds for the current deck before it
    // runs as a modal dialog.
    drawForm_->deal(drawPile(state_.deck));
    drawForm_->showOdds(state_.deck);
    drawForm_->exec();
}

} // namespace strakon
