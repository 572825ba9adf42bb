// The "Set Tracking" page, driven offscreen.

#include "qt/paths.h"
#include "core/collection/collection.h"
#include "core/collection/user_set_file.h"
#include "core/io/file_system.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "support/program_folder.h"
#include "ui/add_user_form.h"
#include "ui/dialog_seam.h"
#include "ui/hover_text.h"
#include "ui/main_window.h"
#include "ui/no_user_form.h"
#include "ui/pages.h"
#include "ui/drag_list.h"
#include "ui/set_tracking.h"
#include "widgets/lamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "widget_items.h"
#include "window_fixture.h"
#include <QTimer>
#include <QToolButton>

using namespace strakon;
using test::itemsOf;
using test::card;
using test::collected;
using test::delineator;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture() { dir.writeSet("Limited", {card("Atlas"), card("Hunchback"), card("Zeus")}); }

    // The next "Add" dialog gets `name` typed and "OK" clicked.
    void typeNewUser(const QString& name)
    {
        // Only schedules the answer; it must be called before the action that opens the Add
        // dialog, and the typing and click run once that dialog is modal.
        AddUserForm* form = window->setTracking()->addUserForm();
        QTimer::singleShot(0, form, [form, name] {
            QTest::keyClicks(form->NewName, name);
            QTest::mouseClick(form->OkButton, Qt::LeftButton);
        });
    }

    // A press on a card of the set list, as the user makes it.
    void pressCard(const QString& name)
    {
        // The press and release go to the viewport at the item's centre, so the list handles them
        // as a real click. The name must be in the list, or at(0) has nothing to return.
        QListWidget* list = window->TabSheet4->SetList;
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).at(0);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

} // namespace

class SetTrackingTest : public QObject {
    Q_OBJECT

private slots:
    void aNewUserHoldsTheShownSetAndAnotherSetAddsABlock()
    {
        Fixture f;
        MainWindow& w = f.started();
        SetTrackingPage& page = *w.TabSheet4;
        // The list shows the cards of Limited, the set the page starts on.
        QCOMPARE(itemsOf(page.SetList), (QStringList{"Atlas", "Hunchback", "Zeus"}));

        f.typeNewUser("alice");
        // Adding alice writes a block for the shown set: one delineator and then one record for
        // each of its three cards.
        w.setTracking()->AddUserClick();
        QCOMPARE(itemsOf(page.ComboBox1), QStringList{"alice"});
        QCOMPARE(page.ComboBox1->currentIndex(), 0);
        // The new user also appears among the users on the Trades page.
        QVERIFY(itemsOf(w.TabSheet5->TradeUsers).contains("alice"));
        QCOMPARE(f.dir.readUserFile("alice"),
                 (std::vector<UserSetRecord>{delineator("Limited", 3), collected("Atlas", "Limited"),
                                             collected("Hunchback", "Limited"), collected("Zeus", "Limited")}));

        // Choosing Unlimited adds its block after the first one: 4 + 4 = 8 records, with its
        // delineator at index 4 and Zeus last.
        page.SetBox->setCurrentIndex(page.SetBox->findText("Unlimited"));
        w.setTracking()->SetBoxChange();
        const auto records = f.dir.readUserFile("alice");
        QCOMPARE(records.size(), std::size_t(8));
        QCOMPARE(records[4], delineator("Unlimited", 3));
        QCOMPARE(records[7], collected("Zeus", "Unlimited"));

        // The dialog starts empty each time; a name that is no file name is refused.
        AddUserForm* form = w.setTracking()->addUserForm();
        bool startedEmpty = false;
        QTimer::singleShot(0, form, [form, &startedEmpty] {
            startedEmpty = form->NewName->text().isEmpty();
            QTest::keyClicks(form->NewName, "../alice");
            QTest::mouseClick(form->OkButton, Qt::LeftButton);
        });
        // The refused name produces one message and leaves the user list as it was.
        w.setTracking()->AddUserClick();
        QVERIFY(startedEmpty);
        QCOMPARE(f.messages, QStringList{fromCp1252(*refusedUserName("../alice"))});
        QCOMPARE(itemsOf(page.ComboBox1), QStringList{"alice"});

        // Delete asks first; only "Yes" deletes.
        DialogSeam::answers = {7, 6};
        w.setTracking()->DeleteUserClick();
        QVERIFY(fileExists(f.dir.programFile("alice.usf")));
        w.setTracking()->DeleteUserClick();
        QVERIFY(!fileExists(f.dir.programFile("alice.usf")));
        QCOMPARE(page.ComboBox1->count(), 0);
        // With no user left the box shows nothing selected, with index -1.
        QCOMPARE(page.ComboBox1->currentIndex(), -1);
    }

