/*
 * Shows three charts of the current deck in its own window: cost bars per resource kind with a
 * line for all copies, a pie of card kinds, and speed bars stacked by kind. Series and axes are
 * built once in the constructor and refilled by refresh from breakDownDeck. refresh redraws only
 * while the window is visible and the deck's entries differ from drawnEntries_, which showEvent
 * clears so that each opening redraws. The note below the charts collects a fixed remark, any file
 * error and the count of cards the index lacks.
 */
#include "ui/deck_charts.h"

#include "core/app/app_state.h"
#include "core/deck/deck_breakdown.h"
#include "core/deck/deck_commands.h"
#include "core/display/card_layout.h"
#include "core/io/file_error.h"
#include "qt/appearance.h"
#include "ui/window_size.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>

namespace strakon {
namespace {

// One colour per card kind, the same in the pie and the speed bars.
const QColor kKindColors[kCardKindCount] = {QColor(0x4f81bd), QColor(0x9bbb59), QColor(0xc0504d), QColor(0xf79646),
                                            QColor(0x8064a2), QColor(0x4bacc6), QColor(0x7f7f7f)};

QChart* newChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    QFont bold = chart->titleFont();
    bold.setBold(true);
    chart->setTitleFont(bold);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChartView* viewOf(QChart* chart, QWidget* parent)
{
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(240, 190);
    return view;
}

QValueAxis* countAxis(const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat("%d");
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    return axis;
}

// Copies are whole: the axis steps by the smallest of 1, 2, 5, 10, 20, 50, ... that reaches the
// top in at most five steps, few enough for their labels to show in a small window.
int countStep(int most)
{
    // Worked cases: most 7 fails 1 (5) and passes 2 (10), giving 2; most 23 fails 1 and 2 and
    // passes 5 (25), giving 5; most 0 gives 1.
    for (int scale = 1;; scale *= 10)
        for (int step : {scale, 2 * scale, 5 * scale})
            if (most <= 5 * step)
                return step;
}

// The top lies above the tallest bar, so that the points of the line on it show whole.
void fitCountAxis(QValueAxis* axis, int most)
{
    // Passing most + 1 leaves room above the top bar: for most 10, countStep(11) is 5 and the
    // range is 0 to 15. For most 0 it is 0 to 1.
    const int step = countStep(most + 1);
    axis->setTickInterval(step);
    axis->setRange(0, (most / step + 1) * step);
}

// Converts the counts to the qreal values the bar sets take.
QList<qreal> valuesOf(const std::vector<int>& numbers) { return QList<qreal>(numbers.begin(), numbers.end()); }

} // namespace

DeckCharts::DeckCharts(const AppState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state)
{
    setWindowTitle("Deck Charts");
    resizeWithinScreen(this, {820, 660});

    QChart* cost = newChart("Cost curve");
    CostSeries = new QBarSeries;
    // One bar set per resource kind, in kind order and coloured by the resource's stored colour.
    // showCostCurve refills the sets by the same index.
    for (std::size_t k = 0; k < kResourceKindCount; ++k) {
        auto* set = new QBarSet(kResourceKindNames[k]);
        set->setColor(colorFromStored(*resourceColor(kResourceKindCodes[k])));
        set->setBorderColor(Qt::transparent);
        CostSeries->append(set);
    }
    CostSeries->setBarWidth(0.9);
    CopiesSeries = new QLineSeries;
    CopiesSeries->setName("All cards");
    CopiesSeries->setPen(QPen(Qt::black, 2));
    CopiesSeries->setPointsVisible(true);
    cost->addSeries(CostSeries);
    cost->addSeries(CopiesSeries);
    costAxis_ = new QBarCategoryAxis;
    costAxis_->setTitleText("Base cost");
    costCount_ = countAxis("Copies");
    cost->addAxis(costAxis_, Qt::AlignBottom);
    cost->addAxis(costCount_, Qt::AlignLeft);
    // Both series share the axes. A line point's x is the cost index, which is also its category's
    // position, so each point sits over its bar group.
    for (QAbstractSeries* series : {static_cast<QAbstractSeries*>(CostSeries), static_cast<QAbstractSeries*>(CopiesSeries)}) {
        series->attachAxis(costAxis_);
        series->attachAxis(costCount_);
    }

    QChart* kinds = newChart("Card types");
    KindSeries = new QPieSeries;
    KindSeries->setPieSize(0.8);
    kinds->addSeries(KindSeries);
    // The legend names the slices: labels beside a small pie would not fit.
    kinds->legend()->setAlignment(Qt::AlignRight);

    QChart* speeds = newChart("Speed");
    SpeedSeries = new QStackedBarSeries;
    speeds->addSeries(SpeedSeries);
    auto* speedAxis = new QBarCategoryAxis;
    for (const char* speed : kSpeedNames)
        speedAxis->append(speed);
    speedCount_ = countAxis("Copies");
    speeds->addAxis(speedAxis, Qt::AlignBottom);
    speeds->addAxis(speedCount_, Qt::AlignLeft);
    SpeedSeries->attachAxis(speedAxis);
    SpeedSeries->attachAxis(speedCount_);

    Note = new QLabel(this);
    Note->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(viewOf(cost, this), 0, 0, 1, 2);
    grid->addWidget(viewOf(kinds, this), 1, 0);
    grid->addWidget(viewOf(speeds, this), 1, 1);
    grid->addWidget(Note, 2, 0, 1, 2);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
}

void DeckCharts::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    drawnEntries_.reset(); // the cards' files may have changed while the window was closed
    refresh();
}

