#pragma once

#include "core/app/app_state.h"
#include "core/collection/trade_log.h"

#include <QDate>
#include <QObject>
#include <optional>

namespace strakon {

class MainWindow;
struct TradesPage;

// The "Trades" page: the trades of the chosen user, shown, added, changed and removed.
class Trades : public QObject {
    Q_OBJECT
public:
    Trades(MainWindow& window, AppState& state, TradesPage& page, QObject* parent);

    // After start-up: the date is today; no user is chosen yet, so no trades are listed.
    void showAfterStartup();

    void TradeUsersChange();
    void PreviousBoxClick();
    void ClearButtonClick();
    void AddButtonClick();
    void ModifyButtonClick();
    void RemoveButtonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's texts as the log stores them; nothing after a refused text was told.
    std::optional<TradeFields> pageFields() const;
    TradeAnswer pageAnswer() const;
    void clearFields();
    void uncheckAnswers();
    void addItem(const std::string& item);
    bool tradeSelected() const;
    std::optional<int> selectedNumber() const;
    void tell(const std::string& message);

    MainWindow& window_;
    AppState& state_;
    TradesPage& page_;
    NameList items_{true}; // the items of "Previous Trades", in the order shown
    QString listedUser_;   // whose trades they are
    bool started_ = false;
    bool filling_ = false;
};

// The date box's text of a date, and back: the system's short date format. A two-digit year is
// taken within fifty years of today's.
QString shortDateText(const QDate& date);
QDate dateOfShortText(const QString& text);

} // namespace strakon
