/*
 * Builds the Sample Draw dialog, with a shuffled pile on the left and a table of draw odds on the
 * right, in one fixed-size window. deal seeds the generator and builds the lines. Button2Click
 * reshuffles those same lines, and showLines redraws the list from them. showOdds keeps a copy of
 * the deck and resets the hand-size box, and fillOdds rebuilds the table from that copy whenever
 * the hand size changes.
 */
#include "ui/draw_form.h"

#include "core/deck/draw_odds.h"
#include "core/deck/sample_draw.h"
#include "qt/cp1252.h"
#include "widgets/wallpaper_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <climits>

namespace strakon {
namespace {

constexpr int kDrawWidth = 260, kHeight = 380; // the draw's own size
constexpr int kOddsWidth = 380;                 // the odds beside it

QTableWidgetItem* percentItem(double percent)
{
    // The number has one decimal in the system locale's format, e.g. 12.5 becomes "12.5%" or
    // "12,5%".
    auto* item = new QTableWidgetItem(QLocale::system().toString(percent, 'f', 1) + "%");
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

DrawForm::DrawForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Sample Draw");
    setFixedSize(kDrawWidth + kOddsWidth, kHeight);
    Wallpaper1 = new WallpaperPanel(this);
    auto* draw = new QWidget(Wallpaper1);
    draw->setFixedWidth(kDrawWidth);
    ListBox1 = new QListWidget(draw);
    Button1 = new QPushButton("Ok", draw);
    Button2 = new QPushButton("Reshuffle", draw);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &DrawForm::Button2Click);
    // The current line is the card shown, whether the mouse or the keyboard moved it.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 means there is no current line, so there is no item to read.
        if (row >= 0)
            emit cardChosen(ListBox1->item(row)->text());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* inner = new QVBoxLayout(draw);
    inner->addWidget(ListBox1, 1);
    inner->addLayout(buttons);
    auto* columns = new QHBoxLayout(Wallpaper1);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(draw);
    columns->addWidget(buildOdds(Wallpaper1), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Wallpaper1);
}

QWidget* DrawForm::buildOdds(QWidget* parent)
{
    auto* odds = new QWidget(parent);
    HandSizeLabel = new QLabel("Cards in the opening hand:", odds);
    HandSize = new QSpinBox(odds);
    HandSizeLabel->setBuddy(HandSize);
    // Every change of the hand size refills the table; showOdds blocks this while it resets the
    // range.
    connect(HandSize, &QSpinBox::valueChanged, this, &DrawForm::fillOdds);

    QStringList headings{"Card", "Hand"};
    // There is one column per draw after the hand, e.g. three draws give Card, Hand, Draw 1, Draw
    // 2 and Draw 3.
    for (int draw = 1; draw <= kOddsDraws; ++draw)
        headings << QString("Draw %1").arg(draw);
    OddsTable = new QTableWidget(0, int(headings.size()), odds);
    OddsTable->setHorizontalHeaderLabels(headings);
    OddsTable->verticalHeader()->hide();
    OddsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OddsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    OddsTable->setWordWrap(false);
    QHeaderView* header = OddsTable->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < headings.size(); ++column) // as wide as "100.0%" in the list's font
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    auto* hand = new QHBoxLayout;
    hand->addWidget(HandSizeLabel);
    hand->addWidget(HandSize);
    hand->addStretch();
    auto* column = new QVBoxLayout(odds);
    column->setContentsMargins(0, 9, 9, 9);
    column->addLayout(hand);
    column->addWidget(OddsTable, 1);
    return odds;
}

void DrawForm::deal(const std::vector<std::string>& pile)
{
    // The seed is the system clock's ticks, so each deal differs; the cast keeps only the low 32
    // bits.
    random_.seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    // Maps a count n to an index from 0 to n-1, so n is expected to be at least 1.
    const RandomIndex random = [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); };
    lines_ = dealPile(pile, random);
    reshuffle(lines_, random);
    showLines();
}

void DrawForm::Button2Click()
{
    // The generator is not reseeded: it goes on from where the deal left it, so each reshuffle
    // gives a new order.
    reshuffle(lines_, [this](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); });
    showLines();
}

void DrawForm::showLines()
{
    ListBox1->clear();
    for (const std::string& line : lines_)
        ListBox1->addItem(fromCp1252(line));
}

void DrawForm::showOdds(const Deck& deck)
{
    deck_ = deck;
    // The count is clamped to INT_MAX because the spin box holds an int.
    const int size = int(std::min<std::int64_t>(deck.totalCopies(), INT_MAX));
    // Blocking valueChanged means setting the range and the value below does not refill the table;
    // the call at the end refills it once.
    const QSignalBlocker quiet(HandSize);
    HandSize->setRange(1, std::max(size, 1));
    // E.g. a deck of 5 copies gets a range of 1 to 5, so a larger opening hand becomes 5. An empty
    // deck gets a range of 1 to 1 and a disabled box.
    HandSize->setValue(kOpeningHand); // kept within the range: the whole of a smaller deck
    HandSize->setEnabled(size > 0);
    fillOdds();
}

void DrawForm::fillOdds()
{
    const DrawOdds odds = drawOdds(deck_, HandSize->value(), kOddsDraws);
    OddsTable->setRowCount(0);
    // The row height is set at each fill so the rows follow the table's current font, with 4
    // pixels to spare.
    OddsTable->verticalHeader()->setDefaultSectionSize(OddsTable->fontMetrics().height() + 4); // as the font is now
    auto addRow = [this](const OddsRow& row, bool isType) {
        const int at = OddsTable->rowCount();
        OddsTable->insertRow(at);
        auto* label = new QTableWidgetItem(fromCp1252(row.label));
        if (isType) { // the types follow the cards, set apart
            QFont bold = OddsTable->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        OddsTable->setItem(at, 0, label);
        // Column i+1 holds the i-th percentage: the hand first, then each draw in turn.
        for (std::size_t i = 0; i < row.percent.size(); ++i)
            OddsTable->setItem(at, int(i) + 1, percentItem(row.percent[i]));
    };
    for (const OddsRow& row : odds.cards)
        addRow(row, false);
    for (const OddsRow& row : odds.types)
        addRow(row, true);
}

} // namespace strakon
