// Collections in sight: the marks of the Set Tracking list, "N of M collected" beside it, the
// installed sets ticked in "Install Set", and where the other sets are after the first start.

#include "core/app/preferences.h"
#include "qt/paths.h"
#include "ui/collection_marks.h"
#include "ui/drag_list.h"
#include "ui/pages.h"
#include "ui/set_tracking.h"
#include "widget_items.h"
#include "widgets/panel_bar.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace strakon;
using test::card;
using test::collected;
using test::delineator;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas"), card("Hunchback"), card("Zeus")});
        dir.writeSet("Arsenal", {card("Bushwacker")});
    }
};

// Each card of the list as "name", "name ✓", "name 3" or "name ✓ 3".
QStringList marksOf(const QListWidget* list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        QString line = item->text();
        if (item->data(CollectionMarks::CollectedRole).toBool())
            line += QString::fromUtf8(" \u2713");
        if (const int trade = item->data(CollectionMarks::TradeRole).toInt())
            line += " " + QString::number(trade);
        lines << line;
    }
    return lines;
}

const PanelBar* statusBarOf(const MainWindow& w) { return static_cast<const PanelBar*>(w.StatusBar1[0]->parentWidget()); }

QStringList ticked(const QMenu* menu)
{
    QStringList items;
    for (const QAction* a : menu->actions())
        items << (a->isChecked() ? "[x] " : "[ ] ") + a->text();
    return items;
}

} // namespace

class CollectionViewTest : public QObject {
    Q_OBJECT

private slots:
    void theSetListMarksTheUsersCardsAndCountsThem()
    {
        Fixture f;
        f.dir.writeUserFile("alice", {delineator("Limited", 3), collected("Atlas", "Limited", true),
                                      collected("Hunchback", "Limited", false, 2), collected("Zeus", "Limited")});
        MainWindow& w = f.started();
        SetTrackingPage& page = *w.TabSheet4;
        QCOMPARE(marksOf(page.SetList), (QStringList{QString::fromUtf8("Atlas \u2713"), "Hunchback 2", "Zeus"}));
        QVERIFY(!page.CollectedCount->isHidden());
        QCOMPARE(page.CollectedCount->text(), QString("1 of 3 collected"));
        QCOMPARE(page.SetList->item(1)->toolTip(), QString("2 for trade"));
        // Beside the list, below the card's box, where the page had nothing.
        QVERIFY(page.CollectedCount->x() > page.SetList->geometry().right());
        QVERIFY(page.CollectedCount->y() > page.InCollection->parentWidget()->geometry().bottom());

        // Every change of the collection shows at once.
        page.SetList->setCurrentRow(2);
        page.InCollection->click();
        w.setTracking()->RMultArrowClick();
        QCOMPARE(marksOf(page.SetList), (QStringList{QString::fromUtf8("Atlas \u2713"), "Hunchback 2",
                                                     QString::fromUtf8("Zeus \u2713 5")}));
        QCOMPARE(page.SetList->item(2)->toolTip(), QString("In the collection; 5 for trade"));
        QCOMPARE(page.CollectedCount->text(), QString("2 of 3 collected"));
        DialogSeam::answers = {6};
        w.setTracking()->UncheckAllClick();
        QCOMPARE(marksOf(page.SetList), (QStringList{"Atlas", "Hunchback 2", "Zeus 5"}));
        QCOMPARE(page.CollectedCount->text(), QString("0 of 3 collected"));

        // Another set: its own block, new to alice.
        w.ReinstallSet1->actions().at(0)->trigger(); // Arsenal
        page.SetBox->setCurrentIndex(page.SetBox->findText("Arsenal"));
        w.setTracking()->SetBoxChange();
        QCOMPARE(marksOf(page.SetList), QStringList{"Bushwacker"});
        QCOMPARE(page.CollectedCount->text(), QString("0 of 1 collected"));

        // Without a user there is nothing to count.
        DialogSeam::answers = {6};
        w.setTracking()->DeleteUserClick();
        QVERIFY(page.CollectedCount->isHidden());
        QVERIFY(f.messages.isEmpty());
    }

    void aLineWithoutMarksIsPaintedAsInAnyList()
    {
        QListWidget plain, marked;
        for (QListWidget* list : {&plain, &marked}) {
            list->resize(188, 60);
            list->addItems({"Atlas", "Hunchback Sentinel Prime Variant"});
            list->setCurrentRow(0);
        }
        marked.setItemDelegate(new CollectionMarks(&marked));
        QCOMPARE(marked.grab().toImage(), plain.grab().toImage());
        // A mark takes the end of its line; the name keeps its place.
        marked.item(1)->setData(CollectionMarks::TradeRole, 3);
        const QImage before = plain.grab().toImage(), after = marked.grab().toImage();
        QVERIFY(after != before);
        const QRect line = marked.visualItemRect(marked.item(1));
        QCOMPARE(after.copy(line.left(), line.top(), 40, line.height()), before.copy(line.left(), line.top(), 40, line.height()));
    }

    void installSetTicksTheInstalledSets()
    {
        Fixture f;
        MainWindow& w = f.started();
        QCOMPARE(ticked(w.ReinstallSet1), (QStringList{"[ ] Arsenal (1.0)", "[x] Limited (1.0)"}));
        w.ReinstallSet1->actions().at(0)->trigger();
        QCOMPARE(ticked(w.ReinstallSet1), (QStringList{"[x] Arsenal (1.0)", "[x] Limited (1.0)"}));
        w.ReinstallSet1->actions().at(1)->trigger(); // an installed set is only listed again
        QCOMPARE(ticked(w.ReinstallSet1), (QStringList{"[x] Arsenal (1.0)", "[x] Limited (1.0)"}));
    }

    void theFirstStartTellsOnceWhereTheOtherSetsAre()
    {
        Fixture f;
        {
            MainWindow& w = f.started();
            const QString message = statusBarOf(w)->message();
            QVERIFY2(message.contains(shownPath(f.dir.folders().art)), qPrintable(message));
            QVERIFY(message.contains("Options > Install Set"));
            QCOMPARE(w.StatusBar1[0]->text(), QString("Limited\\Unlimited")); // the panels are still there beneath
            // It goes when the next card is shown.
            w.selectCardListRow(w.TabSheet1->CardListBox, 1);
            QCOMPARE(statusBarOf(w)->message(), QString());
        }
        f.window.reset();
        QVERIFY(statusBarOf(f.started())->message().isEmpty()); // not at the next start
    }

    void aFirstStartWithNoOtherSetsSaysNothing()
    {
        WindowFixture f;
        f.dir.writeSet("Limited", {card("Atlas")});
        QVERIFY(statusBarOf(f.started())->message().isEmpty());
        QVERIFY(f.window->state().firstStart);
    }
};

QTEST_MAIN(CollectionViewTest)
#include "collection_view_test.moc"