    void inCollectionWithoutUsersAsksAndNoLeavesAllButTheBox()
    {
        Fixture f;
        MainWindow& w = f.started();
        SetTrackingPage& page = *w.TabSheet4;
        f.pressCard("Hunchback");
        const QColor lamp = page.Light->color();

        // The click has already toggled the box. Answering No keeps that state but leaves the
        // lamp, the users and the messages as they were.
        DialogSeam::answers = {NoUserForm::No};
        page.InCollection->click();
        QCOMPARE(w.noUserForm()->Label1->text(), QString(kNoUserQuestion));
        QVERIFY(page.InCollection->isChecked());
        QCOMPARE(page.Light->color(), lamp);
        QCOMPARE(page.ComboBox1->count(), 0);
        QVERIFY(listUserNames(f.dir.folders()).empty());
        QVERIFY(f.messages.isEmpty());

        // "YES" goes on to "Add"; the box keeps what the click made it.
        DialogSeam::answers = {NoUserForm::Yes};
        f.typeNewUser("bob");
        page.InCollection->click();
        QCOMPARE(itemsOf(page.ComboBox1), QStringList{"bob"});
        QVERIFY(!page.InCollection->isChecked());
        QCOMPARE(f.dir.readUserFile("bob").size(), std::size_t(4));
    }

    void theArrowKeysMoveThePageToTheNextCardWritingNothing()
    {
        Fixture f;
        // Record 2 is Hunchback in Limited, collected with a trade quantity of 2.
        f.dir.writeUserFile("alice", {delineator("Limited", 3), collected("Atlas", "Limited"),
                                      collected("Hunchback", "Limited", true, 2), collected("Zeus", "Limited"),
                                      delineator("Unlimited", 3), collected("Atlas", "Unlimited"),
                                      collected("Hunchback", "Unlimited"), collected("Zeus", "Unlimited")});
        MainWindow& w = f.started();
        SetTrackingPage& page = *w.TabSheet4;
        f.pressCard("Atlas");
        QVERIFY(!page.InCollection->isChecked());
        const Path file = f.dir.programFile("alice.usf");
        const std::vector<std::uint8_t> before = f.dir.readBytes(file);

        // The Down key moves the page to Hunchback and fills the box, the quantity and the lamp
        // from its record.
        QTest::keyClick(page.SetList, Qt::Key_Down);
        QCOMPARE(w.currentCard()->Name, std::string("Hunchback"));
        QVERIFY(page.InCollection->isChecked());
        QCOMPARE(page.QtyTrade->text(), QString("2"));
        QCOMPARE(page.Light->color(), colorFromStored(65280));
        // Only filling the page leaves the user file byte for byte as it was.
        QCOMPARE(f.dir.readBytes(file), before); // the page was only filled

        // The box acts on the card the page shows.
        page.InCollection->click();
        const auto records = f.dir.readUserFile("alice");
        QVERIFY(!records[2].Collected);
        QCOMPARE(records[1], collected("Atlas", "Limited"));
        QCOMPARE(w.TabSheet1->CardListBox->currentRow(), -1); // the lists share one selection
    }

