#include "ui/draw_form.h"

#include "core/deck/sample_draw.h"
#include "qt/cp1252.h"
#include "widgets/wallpaper_panel.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>

namespace strakon {

DrawForm::DrawForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Sample Draw");
    setFixedSize(260, 380);
    Wallpaper1 = new WallpaperPanel(this);
    ListBox1 = new QListWidget(Wallpaper1);
    Button1 = new QPushButton("Ok", Wallpaper1);
    Button2 = new QPushButton("Reshuffle", Wallpaper1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &DrawForm::Button2Click);
    // The current line is the card shown, whether the mouse or the keyboard moved it.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            emit cardChosen(ListBox1->item(row)->text());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* inner = new QVBoxLayout(Wallpaper1);
    inner->addWidget(ListBox1, 1);
    inner->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Wallpaper1);
}

void DrawForm::deal(const std::vector<std::string>& pile)
{
    random_.seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    const RandomIndex random = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); };
    lines_ = dealPile(pile, random);
    reshuffle(lines_, random);
    showLines();
}

void DrawForm::Button2Click()
{
    reshuffle(lines_, [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); });
    showLines();
}

void DrawForm::showLines()
{
    ListBox1->clear();
    for (const std::string& line : lines_)
        ListBox1->addItem(fromCp1252(line));
}

} // namespace strakon
