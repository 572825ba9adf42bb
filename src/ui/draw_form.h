#pragma once

#include <QDialog>
#include <random>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace strakon {

class WallpaperPanel;

// "Sample Draw": the deck shuffled, one line per copy, with "Reshuffle".
class DrawForm : public QDialog {
    Q_OBJECT
public:
    explicit DrawForm(QWidget* parent = nullptr);
    // Deals the pile anew from a generator seeded from the clock.
    void deal(const std::vector<std::string>& pile);
    void Button2Click();

    WallpaperPanel* Wallpaper1;
    QListWidget* ListBox1;
    QPushButton *Button1, *Button2;

signals:
    void cardChosen(const QString& name);

private:
    void showLines();
    std::mt19937 random_;
    std::vector<std::string> lines_;
};

} // namespace strakon
