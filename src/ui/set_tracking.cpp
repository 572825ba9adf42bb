/*
 * Drives the Set Tracking page. The set box picks a set, and that set's card names fill the list.
 * The user box picks whose collection is marked on those cards. Buttons add or delete users, mark
 * one card or every card collected, and step a card's trade quantity. Every handler reads and
 * writes the shared AppState. Core work runs through perform, so exceptions reach the system box
 * and refusals reach the error window, and most handlers end with showCollection. Handlers that
 * change a collection first call askForUserWhenNone, and they dereference currentUser only after
 * it has returned false.
 */
#include "ui/set_tracking.h"

#include "core/collection/collection.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "ui/stored_text.h"
#include "ui/add_user_form.h"
#include "ui/collection_marks.h"
#include "ui/confirmation_form.h"
#include "ui/error_form.h"
#include "ui/main_window.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "ui/system_message.h"
#include "widgets/lamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace strakon {
namespace {

// setLight takes kGreen when a card is marked collected and kRed when it is unmarked, passing
// either through colorFromStored.
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kGreen = 65280;

} // namespace

SetTracking::SetTracking(MainWindow& window, AppState& state, SetTrackingPage& page, QObject* parent)
    : QObject(parent), window_(window), state_(state), page_(page)
{
    // Both forms are made once here and reused for every question the page asks.
    addUserForm_ = new AddUserForm(&window_);
    confirmationForm_ = new ConfirmationForm(&window_);

    // The set's names are placed in the program's own sorted order as they are added.
    page_.SetList->setSortingEnabled(false);
    page_.SetList->setItemDelegate(new CollectionMarks(page_.SetList));
    // Only the user's own choices count: the program fills these lists without running the handlers.
    connect(page_.SetBox, &QComboBox::activated, this, &SetTracking::SetBoxChange);
    connect(page_.ComboBox1, &QComboBox::activated, this, &SetTracking::ComboBox1Change);
    connect(page_.AddUser, &QPushButton::clicked, this, &SetTracking::AddUserClick);
    connect(page_.DeleteUser, &QPushButton::clicked, this, &SetTracking::DeleteUserClick);
    // Also raised by the program's own changes of the box, which the collection-click switch holds off.
    connect(page_.InCollection, &QCheckBox::toggled, this, &SetTracking::InCollectionClick);
    connect(page_.CheckAll, &QPushButton::clicked, this, &SetTracking::CheckAllClick);
    connect(page_.UncheckAll, &QPushButton::clicked, this, &SetTracking::UncheckAllClick);
    connect(page_.RArrow, &QToolButton::clicked, this, &SetTracking::RArrowClick);
    connect(page_.LArrow, &QToolButton::clicked, this, &SetTracking::LArrowClick);
    connect(page_.RMultArrow, &QToolButton::clicked, this, &SetTracking::RMultArrowClick);
    connect(page_.LMultArrow, &QToolButton::clicked, this, &SetTracking::LMultArrowClick);
}

// setCurrentIndex does not raise activated, so SetBoxChange is called by hand to load the first
// set as if the user had chosen it.
void SetTracking::showAfterStartup()
{
    if (page_.SetBox->count() == 0)
        return;
    page_.SetBox->setCurrentIndex(0);
    SetBoxChange();
}

// When work throws, guarded shows the system box itself and message stays empty, so the error
// window does not open as well. A returned message is converted from the stored code page before
// it is shown.
void SetTracking::perform(const std::function<std::optional<std::string>()>& work)
{
    std::optional<std::string> message;
    guarded(&window_, [&] { message = work(); });
    if (message)
        window_.errorForm()->showMessage(fromCp1252(*message));
}

// Returns true whenever no user was chosen on entry, even if the user then adds one. The click
// that led here is not carried out and must be repeated.
bool SetTracking::askForUserWhenNone()
{
    if (currentUser(state_))
        return false;
    if (window_.noUserForm()->ask(fromCp1252(kNoUserQuestion)) == NoUserForm::Yes)
        AddUserClick();
    return true;
}

// An empty string means no row is current; every caller takes that as nothing to act on.
std::string SetTracking::selectedCard() const
{
    const QListWidgetItem* item = page_.SetList->currentItem();
    return item ? toCp1252(item->text()) : std::string();
}

// The box is rebuilt wholesale after any change to the users, and its choice follows
// state_.users.selected. An index of -1 leaves the box with no choice.
void SetTracking::showUsers()
{
    QComboBox* users = page_.ComboBox1;
    users->clear();
    for (const std::string& name : state_.users.names())
        users->addItem(fromCp1252(name));
    users->setCurrentIndex(state_.users.selected);
}

void SetTracking::setLight(bool green) { page_.Light->setColor(colorFromStored(green ? kGreen : kRed)); }

void SetTracking::SetBoxChange()
{
    QComboBox* box = page_.SetBox;
    // A box that has sets but no current index falls back to the first set, so the stored index is
    // -1 only when the box is empty.
    if (box->currentIndex() < 0 && box->count() > 0)
        box->setCurrentIndex(0);
    state_.setBox.selected = box->currentIndex();
    // The list is cleared before the read, so a failed read leaves it empty instead of showing the
    // previous set's cards.
    page_.SetList->clear();
    const std::string set = shownSet(state_);
    if (set.empty()) {
        showCollection();
        return;
    }
    perform([&] {
        // The NameList keeps the names in the state's collation order, and the list widget, with
        // its own sorting off, takes them in that order.
        NameList names(true);
        for (const CardRecord& card : readSetCards(state_.folders, set))
            names.add(card.Name, state_.collation);
        page_.SetList->addItems(fromCp1252(names.names()));
        // The user box is set to the state's selected index after showUserBlock has run.
        const auto message = showUserBlock(state_);
        page_.ComboBox1->setCurrentIndex(state_.users.selected);
        return message;
    });
    showCollection();
}

