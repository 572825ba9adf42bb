// The "Trades" page, driven offscreen.

#include "core/collection/trade_log.h"
#include "core/io/file_system.h"
#include "support/program_folder.h"
#include "ui/dialog_seam.h"
#include "ui/main_window.h"
#include "ui/pages.h"
#include "ui/trades.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "widget_items.h"
#include "window_fixture.h"

using namespace strakon;
using test::itemsOf;
using test::card;
using test::collected;
using test::delineator;
using test::WindowFixture;

namespace {

// Builds the date text the way the page shows it, through `shortDateText`, so the expected list
// items and stored fields below use the same short format as the page.
std::string shortDate(int year, int month, int day) { return shortDateText(QDate(year, month, day)).toStdString(); }

// Two users and, when asked, a trade log written beforehand; messages are recorded.
struct Fixture : WindowFixture {
    // Both users get the same user file, so the user drop-down on the page has two names to choose
    // from.
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech")});
        for (const char* user : {"alice", "bob"})
            dir.writeUserFile(user, {delineator("Limited", 1), collected("Atlas", "Limited")});
    }

    // `QVERIFY` only returns from this helper, so a failed append records the failure but the
    // calling test keeps running.
    void writeTrade(const TradeFields& fields, TradeAnswer answer)
    {
        QVERIFY(appendTrade(dir.folders(), fields, answer));
    }

    // Started, then the first user chosen: start-up itself chooses no one.
    TradesPage& started()
    {
        // `TabSheet5` is the Trades page.
        TradesPage& page = *WindowFixture::started().TabSheet5;
        // Choosing index 0 is what lists that user's trades; without it the page stays empty.
        page.TradeUsers->setCurrentIndex(0);
        return page;
    }
};

} // namespace

class TradesTest : public QObject {
    Q_OBJECT

private slots:
    void addChecksThePageThenAppendsAndListsTheTrade()
    {
        Fixture f;
        TradesPage& p = f.started();
        QCOMPARE(p.TradeUsers->currentText(), QString("alice"));
        QCOMPARE(p.DateBox->date(), QDate::currentDate());
        // No trade log has been written yet, so there is nothing to list.
        QCOMPARE(p.PreviousBox->count(), 0);

        p.FirstName->setText("Ann");
        p.AddressBox->setPlainText("1 Road\nTown");
        p.RadioButton1->setChecked(true);
        p.DateBox->setDate(QDate(1998, 3, 5));
        p.AddButton->click();
        // A list item reads "Last, First - date   [n]", where n is the trade's number in the log;
        // with no last name it is just "First - date".
        const std::string date = shortDate(1998, 3, 5);
        QCOMPARE(itemsOf(p.PreviousBox), QStringList{QString::fromStdString("Ann - " + date + "   [1]")});
        // After an Add, no row is chosen, so a second Add makes a new trade rather than a
        // duplicate.
        QCOMPARE(p.PreviousBox->currentRow(), -1);
        QCOMPARE(p.FirstName->text(), QString("Ann")); // the page keeps what was typed
        const auto stored = readTrade(f.dir.folders(), 1);
        QVERIFY(stored);
        // The page's "\n" line breaks are stored as "\r\n", and `RadioButton1` stores
        // `TradeAnswer::Yes`.
        QCOMPARE(stored->fields, (TradeFields{"alice", "", "Ann", date, "1 Road\r\nTown", "", "", ""}));
        QCOMPARE(stored->answer, TradeAnswer::Yes);

        // Same fields plus a last name, with no row chosen: this becomes trade 2.
        p.LastName->setText("Smith");
        p.AddButton->click();
        QCOMPARE(itemsOf(p.PreviousBox), (QStringList{QString::fromStdString("Ann - " + date + "   [1]"),
                                                      QString::fromStdString("Smith, Ann - " + date + "   [2]")}));
        QVERIFY(f.messages.isEmpty());

        // A user added to the choice before the chosen one leaves the page as it is.
        p.TradeUsers->insertItem(0, "aaron");
        QCOMPARE(p.TradeUsers->currentText(), QString("alice"));
        QCOMPARE(p.PreviousBox->count(), 2);
        QCOMPARE(p.LastName->text(), QString("Smith"));
        p.TradeUsers->removeItem(0);

        // Each refusal leaves the log as it was.
        const auto log = f.dir.readBytes(tradeLogPath(f.dir.folders()));
        const struct {
            std::function<void()> arrange;
            const char* message;
        } refusals[] = {
            {[&] { p.LastName->clear(), p.FirstName->clear(); }, kTradeNeedsNameMessage},
            {[&] { p.TradeUsers->setCurrentIndex(-1), p.LastName->setText("Jones"); }, kTradeNeedsUserMessage},
            {[&] { p.PreviousBox->setCurrentRow(0), p.LastName->setText("Jones"); }, kTradeExistsMessage},
            {[&] { p.LastName->setText("Jones"), p.CardsRec->setPlainText(QString(5000, 'x')); }, kTradeTooLongMessage},
        };
        // Each round chooses alice again and clears the form, then arranges one fault. The
        // messages are cleared after arranging, so only the Add's own message is counted.
        for (const auto& r : refusals) {
            p.TradeUsers->setCurrentIndex(0);
            p.ClearButton->click();
            r.arrange();
            f.messages.clear();
            p.AddButton->click();
            QCOMPARE(f.messages, QStringList{r.message});
            QCOMPARE(f.dir.readBytes(tradeLogPath(f.dir.folders())), log);
        }
    }