void DeckCharts::refresh()
{
    // A hidden window is not drawn; showEvent redraws it when it opens.
    if (!isVisible())
        return;
    // The charts read only the entries: a change of the deck's name or memos leaves them as drawn.
    if (drawnEntries_ == state_.deck.entries)
        return;
    drawnEntries_ = state_.deck.entries;
    DeckBreakdown b;
    QStringList notes{"Resource cards are left out of the cost curve; a card that needs two kinds of resource "
                      "counts under both."};
    try {
        // On a file error the breakdown keeps its default value and the error text joins the note.
        b = breakDownDeck(state_.deck, indexLookup(state_));
    } catch (const FileError& e) {
        notes << QString::fromUtf8(e.what());
    }
    // For one missing copy this reads "1 copy of cards the card index does not hold is left out."
    if (b.missing > 0)
        notes << QString("%1 %2 of cards the card index does not hold %3 left out.")
                     .arg(b.missing)
                     .arg(b.missing == 1 ? "copy" : "copies", b.missing == 1 ? "is" : "are");
    Note->setText(notes.join("\n"));
    showCostCurve(b);
    showKindsAndSpeeds(b);
}

void DeckCharts::showCostCurve(const DeckBreakdown& b)
{
    QStringList costs;
    std::vector<std::vector<int>> needing(kResourceKindCount);
    QList<QPointF> copies;
    int most = 0;
    // There is one category per cost from 0 to the last step, including costs with no copies.
    for (std::size_t cost = 0; cost < b.costCurve.size(); ++cost) {
        const CostStep& step = b.costCurve[cost];
        costs << QString::number(cost);
        for (std::size_t k = 0; k < kResourceKindCount; ++k)
            needing[k].push_back(step.needing[k]);
        copies << QPointF(qreal(cost), step.copies);
        most = std::max(most, step.copies);
    }
    costAxis_->setCategories(costs);
    const QList<QBarSet*> sets = CostSeries->barSets();
    for (std::size_t k = 0; k < kResourceKindCount; ++k) {
        // Each set is emptied, then refilled with one value per cost.
        sets[qsizetype(k)]->remove(0, sets[qsizetype(k)]->count());
        sets[qsizetype(k)]->append(valuesOf(needing[k]));
    }
    CopiesSeries->replace(copies);
    fitCountAxis(costCount_, most);
}

void DeckCharts::showKindsAndSpeeds(const DeckBreakdown& b)
{
    KindSeries->clear();
    SpeedSeries->clear();
    std::array<int, kSpeedCount> speedTotals{};
    for (std::size_t kind = 0; kind < kCardKindCount; ++kind) {
        // Only kinds with copies get a pie slice, labelled with the kind name and count such as
        // "name: 4".
        if (b.kinds[kind] > 0) {
            QPieSlice* slice = KindSeries->append(QString("%1: %2").arg(kCardKindNames[kind]).arg(b.kinds[kind]),
                                                  b.kinds[kind]);
            slice->setColor(kKindColors[kind]);
        }
        const auto& bySpeed = b.speeds[kind];
        // A kind with no copies at any speed gets no bar set, so the legend lists only kinds that
        // appear.
        if (std::all_of(bySpeed.begin(), bySpeed.end(), [](int n) { return n == 0; }))
            continue;
        auto* set = new QBarSet(kCardKindNames[kind]);
        set->setColor(kKindColors[kind]);
        set->setBorderColor(Qt::transparent);
        set->append(valuesOf(std::vector<int>(bySpeed.begin(), bySpeed.end())));
        SpeedSeries->append(set);
        for (std::size_t s = 0; s < kSpeedCount; ++s)
            speedTotals[s] += bySpeed[s];
    }
    // The axis fits the tallest stack, the largest sum over kinds at one speed, not the largest
    // single count.
    fitCountAxis(speedCount_, *std::max_element(speedTotals.begin(), speedTotals.end()));
}

} // namespace strakon
