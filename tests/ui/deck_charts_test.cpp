// The "Deck Charts" window beside the main window, driven offscreen.

#include "ui/deck_charts.h"
#include "ui/pages.h"
#include "ui/drag_list.h"
#include "window_fixture.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTest>
#include <QUndoStack>

using namespace strakon;
using test::card;
using test::WindowFixture;

namespace {

// Cost and speed are set on a copy, so the card passed in is not changed.
CardRecord withCost(CardRecord c, std::uint8_t cost, char speed = ' ')
{
    c.Cost = cost;
    c.Speed = speed;
    return c;
}

// Three cards: a Mech of cost 5 needing Assembly and Munitions, a Mission of cost 2 needing
// Tactics, and a Resource card.
struct Fixture : WindowFixture {
    Fixture()
    {
        CardRecord atlas = withCost(card("Atlas", "ISMech"), 5, 'S');
        atlas.Assembly = 2;
        atlas.Munitions = 1;
        CardRecord raid = withCost(card("Raid", "Mission"), 2);
        raid.Tactics = 1;
        CardRecord support = card("Support: Assembly", "Command", "Command-Resource");
        support.ResourceType = 'A';
        dir.writeSet("Limited", {atlas, raid, support});
    }
};

// Bar set values by resource kind, in the kinds' order.
QList<QList<qreal>> needing(const DeckCharts& charts)
{
    // One list per bar set, each holding one value per cost.
    QList<QList<qreal>> values;
    for (const QBarSet* set : charts.CostSeries->barSets()) {
        QList<qreal> v;
        for (int i = 0; i < set->count(); ++i)
            v << set->at(i);
        values << v;
    }
    return values;
}

QStringList slices(const DeckCharts& charts)
{
    QStringList labels;
    for (const QPieSlice* slice : charts.KindSeries->slices())
        labels << slice->label();
    return labels;
}

// Each pass double-clicks the row, adding one copy to the deck.
void addCard(MainWindow& w, int row, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        w.selectCardListRow(w.TabSheet1->CardListBox, row);
        w.CardListBoxDblClick();
    }
}

} // namespace

class DeckChartsTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuItemOpensTheChartsAndTheyFollowEveryChangeOfTheDeck()
    {
        Fixture f;
        MainWindow& w = f.started();
        QAction* item = f.actionNamed("&Deck Charts");
        QVERIFY(item);
        item->trigger();
        DeckCharts* charts = w.deckCharts();
        QVERIFY(charts && charts->isVisible() && !charts->isModal());
        // Five bar sets exist before any card is added, each with no values.
        QVERIFY(charts->CostSeries->barSets().size() == 5 && needing(*charts).front().isEmpty());
        QVERIFY(slices(*charts).isEmpty());

        addCard(w, 0, 3); // Atlas
        // Index is the cost, so the 3 Atlas land at index 5 of the first and third kinds, Assembly
        // and Munitions; a value counts copies, so Assembly shows 3 although Atlas needs 2.
        QCOMPARE(needing(*charts), (QList<QList<qreal>>{{0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 3},
                                                        {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}));
        // The last copies point is cost 5 with 3 copies.
        QCOMPARE(charts->CopiesSeries->points().last(), QPointF(5, 3));
        QCOMPARE(slices(*charts), QStringList{"BattleMech: 3"});
        QCOMPARE(charts->SpeedSeries->barSets().size(), 1);
        // Index 2 of the single speed set is Slow, where Atlas's 'S' is counted.
        QCOMPARE(charts->SpeedSeries->barSets().front()->at(2), 3.0); // Slow

        addCard(w, 1); // Raid
        addCard(w, 2); // Support: Assembly, left out of the curve
        // The last bar set is Tactics: Raid at cost 2 gives index 2; the Resource card adds
        // nothing.
        QCOMPARE(needing(*charts).last(), (QList<qreal>{0, 0, 1, 0, 0, 0}));
        QCOMPARE(charts->CopiesSeries->points().at(2), QPointF(2, 1));
        // Slices are in a fixed order of kinds, with Resource before BattleMech and Mission.
        QCOMPARE(slices(*charts), (QStringList{"Resource: 1", "BattleMech: 3", "Mission: 1"}));

        // Undo passes through the same point as every other change.
        w.undoStack()->undo();
        // The two undos take back the Resource card and then Raid.
        w.undoStack()->undo();
        QCOMPARE(slices(*charts), QStringList{"BattleMech: 3"});
        QCOMPARE(needing(*charts).last(), (QList<qreal>{0, 0, 0, 0, 0, 0}));
    }

    void closedChartsDrawTheDeckAsItIsWhenOpenedAgain()
    {
        Fixture f;
        MainWindow& w = f.started();
        w.DeckCharts1Click();
        DeckCharts* charts = w.deckCharts();
        charts->close();
        addCard(w, 1, 2); // Raid
        w.DeckCharts1Click();
        // Reopening finds the same window and redraws it for the 2 Raid added while it was closed.
        QCOMPARE(charts, w.deckCharts()); // one window for the run
        QCOMPARE(slices(*charts), QStringList{"Mission: 2"});
        QCOMPARE(charts->CopiesSeries->points().last(), QPointF(2, 2));
    }
};

QTEST_MAIN(DeckChartsTest)
#include "deck_charts_test.moc"
