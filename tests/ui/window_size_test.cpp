// The main window at its least size and larger: what takes the extra room, and the window's
// place kept from one run to the next.

#include "core/app/window_place.h"
#include "support/program_folder.h"
#include "ui/card_view.h"
#include "ui/drag_list.h"
#include "ui/pages.h"
#include "window_fixture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

using namespace strakon;
using test::card;
using test::resizeInside;
using test::WindowFixture;

namespace {

struct Fixture : WindowFixture {
    Fixture()
    {
        dir.writeSet("Limited", {card("Atlas", "ISMech"), card("Support: Assembly", "Command", "Command-Resource"),
                                 card("Zeus", "Mission")});
    }
};

// The controls that move or stretch in a larger window, where they are at the least size.
std::vector<std::pair<QWidget*, QRect>> fixedPlaces(MainWindow& w)
{
    return {
        {w.Shape2, {14, 42, 210, 301}},
        {w.PaintBox1, {20, 48, 198, 289}},
        {w.Memo3, {63, 281, 151, 40}}, // Atlas is a BattleMech
        {w.PageControl1, {228, 4, 400, 372}},
        {w.TabSheet1->CardListBox, {6, 20, 188, 294}},
        {w.TabSheet1->DeckList, {200, 20, 188, 294}},
        {w.TabSheet1->Button2, {200, 318, 96, 22}},
        {w.TabSheet2->CommandCardList, {258, 19, 132, 62}},
        {w.TabSheet2->MechCardList, {258, 100, 132, 62}},
        {w.TabSheet2->MissionCardList, {258, 181, 132, 36}},
        {w.TabSheet2->VehicleCardList, {258, 236, 132, 36}},
        {w.TabSheet2->BattleArmorCardList, {258, 291, 132, 36}},
        {w.TabSheet4->SetList, {6, 48, 188, 292}},
        {w.TabSheet4->ComboBox1, {204, 20, 184, 22}},
        {w.TabSheet4->DeleteUser, {300, 48, 88, 24}},
        {w.TabSheet5->PreviousBox, {204, 24, 184, 90}},
        {w.TabSheet5->CardsRec, {204, 136, 184, 74}},
        {w.TabSheet5->RemoveButton, {328, 312, 60, 26}},
    };
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void atItsLeastSizeEveryControlIsAtItsFixedPlace()
    {
        Fixture f;
        MainWindow& w = f.started();
        QTRY_COMPARE(w.centralWidget()->size(), QSize(632, 425));
        QCOMPARE(w.minimumSize(), w.size());
        for (const auto& [control, place] : fixedPlaces(w))
            QCOMPARE(control->geometry(), place);
    }

    void anEnlargedWindowGivesItsRoomToTheListsAndTheCard()
    {
        Fixture f;
        MainWindow& w = f.started();
        resizeInside(w, {1280, 900});

        // The card keeps its proportions, and its text memo lies over the same part of it.
        const QRect card = w.PaintBox1->geometry();
        QVERIFY2(card.height() > 289 * 2, qPrintable(QString::number(card.height())));
        QVERIFY(std::abs(card.width() * 289 - card.height() * 198) <= 289);
        const double scale = card.width() / 198.0;
        QCOMPARE(w.Shape2->geometry().center(), card.center());
        QVERIFY(std::abs(w.Memo3->x() - (card.x() + 43 * scale)) <= 1);
        QVERIFY(std::abs(w.Memo3->y() - (card.y() + 233 * scale)) <= 1);
        QVERIFY(std::abs(w.Memo3->width() - 151 * scale) <= 1);
        QVERIFY(w.Memo3->font().pixelSize() > 9);
        // The pages begin beyond the card's frame and end where they did before the window's edge.
        QCOMPARE(w.PageControl1->x(), w.Shape2->geometry().right() + 5);
        QCOMPARE(w.PageControl1->geometry().right(), 1280 - 5);

        // The lists take the room; what stays keeps its size and its distance to them.
        // The search field takes a row of its own above the card list.
        const QRect cards = w.TabSheet1->CardListBox->geometry(), deck = w.TabSheet1->DeckList->geometry();
        QVERIFY(cards.width() > 188 && cards.height() > 294);
        QCOMPARE(cards.top(), deck.top() + 24);
        QCOMPARE(cards.bottom(), deck.bottom());
        QVERIFY(std::abs(deck.width() - cards.width()) <= 1);
        QCOMPARE(deck.left() - cards.right(), 200 - 193);
        QCOMPARE(w.TabSheet1->Button2->geometry(), QRect(deck.left(), deck.bottom() + 5, 96, 22));

        const QListWidget* stats[] = {w.TabSheet2->CommandCardList, w.TabSheet2->MechCardList,
                                      w.TabSheet2->MissionCardList, w.TabSheet2->VehicleCardList,
                                      w.TabSheet2->BattleArmorCardList};
        for (std::size_t i = 0; i < std::size(stats); ++i) {
            QVERIFY(stats[i]->width() > 132 && stats[i]->height() > (i < 2 ? 62 : 36));
            if (i > 0)
                QCOMPARE(stats[i]->y() - stats[i - 1]->geometry().bottom(), 20);
        }

        const QRect set = w.TabSheet4->SetList->geometry();
        QVERIFY(set.width() > 188 && set.height() > 292);
        QCOMPARE(w.TabSheet4->ComboBox1->geometry(), QRect(set.right() + 11, 20, 184, 22));

        const QRect previous = w.TabSheet5->PreviousBox->geometry();
        QVERIFY(previous.width() > 184 && previous.height() > 90);
        QCOMPARE(w.TabSheet5->CardsRec->geometry(), QRect(204, previous.bottom() + 23, previous.width(), 74));
        QCOMPARE(w.TabSheet5->RemoveButton->size(), QSize(60, 26));

        // Back at its least size, everything is at its fixed place.
        resizeInside(w, {632, 425});
        for (const auto& [control, place] : fixedPlaces(w))
            QCOMPARE(control->geometry(), place);
    }

    void aWiderWindowGivesTheStatusBarPanelsOneRow()
    {
        Fixture f;
        for (const char* set : {"Commander's Edition", "Counterstrike", "Arsenal"})
            f.dir.writeSet(set, {card("Atlas", "ISMech")});
        f.dir.writeUserFile("Kim", {});
        MainWindow& w = f.started();
        for (QAction* install : w.ReinstallSet1->actions())
            install->trigger();
        w.TabSheet1->CardListBox->setCurrentRow(0);
        w.ListBoxClick(w.TabSheet1->CardListBox);
        QTRY_COMPARE(w.centralWidget()->height(), 425 + 20); // Atlas's five sets take a second row

        resizeInside(w, {1000, 600});
        const QWidget* bar = w.StatusBar1[0]->parentWidget();
        QTRY_COMPARE(bar->geometry(), QRect(0, 600 - 20, 1000, 20));
        for (QLabel* panel : w.StatusBar1) {
            QCOMPARE(panel->y(), w.StatusBar1[0]->y());
            QVERIFY(bar->rect().contains(panel->geometry()));
        }
        // The room the second row took goes to the work area.
        QCOMPARE(w.TabSheet1->DeckList->height(), 294 + 600 - 425);
    }

    void theWindowComesBackWhereItWasLeft()
    {
        Fixture f;
        {
            // Nothing kept yet: the least size, in the middle of the screen.
            MainWindow& w = f.started();
            const QRect screen = w.screen()->availableGeometry();
            QTRY_COMPARE(w.size(), w.minimumSize());
            QVERIFY((w.geometry().center() - screen.center()).manhattanLength() <= 2);
            w.setGeometry(40, 30, 700, 500);
            QTRY_COMPARE(w.geometry(), QRect(40, 30, 700, 500));
            QVERIFY(w.close());
        }
        QCOMPARE(readWindowPlace(f.dir.folders()), (WindowPlace{{40, 30, 700, 500}, false}));
        {
            MainWindow& w = f.started();
            QCOMPARE(w.geometry(), QRect(40, 30, 700, 500));
            w.showMaximized();
            QTRY_VERIFY(w.isMaximized());
            QVERIFY(w.close());
        }
        QCOMPARE(readWindowPlace(f.dir.folders()), (WindowPlace{{40, 30, 700, 500}, true}));
        {
            MainWindow& w = f.started();
            QTRY_VERIFY(w.isMaximized());
            QCOMPARE(w.normalGeometry(), QRect(40, 30, 700, 500));
        }
    }
};

QTEST_MAIN(WindowSizeTest)
#include "window_size_test.moc"