void SetTracking::showCollection()
{
    // block stays empty when there is no user, no set, the read throws, or readBlock returns
    // nothing. The count is then hidden.
    std::vector<UserSetRecord> block;
    const std::string* user = currentUser(state_);
    const std::string set = shownSet(state_);
    if (user && !set.empty())
        guarded(&window_, [&] { block = readBlock(state_.folders, *user, set).value_or(std::vector<UserSetRecord>()); });
    markCollection(page_.SetList, block);
    const SetProgress progress = progressOf(block);
    // For example, 12 collected cards out of 40 read "12 of 40 collected".
    page_.CollectedCount->setText(QString("%1 of %2 collected").arg(progress.collected).arg(progress.cards));
    page_.CollectedCount->setVisible(!block.empty());
}

void SetTracking::AddUserClick()
{
    if (addUserForm_->ask() != AddUserForm::Ok)
        return;
    // storedText has already reported a name the stored code page cannot hold.
    const auto typed = storedText(addUserForm_->NewName->text(), "user name", *window_.errorForm());
    if (!typed)
        return;
    const std::string name = *typed;
    perform([&] { return addUser(state_, name); });
    // showUsers runs even when addUser refused, so the box shows whatever the state holds.
    showUsers();

    // The Trades page offers the new user too, at the place the state gave it.
    QComboBox* tradeUsers = window_.TabSheet5->TradeUsers;
    // The name goes into the Trades box at the index the state's trade-user list gives it. It is
    // skipped when an exact, case-sensitive match is already there.
    const int at = state_.tradeUsers.indexOf(name);
    if (at >= 0 && tradeUsers->findText(fromCp1252(name), Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        tradeUsers->insertItem(at, fromCp1252(name));
    // Reread because an insert before the current item shifts that item's index.
    state_.tradeUsers.selected = tradeUsers->currentIndex();
    showCollection();
}

void SetTracking::ComboBox1Change()
{
    // The state's selection is updated first, because showUserBlock and showCollection read the
    // user from it.
    state_.users.selected = page_.ComboBox1->currentIndex();
    perform([&] { return showUserBlock(state_); });
    showCollection();
}

void SetTracking::DeleteUserClick()
{
    if (!currentUser(state_))
        return; // nothing to delete
    if (confirmationForm_->ask() != ConfirmationForm::Yes)
        return;
    perform([&] { return deleteUser(state_); });
    showUsers();
    showCollection();
}

void SetTracking::InCollectionClick()
{
    if (!state_.CollectionClickEnabled)
        return;
    if (askForUserWhenNone())
        return;
    const std::string card = selectedCard();
    if (card.empty())
        return;
    // The box's state after the toggle is what gets written: checked marks the card collected,
    // unchecked unmarks it.
    const bool checked = page_.InCollection->isChecked();
    perform([&] {
        const CardChange change = setCollected(state_.folders, *currentUser(state_), shownSet(state_), card, checked);
        // The light changes only when the change comes back with a record; otherwise it keeps its
        // colour.
        if (change.record)
            setLight(checked);
        return change.message;
    });
    showCollection();
}

void SetTracking::CheckAllClick() { setAllCollected(true); }

void SetTracking::UncheckAllClick() { setAllCollected(false); }

// Shared by Check All and Uncheck All. The core function may ask questions through the callback,
// and any answer other than Yes counts as declined.
void SetTracking::setAllCollected(bool collected)
{
    if (askForUserWhenNone())
        return;
    const std::string set = shownSet(state_);
    if (set.empty())
        return;
    bool written = false;
    perform([&] {
        bool declined = false;
        // The qualified name calls the core function, not this member of the same name.
        const auto message = strakon::setAllCollected(state_.folders, *currentUser(state_), set, collected,
                                                      [&](const std::string& question) {
                                                          declined = window_.noUserForm()->ask(fromCp1252(question))
                                                                  != NoUserForm::Yes;
                                                          return !declined;
                                                      });
        // The page is updated only when no message came back and no question was declined. A
        // single No leaves the check box and light as they were.
        written = !message && !declined;
        return message;
    });
    if (!written)
        return;
    // With the switch off, the toggled signal from setChecked does not run InCollectionClick,
    // which would write the selected card a second time.
    state_.CollectionClickEnabled = false;
    page_.InCollection->setChecked(collected);
    setLight(collected);
    state_.CollectionClickEnabled = true;
    showCollection();
}

// change is +1, -1, +5 or -5 from the arrow handlers. The shown quantity is whatever the returned
// record holds, for example 7 after +5 on 2 if the core accepts it.
void SetTracking::changeTradeQty(int change)
{
    if (askForUserWhenNone())
        return;
    const std::string card = selectedCard();
    if (card.empty())
        return;
    perform([&] {
        const CardChange result = addTradeQty(state_.folders, *currentUser(state_), shownSet(state_), card, change);
        if (result.record)
            page_.QtyTrade->setText(QString::number(result.record->TradeQty));
        return result.message;
    });
    showCollection();
}

} // namespace strakon