    void aChosenTradeIsShownAndModified()
    {
        Fixture f;
        // With a year read as two digits, 2020 could come back as 1920; this date checks that it
        // does not.
        const std::string date = shortDate(2020, 3, 5); // a two-digit year must not fall back a century
        f.writeTrade({"alice", "Smith", "Ann", date, "1 Road\r\nTown", "ann@x.org", "Atlas", "Zeus\r\nAtlas"},
                     TradeAnswer::Yes);
        f.writeTrade({"bob", "Jones", "Bo", date, "", "", "", ""}, TradeAnswer::No);
        // Trade 3 has a date the short format cannot parse; it is shown later, when it is chosen.
        f.writeTrade({"alice", "", "Cy", "not a date", "2 Lane", "cy@x.org", "Atlas", "Zeus"}, TradeAnswer::No);
        TradesPage& p = *f.WindowFixture::started().TabSheet5;
        // Unlike `Fixture::started`, this start goes through the plain window start-up, which here
        // chooses no user.
        QCOMPARE(p.TradeUsers->currentIndex(), -1); // start-up chooses no user here
        QCOMPARE(p.PreviousBox->count(), 0);
        p.TradeUsers->setCurrentIndex(0);
        // Only alice's trades are listed, and Cy's (trade 3) comes before Smith's (trade 1), so
        // the list is not in the log's order.
        QCOMPARE(itemsOf(p.PreviousBox), (QStringList{"Cy - not a date   [3]",
                                                      QString::fromStdString("Smith, Ann - " + date + "   [1]")}));

        // Choosing Smith fills every field and turns the stored "\r\n" back into "\n".
        p.PreviousBox->setCurrentRow(1);
        QCOMPARE(p.LastName->text(), QString("Smith"));
        QCOMPARE(p.AddressBox->toPlainText(), QString("1 Road\nTown"));
        QCOMPARE(p.CardsSent->toPlainText(), QString("Zeus\nAtlas"));
        QCOMPARE(p.Email->text(), QString("ann@x.org"));
        QCOMPARE(p.DateBox->date(), QDate(2020, 3, 5));
        QVERIFY(p.RadioButton1->isChecked());

        p.FirstName->setText("Anne");
        p.RadioButton2->setChecked(true);
        // Modify rewrites trade 1 in place: the first name and the answer change, the sent cards
        // keep "\r\n", and bob's trade 2 is untouched.
        p.ModifyButton->click();
        QVERIFY(f.messages.isEmpty());
        const auto changed = readTrade(f.dir.folders(), 1);
        QCOMPARE(changed->fields.first, std::string("Anne"));
        QCOMPARE(changed->fields.sent, std::string("Zeus\r\nAtlas"));
        QCOMPARE(changed->answer, TradeAnswer::No);
        QCOMPARE(readTrade(f.dir.folders(), 2)->fields.user, std::string("bob"));

        // A click on the trade already chosen shows it anew, over what was typed.
        p.LastName->setText("typed over");
        // `setCurrentRow` on a row that is already current would not signal a change, so a real
        // mouse click is used to show the trade again.
        QTest::mouseClick(p.PreviousBox->viewport(), Qt::LeftButton, Qt::NoModifier,
                          p.PreviousBox->visualItemRect(p.PreviousBox->item(1)).center());
        QCOMPARE(p.LastName->text(), QString("Smith"));
        QCOMPARE(p.FirstName->text(), QString("Anne"));

        // A date the short format cannot read: the names before it are shown, nothing after it.
        p.PreviousBox->setCurrentRow(0);
        QCOMPARE(f.messages, QStringList{"'not a date' is not a valid date"});
        QCOMPARE(p.FirstName->text(), QString("Cy"));
        QCOMPARE(p.DateBox->date(), QDate(2020, 3, 5));
        for (const QString& after : {p.AddressBox->toPlainText(), p.Email->text(), p.CardsRec->toPlainText(),
                                     p.CardsSent->toPlainText()})
            QCOMPARE(after, QString());
        QVERIFY(!p.RadioButton1->isChecked() && !p.RadioButton2->isChecked());

        // Cy's last name is empty, so clearing the first name leaves no name and Modify is
        // refused. After Clear nothing is chosen, so a later Modify cannot save.
        f.messages.clear();
        p.FirstName->clear();
        p.ModifyButton->click();
        p.ClearButton->click();
        QCOMPARE(p.DateBox->date(), QDate::currentDate());
        p.LastName->setText("Lee");
        p.ModifyButton->click();
        QCOMPARE(f.messages, (QStringList{kTradeModifyNeedsNameMessage, kTradeNotSavedMessage}));

        // Switching to bob lists only trade 2 and empties the form.
        p.TradeUsers->setCurrentIndex(1);
        QCOMPARE(itemsOf(p.PreviousBox), QStringList{QString::fromStdString("Jones, Bo - " + date + "   [2]")});
        QVERIFY(p.LastName->text().isEmpty());
    }

