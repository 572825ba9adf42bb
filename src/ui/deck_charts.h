#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QBarCategoryAxis;
class QBarSeries;
class QLabel;
class QLineSeries;
class QPieSeries;
class QStackedBarSeries;
class QValueAxis;

namespace strakon {

struct AppState;
struct DeckBreakdown;

// "Deck Charts": the deck's cost curve by the resources its cards need, its card kinds and its
// speeds, in a window of its own beside the main window. It draws the deck anew at every change
// of its entries while it is open.
class DeckCharts : public QWidget {
public:
    DeckCharts(const AppState& state, QWidget* parent);

    // Draws the deck as it stands; nothing while the window is closed.
    void refresh();

    QBarSeries* CostSeries;         // a bar set per resource kind, a bar per base cost
    QLineSeries* CopiesSeries;      // every copy at each base cost
    QPieSeries* KindSeries;         // a slice per card kind the deck holds
    QStackedBarSeries* SpeedSeries; // a bar set per card kind with speeds, a bar per speed
    QLabel* Note;                   // what the charts leave out

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCostCurve(const DeckBreakdown& b);
    void showKindsAndSpeeds(const DeckBreakdown& b);

    const AppState& state_;
    QBarCategoryAxis* costAxis_;
    QValueAxis* costCount_;
    QValueAxis* speedCount_;
    std::optional<std::vector<std::string>> drawnEntries_; // the deck's entries the charts show
};

} // namespace strakon
