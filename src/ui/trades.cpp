/*
 * Drives the Trades page. Choosing a user fills Previous Trades from the trade log, and choosing
 * an item loads that trade into the fields. The buttons clear the fields, or add, modify and
 * remove trades. items_ holds the item texts row for row with the list, so a row yields its trade
 * number. filling_ is set around the program's own list changes so the row handler ignores them,
 * and started_ holds off the user box until showAfterStartup. Refusals go through tell to the
 * error window, and file errors go through guarded.
 */
#include "ui/trades.h"

#include "qt/cp1252.h"
#include "ui/stored_text.h"
#include "ui/error_form.h"
#include "ui/main_window.h"
#include "ui/pages.h"
#include "ui/system_message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace strakon {

// Gives the same text that dateOfShortText reads back.
QString shortDateText(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QDate dateOfShortText(const QString& text)
{
    const QLocale locale = QLocale::system();
    QDate date = locale.toDate(text, QLocale::ShortFormat);
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The parser puts every two-digit year in the 1900s.
    if (date.isValid() && format.contains("yy") && !format.contains("yyyy")) {
        // Each pass adds a century while the year is more than 50 years before the current one. A
        // year read as 1900 plus n therefore ends no earlier than 50 years before this year.
        const int thisYear = QDate::currentDate().year();
        while (date.year() < thisYear - 50)
            date = date.addYears(100);
    }
    return date;
}

Trades::Trades(MainWindow& window, AppState& state, TradesPage& page, QObject* parent)
    : QObject(parent), window_(window), state_(state), page_(page)
{
    // Items are placed by the system's collation, as the other sorted lists are.
    page_.PreviousBox->setSortingEnabled(false);
    connect(page_.TradeUsers, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Changes made while the box is filled at start-up load nothing.
        if (!started_)
            return;
        // A user added before the chosen one moves it without choosing another.
        if (index >= 0 && page_.TradeUsers->currentText() == listedUser_) {
            // The list and the typed fields are kept, because the same user is still chosen.
            state_.tradeUsers.selected = index;
            return;
        }
        TradeUsersChange();
    });
    connect(page_.PreviousBox, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 after a clear is skipped, as are the program's own changes.
        if (!filling_ && row >= 0)
            PreviousBoxClick();
    });
    // The viewport is the widget that receives the list's mouse presses.
    page_.PreviousBox->viewport()->installEventFilter(this);
    connect(page_.ClearButton, &QPushButton::clicked, this, &Trades::ClearButtonClick);
    connect(page_.AddButton, &QPushButton::clicked, this, &Trades::AddButtonClick);
    connect(page_.ModifyButton, &QPushButton::clicked, this, &Trades::ModifyButtonClick);
    connect(page_.RemoveButton, &QPushButton::clicked, this, &Trades::RemoveButtonClick);
}

void Trades::showAfterStartup()
{
    page_.DateBox->setDate(QDate::currentDate());
    // Set first so the user box's later changes are handled, then the box's current user is listed
    // directly.
    started_ = true;
    TradeUsersChange();
}

// A click on the trade already chosen shows it again, dropping whatever was typed over it; a
// click on another one reaches PreviousBoxClick as a change of the current row.
bool Trades::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // indexAt gives row -1 below the last item, and that press is ignored.
        const int row = page_.PreviousBox->indexAt(press->position().toPoint()).row();
        if (press->button() == Qt::LeftButton && row >= 0 && row == page_.PreviousBox->currentRow())
            PreviousBoxClick();
    }
    // Returning false lets the list handle the press as usual.
    return false;
}

void Trades::TradeUsersChange()
{
    // Clearing moves the current row; filling_ keeps that move from reaching PreviousBoxClick.
    filling_ = true;
    page_.PreviousBox->clear();
    filling_ = false;
    items_.clear();
    clearFields();
    state_.tradeUsers.selected = page_.TradeUsers->currentIndex();
    // Empty when no user is chosen; the user box handler compares against it.
    listedUser_ = state_.tradeUsers.selected >= 0 ? page_.TradeUsers->currentText() : QString();
    if (state_.tradeUsers.selected < 0)
        return;
    const std::string user = toCp1252(page_.TradeUsers->currentText());
    std::vector<std::string> items;
    // If the read throws, the list stays empty and the system box has already been shown.
    if (!guarded(&window_, [&] { items = readTrades(state_.folders, user); }))
        return;
    for (const std::string& item : items)
        addItem(item);
}

void Trades::PreviousBoxClick()
{
    clearFields();
    // There is no number when no row is current or the row lies past items_.
    const std::optional<int> number = selectedNumber();
    if (!number)
        return;
    std::optional<Trade> trade;
    if (!guarded(&window_, [&] { trade = readTrade(state_.folders, *number); }))
        return;
    // The number from the item no longer names a trade in the log.
    if (!trade) {
        tell(kTradeGoneMessage);
        return;
    }
    const TradeFields& f = trade->fields;
    page_.LastName->setText(fromCp1252(f.last));
    page_.FirstName->setText(fromCp1252(f.first));
    // A date the short format cannot read ends the display here: the date box keeps its date and
    // the fields after the date stay empty.
    const QDate date = dateOfShortText(fromCp1252(f.date));
    if (!date.isValid()) {
        window_.errorForm()->showMessage("'" + fromCp1252(f.date) + "' is not a valid date");
        return;
    }
    page_.DateBox->setDate(date);
    page_.AddressBox->setPlainText(memoText(f.address));
    page_.Email->setText(fromCp1252(f.email));
    page_.CardsRec->setPlainText(memoText(f.received));
    page_.CardsSent->setPlainText(memoText(f.sent));
    // With no answer, both buttons stay unchecked, as clearFields left them.
    if (trade->answer == TradeAnswer::Yes)
        page_.RadioButton1->setChecked(true);
    else if (trade->answer == TradeAnswer::No)
        page_.RadioButton2->setChecked(true);
}