    void removeRenumbersAndListsAnew()
    {
        Fixture f;
        const std::string date = shortDate(2001, 1, 1);
        for (const char* last : {"Able", "Baker", "Cole"})
            f.writeTrade({"alice", last, "", date, "", "", "", ""}, TradeAnswer::None);
        TradesPage& p = f.started();
        // No row is chosen, so Remove is refused.
        p.RemoveButton->click();
        QCOMPARE(f.messages, QStringList{kTradeRemoveUnselectedMessage});

        p.PreviousBox->setCurrentRow(1); // Baker
        // Removing trade 2 renumbers Cole from 3 to 2 and clears the choice and the form.
        p.RemoveButton->click();
        QCOMPARE(itemsOf(p.PreviousBox), (QStringList{QString::fromStdString("Able,  - " + date + "   [1]"),
                                                      QString::fromStdString("Cole,  - " + date + "   [2]")}));
        QCOMPARE(p.PreviousBox->currentRow(), -1);
        QVERIFY(p.LastName->text().isEmpty());
        // Only `trades.lst` remains among the `.lst` files, so Remove leaves no second list file
        // behind.
        QCOMPARE(listFiles(f.dir.folders().program, ".lst", LetterCase::Exact), std::vector<Path>{"trades.lst"});

        p.LastName->setText("Dunn");
        p.AddButton->click();
        // The next Add numbers its trade after the remaining two, as 3.
        QVERIFY(p.PreviousBox->item(2)->text().endsWith("   [3]"));
    }
};

QTEST_MAIN(TradesTest)
#include "trades_test.moc"
