#pragma once

#include "core/deck/deck.h"

#include <QDialog>
#include <random>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace strakon {

class WallpaperPanel;

// "Sample Draw": the deck shuffled, one line per copy, with "Reshuffle"; beside it, the odds of
// the opening hand.
class DrawForm : public QDialog {
    Q_OBJECT
public:
    explicit DrawForm(QWidget* parent = nullptr);
    // Deals the pile anew from a generator seeded from the clock.
    void deal(const std::vector<std::string>& pile);
    void Button2Click();
    // The odds of `deck`, for a hand of 7 cards or of the whole deck when it is smaller.
    void showOdds(const Deck& deck);

    WallpaperPanel* Wallpaper1;
    QListWidget* ListBox1;
    QPushButton *Button1, *Button2;
    QLabel* HandSizeLabel;
    QSpinBox* HandSize;
    QTableWidget* OddsTable;

signals:
    void cardChosen(const QString& name);

private:
    QWidget* buildOdds(QWidget* parent);
    void showLines();
    void fillOdds();
    std::mt19937 random_;
    std::vector<std::string> lines_;
    Deck deck_;
};

} // namespace strakon