    void theLampAndTheQuantityFollowTheSelectedCard()
    {
        Fixture f;
        // Every Limited card is an Unlimited card too, and the card display clears the page's controls
        // for a set that has no block yet: alice has both.
        f.dir.writeUserFile("alice", {delineator("Limited", 3), collected("Atlas", "Limited"),
                                      collected("Hunchback", "Limited"), collected("Zeus", "Limited", false, 3),
                                      delineator("Unlimited", 3), collected("Atlas", "Unlimited"),
                                      collected("Hunchback", "Unlimited"), collected("Zeus", "Unlimited")});
        MainWindow& w = f.started();
        SetTrackingPage& page = *w.TabSheet4;
        // The two stored colour values that the lamp shows for a card that is not collected and
        // for one that is.
        const QColor red = colorFromStored(255), green = colorFromStored(65280);

        f.pressCard("Hunchback");
        QCOMPARE(page.Light->color(), red);
        page.InCollection->click();
        QCOMPARE(page.Light->color(), green);
        // Record 2 of alice's file is Hunchback in Limited, now collected.
        QVERIFY(f.dir.readUserFile("alice")[2].Collected);

        f.pressCard("Zeus");
        QVERIFY(!page.InCollection->isChecked());
        QCOMPARE(page.Light->color(), red);
        QCOMPARE(page.QtyTrade->text(), QString("3"));
        // The three arrow clicks, starting from Zeus's stored 3, end at 4, and that value is
        // written to record 3.
        page.LMultArrow->click();
        QCOMPARE(page.QtyTrade->text(), QString("0"));
        page.RMultArrow->click();
        page.LArrow->click();
        QCOMPARE(page.QtyTrade->text(), QString("4"));
        QCOMPARE(f.dir.readUserFile("alice")[3].TradeQty, 4);

        f.pressCard("Hunchback"); // the card display reads it back
        QVERIFY(page.InCollection->isChecked());
        QCOMPARE(page.Light->color(), green);

        // Check All and Uncheck All need no card; each asks first.
        page.SetList->setCurrentRow(-1);
        // One Yes answer for each of the two buttons; the queue ends empty.
        DialogSeam::answers = {NoUserForm::Yes, NoUserForm::Yes};
        page.UncheckAll->click();
        QVERIFY(!page.InCollection->isChecked());
        QCOMPARE(page.Light->color(), red);
        page.CheckAll->click();
        // Records 1 to 3 are the Limited cards that follow the delineator at index 0.
        for (std::size_t i = 1; i < 4; ++i)
            QVERIFY(f.dir.readUserFile("alice")[i].Collected);
        QVERIFY(page.InCollection->isChecked());
        QCOMPARE(page.Light->color(), green);
        QVERIFY(DialogSeam::answers.empty());
        QVERIFY(f.messages.isEmpty());
    }

    void checkAllAndUncheckAllAskFirstWhenTheyWouldChangeACard()
    {
        Fixture f;
        const std::vector<UserSetRecord> mixed{delineator("Limited", 3), collected("Atlas", "Limited", true),
                                               collected("Hunchback", "Limited"), collected("Zeus", "Limited")};
        f.dir.writeUserFile("alice", mixed);
        MainWindow& w = f.started();
        SetTrackingPage& page = *w.TabSheet4;
        // The box's state is kept so the check below can show that a refused Check All leaves it
        // alone.
        const bool box = page.InCollection->isChecked();

        DialogSeam::answers = {NoUserForm::No};
        page.CheckAll->click();
        // The question names both the set and the user, with its leading spaces as shown.
        QCOMPARE(w.noUserForm()->Label1->text(),
                 QString("     This marks every card of Limited in alice's collection as collected.  Continue?"));
        QCOMPARE(f.dir.readUserFile("alice"), mixed);
        QCOMPARE(page.InCollection->isChecked(), box);

        DialogSeam::answers = {NoUserForm::Yes};
        page.UncheckAll->click();
        QCOMPARE(w.noUserForm()->Label1->text(),
                 QString("     This marks every card of Limited in alice's collection as not collected.  Continue?"));
        // Record 1 is Atlas, the one card that was collected before.
        QVERIFY(!f.dir.readUserFile("alice")[1].Collected);
        QVERIFY(!page.InCollection->isChecked());

        // Nothing would change: nothing is asked.
        DialogSeam::answers = {NoUserForm::No};
        // Every card is already uncollected, so no question is asked and the No answer stays in
        // the queue.
        page.UncheckAll->click();
        QCOMPARE(DialogSeam::answers.size(), std::size_t(1));
        QVERIFY(f.messages.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SetTrackingTest)
#include "set_tracking_test.moc"