void Trades::ClearButtonClick()
{
    clearFields();
    // Without filling_, dropping the current row would reach the row handler.
    filling_ = true;
    page_.PreviousBox->setCurrentRow(-1);
    page_.PreviousBox->clearSelection();
    filling_ = false;
    page_.DateBox->setDate(QDate::currentDate());
}

void Trades::AddButtonClick()
{
    const auto typed = pageFields();
    if (!typed)
        return;
    const TradeFields& fields = *typed;
    // The refusal check depends on whether an item is selected.
    if (const auto refusal = addTradeRefusal(fields, tradeSelected())) {
        tell(*refusal);
        return;
    }
    std::optional<int> number;
    if (!guarded(&window_, [&] { number = appendTrade(state_.folders, fields, pageAnswer()); }))
        return;
    // When appendTrade gives no number, kTradeLogFullMessage is told and nothing is listed.
    if (!number) {
        tell(kTradeLogFullMessage);
        return;
    }
    // The new item goes in at its collated place; the selection and the fields are left as they
    // are.
    addItem(tradeListItem(fields.last, fields.first, fields.date, *number));
}

void Trades::ModifyButtonClick()
{
    const auto typed = pageFields();
    if (!typed)
        return;
    const TradeFields& fields = *typed;
    if (const auto refusal = modifyTradeRefusal(fields, tradeSelected())) {
        tell(*refusal);
        return;
    }
    const std::optional<int> number = selectedNumber();
    bool replaced = false;
    // Without a row number, replaced stays false and the gone message is told. If guarded fails,
    // the handler returns quietly because the system box has already been shown.
    if (number && !guarded(&window_, [&] { replaced = replaceTrade(state_.folders, *number, fields, pageAnswer()); }))
        return;
    // The list keeps the item's old text until it is filled anew.
    if (!replaced)
        tell(kTradeGoneMessage);
}

void Trades::RemoveButtonClick()
{
    if (const auto refusal = removeTradeRefusal(tradeSelected())) {
        tell(*refusal);
        return;
    }
    const std::optional<int> number = selectedNumber();
    bool removed = false;
    if (number && !guarded(&window_, [&] { removed = removeTrade(state_.folders, *number); }))
        return;
    if (!removed) {
        tell(kTradeGoneMessage);
        return;
    }
    // The numbers after the removed trade have moved up, so the list is read anew.
    TradeUsersChange();
    uncheckAnswers();
}

std::optional<TradeFields> Trades::pageFields() const
{
    TradeFields f;
    // The user stays empty when no trade user is chosen.
    if (page_.TradeUsers->currentIndex() >= 0)
        f.user = toCp1252(page_.TradeUsers->currentText());
    f.date = toCp1252(shortDateText(page_.DateBox->date()));
    const struct {
        QString text;
        const char* field;
        std::string* stored;
    } typed[] = {
        {page_.LastName->text(), "last name", &f.last},
        {page_.FirstName->text(), "first name", &f.first},
        {crLfText(page_.AddressBox), "address", &f.address},
        {page_.Email->text(), "e-mail address", &f.email},
        {crLfText(page_.CardsRec), "list of cards received", &f.received},
        {crLfText(page_.CardsSent), "list of cards sent", &f.sent},
    };
    // Fields are converted in table order, and the first refusal stops the loop. At most one
    // message is shown, and the fields after it are not checked.
    for (const auto& t : typed) {
        const auto text = storedText(t.text, t.field, *window_.errorForm());
        if (!text)
            return std::nullopt;
        *t.stored = *text;
    }
    return f;
}

TradeAnswer Trades::pageAnswer() const
{
    if (page_.RadioButton1->isChecked())
        return TradeAnswer::Yes;
    if (page_.RadioButton2->isChecked())
        return TradeAnswer::No;
    return TradeAnswer::None;
}

void Trades::clearFields()
{
    page_.LastName->clear();
    page_.FirstName->clear();
    page_.AddressBox->clear();
    page_.Email->clear();
    page_.CardsRec->clear();
    page_.CardsSent->clear();
    uncheckAnswers();
}

// Radio buttons of one group never uncheck each other, so the group is undone meanwhile.
void Trades::uncheckAnswers()
{
    for (QRadioButton* button : {page_.RadioButton1, page_.RadioButton2}) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

void Trades::addItem(const std::string& item)
{
    // add returns the collated position, and inserting the widget item at that row keeps items_
    // and the list row for row, which selectedNumber relies on.
    const int at = items_.add(item, state_.collation);
    filling_ = true;
    page_.PreviousBox->insertItem(at, fromCp1252(item));
    filling_ = false;
}

bool Trades::tradeSelected() const { return page_.PreviousBox->currentRow() >= 0; }

std::optional<int> Trades::selectedNumber() const
{
    const int row = page_.PreviousBox->currentRow();
    // A row outside items_ yields no number instead of indexing past the end.
    if (row < 0 || std::size_t(row) >= items_.size())
        return std::nullopt;
    return tradeNumberOfItem(items_[std::size_t(row)]);
}

void Trades::tell(const std::string& message) { window_.errorForm()->showMessage(fromCp1252(message)); }

} // namespace strakon
