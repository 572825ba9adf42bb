/*
 * Builds the main window's five tab pages from controls at fixed positions: each constructor
 * places its widgets at their least-size geometry, registers its captions with the shared
 * FormLabels, and hands the controls that grow or move to the page's anchors. ConstructionPage
 * also places the card search field and card count itself. Its layOut first applies the anchors,
 * then picks from the extra height and the search state where the field, caption and count go;
 * openSearch and showCardCount store their change and rerun layOut with the last extra room given.
 */
#include "ui/pages.h"

#include "core/deck/affiliations.h"
#include "core/deck/deck.h"
#include "qt/cp1252.h"
#include "ui/drag_list.h"
#include "ui/search_field.h"
#include "widgets/lamp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace strakon {
namespace {

// The search field's own row above the card list, and its height there and in the caption's row.
constexpr int kSearchRow = 24;
// With its own row the field is 21 high, leaving 3 pixels of the 24-pixel row before the list.
constexpr int kSearchHeight = 21;
// In the caption's row the field is 19 high and starts at the page's top.
constexpr int kSearchInCaptionHeight = 19;
// Space between the field and the count to its right.
constexpr int kCountGap = 4;

// A read-only, right-aligned 34 by 19 counter that takes no focus, so Tab passes it; it starts at
// 0.
QLineEdit* countBox(QWidget* parent, int x, int y)
{
    auto* box = place(new QLineEdit("0", parent), x, y, 34, 19);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// A 28 by 22 button: with empty text it draws the arrow of `type`, otherwise it shows the text and
// `type` goes unused.
QToolButton* arrow(QWidget* parent, Qt::ArrowType type, const QString& text, int x, int y)
{
    auto* b = place(new QToolButton(parent), x, y, 28, 22);
    if (text.isEmpty())
        b->setArrowType(type);
    else
        b->setText(text);
    return b;
}

} // namespace

ConstructionPage::ConstructionPage(FormLabels& labels, QWidget* parent) : Page(parent)
{
    // The two lists share the extra room side by side.
    CardListLabel = labels.add(this, "Card List", 8, 4);
    // The count starts as an empty, hidden caption over Card List; layOut moves it to the list's
    // right edge once it has text.
    CardCount = labels.add(this, QString(), 8, 4);
    CardCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CardCount->hide();
    // Hidden until layOut decides the field shows.
    SearchBox = new SearchField(this);
    SearchBox->hide();
    // The card list's right edge takes half the extra width and the deck list's left edge the same
    // half, so the two keep their 6-pixel gap. E.g. 100 extra pixels: card list 238 wide ending at
    // 244, deck list from 250 to 488.
    CardListBox = anchors.add(place(new DragList(this), 6, 20, 188, 294), {.right = 0.5, .bottom = 1});
    DeckNameText = anchors.add(labels.add(this, "Deck List", 202, 4, 186), {.left = 0.5, .right = 1});
    DeckList = anchors.add(place(new DragList(this), 200, 20, 188, 294), {.left = 0.5, .right = 1, .bottom = 1});
    // Both horizontal edges move by half, so the button keeps its 96 width and follows the deck
    // list's left edge and the bottom.
    Button2 = anchors.add(place(new QPushButton("Sample Draw", this), 200, 318, 96, 22),
                          {.left = 0.5, .top = 1, .right = 0.5, .bottom = 1});
}

void ConstructionPage::layOut(QSize extra)
{
    extra_ = extra;
    anchors.apply(extra);
    // At least 24 extra pixels of height give the field its own 24-pixel row above the list; with
    // less it can only share the caption's row at the top.
    const bool ownRow = extra.height() >= kSearchRow;
    const QRect list = CardListBox->geometry();
    QRect row(list.left(), 0, list.width(), kSearchInCaptionHeight);
    if (ownRow) {
        row = QRect(list.left(), list.top(), list.width(), kSearchHeight);
        // The list loses 24 from its top and keeps its bottom; because ownRow needs 24 extra
        // pixels, the list never falls below its least height.
        CardListBox->setGeometry(list.adjusted(0, kSearchRow, 0, 0));
    }
    // A field that holds a search shows it, wherever the search began.
    const bool fieldShown = ownRow || searchOpen_ || !SearchBox->text().isEmpty();
    // In the caption's row the field covers Card List, so the caption hides while the field shows
    // there.
    SearchBox->setVisible(fieldShown);
    CardListLabel->setVisible(!fieldShown || ownRow);

    // The count keeps to the list's right edge, in the field's row or, without the field, in the
    // caption's.
    const int countWidth = CardCount->text().isEmpty() ? 0 : CardCount->fontMetrics().horizontalAdvance(CardCount->text()) + 2;
    // An empty count takes no width and hides; otherwise it is its text's width plus 2 pixels.
    CardCount->setVisible(countWidth > 0);
    // Without the field the count takes the Card List caption's top and height, across the list's
    // width.
    const QRect countRow = fieldShown ? row : QRect(list.left(), CardListLabel->y(), list.width(), CardListLabel->height());
    // right() is left plus width minus one, so this ends the count on the list's last pixel. E.g.
    // list at 6, 188 wide: right() 193, a 50-wide count starts at 144.
    CardCount->setGeometry(countRow.right() + 1 - countWidth, countRow.top(), countWidth, countRow.height());
    // The field gives up the count's width plus the 4-pixel gap; with no count it spans the whole
    // row.
    SearchBox->setGeometry(row.adjusted(0, 0, countWidth > 0 ? -(countWidth + kCountGap) : 0, 0));
}

// Closing only hides the field when it is empty and lacks its own row, as layOut's fieldShown
// requires.
void ConstructionPage::openSearch(bool open)
{
    searchOpen_ = open;
    layOut(extra_);
}

// An unchanged text returns early and spares a layout; a new one changes the count's width and so
// the field's.
void ConstructionPage::showCardCount(const QString& text)
{
    if (CardCount->text() == text)
        return;
    CardCount->setText(text);
    layOut(extra_);
}

StatisticsPage::StatisticsPage(FormLabels& labels, QWidget* parent) : Page(parent)
{
    // Two columns of counters on the left, the five per-type lists on the right.
    const struct {
        // Where the new box is stored, its caption and its grid cell; rows left out of the table
        // leave gaps between groups.
        QLineEdit** box;
        const char* caption;
        int column, row;
    } counters[] = {
        {&CommandQty, "Command Cards", 0, 0}, {&ResourceQty, "Resource Cards", 0, 1}, {&AssemblyQty, "Assembly", 0, 2},
        {&LogisticsQty, "Logistics", 0, 3},   {&MunitionsQty, "Munitions", 0, 4},     {&PoliticsQty, "Politics", 0, 5},
        {&TacticsQty, "Tactics", 0, 6},       {&MechQty, "BattleMech Cards", 1, 0},   {&FastQty, "Fast", 1, 1},
        {&MediumQty, "Moderate", 1, 2},       {&SlowQty, "Slow", 1, 3},               {&MissionQty, "Mission Cards", 0, 8},
        {&VehicleQty, "Vehicle Cards", 1, 5}, {&VFastQty, "Fast", 1, 6},              {&VMediumQty, "Moderate", 1, 7},
        {&VSlowQty, "Slow", 1, 8},            {&BAQty, "Battle Armor Cards", 1, 10},  {&TotalQty, "Total Cards", 0, 12},
        {&UniqueQty, "Unique Cards", 0, 13},
    };
    // counterBoxes receives the 19 boxes in the table's order, not by column or row.
    std::size_t i = 0;
    for (const auto& c : counters) {
        // Columns are 124 apart and rows 22; the box follows the caption's width and sits 2 above
        // it. E.g. Fast at column 1, row 1: caption at 128,32, 92 wide, box at 220,30.
        const int x = 4 + c.column * 124;
        const int width = c.column == 0 ? 86 : 92;
        const int y = 8 + c.row * 22;
        labels.add(this, c.caption, x, y + 2, width);
        *c.box = countBox(this, x + width, y);
        counterBoxes[i++] = *c.box;
    }
    const struct {
        QListWidget** list;
        const char* caption;
    } lists[] = {
        {&CommandCardList, "Command Cards"}, {&MechCardList, "BattleMechs"}, {&MissionCardList, "Missions"},
        {&VehicleCardList, "Vehicles"}, {&BattleArmorCardList, "Battle Armor"},
    };
    // The lists take the extra width, and each an equal share of the extra height.
    int y = 4;
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const auto& l = lists[i];
        // List i's top moves by i/5 of the extra height and its bottom by (i+1)/5, so each grows a
        // fifth and pushes the next down as much. E.g. 50 extra: the third list moves down 20 and
        // grows 10.
        const double above = double(i) / double(std::size(lists)), through = double(i + 1) / double(std::size(lists));
        // The caption moves with its list's top and keeps its size.
        anchors.add(labels.add(this, l.caption, 260, y), {.top = above, .bottom = above});
        // Command and BattleMech lists start 62 high, the others 36; each list starts 15 below its
        // caption, and the next caption 4 below the list.
        const int height = (l.list == &CommandCardList || l.list == &MechCardList) ? 62 : 36;
        *l.list = anchors.add(place(new QListWidget(this), 258, y + 15, 132, height),
                              {.top = above, .right = 1, .bottom = through});
        (*l.list)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        (*l.list)->setUniformItemSizes(true);
        y += height + 19;
    }
}

// Nothing on this page is anchored, so it keeps its least-size layout however much room it has.
InformationPage::InformationPage(FormLabels& labels, QWidget* parent) : Page(parent)
{
    labels.add(this, "Name", 8, 10);
    DeckName = place(new QLineEdit(this), 90, 6, 296, 21);
    DeckName->setMaxLength(int(kDeckNameMax));
    labels.add(this, "Author", 8, 36);
    DeckAuthor = place(new QLineEdit(this), 90, 32, 296, 21);
    labels.add(this, "Affiliatiom", 8, 62);
    AffiliationBox = place(new QComboBox(this), 90, 58, 296, 22);
    for (const char* item : kDeckAffiliations)
        AffiliationBox->addItem(fromCp1252(item));
    // Index -1 shows the box empty rather than the first affiliation.
    AffiliationBox->setCurrentIndex(-1);
    labels.add(this, "Strategies", 8, 88);
    Memo1 = place(new QPlainTextEdit(this), 6, 104, 382, 110);
    labels.add(this, "Miscellaneous Information", 8, 220);
    Memo2 = place(new QPlainTextEdit(this), 6, 236, 382, 102);
}

SetTrackingPage::SetTrackingPage(FormLabels& labels, QWidget* parent) : Page(parent)
{
    labels.add(this, "Set", 8, 4);
    SetBox = place(new QComboBox(this), 6, 20, 160, 22);
    Light = new Lamp(this);
    Light->move(172, 21);
    // The set list takes the extra room; the user's controls keep beside it.
    SetList = anchors.add(place(new QListWidget(this), 6, 48, 188, 292), {.right = 1, .bottom = 1});
    // The list sorts its items itself, so the order they are added in is not kept.
    SetList->setSortingEnabled(true);
    SetList->setUniformItemSizes(true);

    // Both horizontal edges move by the whole extra width, so these controls keep their size and
    // keep to the page's right edge.
    constexpr Follow beside{.left = 1, .right = 1};
    anchors.add(labels.add(this, "User's Set", 206, 4), beside);
    ComboBox1 = anchors.add(place(new QComboBox(this), 204, 20, 184, 22), beside);
    AddUser = anchors.add(place(new QPushButton("Add", this), 204, 48, 88, 24), beside);
    DeleteUser = anchors.add(place(new QPushButton("Delete", this), 300, 48, 88, 24), beside);

    // The controls inside the box are not anchored; they travel with the box, which only moves.
    auto* card = anchors.add(place(new QGroupBox(this), 204, 84, 184, 186), beside);
    InCollection = place(new QCheckBox("Card is in Collection", card), 10, 10, 166, 22);
    CheckAll = place(new QPushButton("Check All", card), 10, 40, 80, 24);
    UncheckAll = place(new QPushButton("Uncheck All", card), 94, 40, 80, 24);
    labels.add(card, "Quantity for trade", 42, 88);
    // The << and >> buttons flank the plain arrows, either side of the read-only quantity.
    LMultArrow = arrow(card, Qt::LeftArrow, "<<", 6, 108);
    LArrow = arrow(card, Qt::LeftArrow, "", 36, 108);
    QtyTrade = place(new QLineEdit("0", card), 68, 108, 48, 22);
    QtyTrade->setReadOnly(true);
    QtyTrade->setAlignment(Qt::AlignCenter);
    RArrow = arrow(card, Qt::RightArrow, "", 120, 108);
    RMultArrow = arrow(card, Qt::RightArrow, ">>", 150, 108);
    // Below the card's box, in the page's free room.
    CollectedCount = anchors.add(labels.add(this, QString(), 206, 278, 182), beside);
    // Hidden while it has no text.
    CollectedCount->hide();
}

TradesPage::TradesPage(FormLabels& labels, QWidget* parent) : Page(parent)
{
    labels.add(this, "User", 8, 8);
    TradeUsers = place(new QComboBox(this), 44, 4, 150, 22);
    // The list of previous trades takes the extra room; what is below it keeps to the bottom, the
    // cards received and sent as wide as the list.
    labels.add(this, "Previous Trades", 206, 8);
    PreviousBox = anchors.add(place(new QListWidget(this), 204, 24, 184, 90), {.right = 1, .bottom = 1});
    PreviousBox->setSortingEnabled(true);

    // The trade information box is not anchored and keeps its place and size.
    auto* info = place(new QGroupBox("Trade Information", this), 4, 30, 194, 308);
    labels.add(info, "Traded With", 8, 20);
    labels.add(info, "Last Name", 8, 42);
    LastName = place(new QLineEdit(info), 72, 38, 114, 21);
    // The names and e-mail each take at most 70 characters.
    LastName->setMaxLength(70);
    labels.add(info, "First Name", 8, 66);
    FirstName = place(new QLineEdit(info), 72, 62, 114, 21);
    FirstName->setMaxLength(70);
    labels.add(info, "Date", 8, 90);
    // The date starts at today's and picks from a calendar.
    DateBox = place(new QDateEdit(QDate::currentDate(), info), 72, 86, 114, 21);
    DateBox->setCalendarPopup(true);
    labels.add(info, "E-Mail", 8, 114);
    Email = place(new QLineEdit(info), 72, 110, 114, 21);
    Email->setMaxLength(70);
    labels.add(info, "Address", 8, 136);
    AddressBox = place(new QPlainTextEdit(info), 8, 152, 178, 70);
    labels.add(info, "Did the cards arrive in good shape?", 8, 228, 180);
    RadioButton1 = place(new QRadioButton("Yes", info), 20, 246, 60, 20);
    RadioButton2 = place(new QRadioButton("No", info), 100, 246, 60, 20);
    ClearButton = place(new QPushButton("Clear", info), 8, 274, 86, 24);

    // below moves a control down by all the extra height and keeps its size; belowAsWide also
    // stretches its right edge by the extra width.
    constexpr Follow below{.top = 1, .bottom = 1};
    constexpr Follow belowAsWide{.top = 1, .right = 1, .bottom = 1};
    anchors.add(labels.add(this, "Cards Received", 206, 120), below);
    CardsRec = anchors.add(place(new QPlainTextEdit(this), 204, 136, 184, 74), belowAsWide);
    // Without wrapping, each line of cards stays on one row and scrolls sideways.
    CardsRec->setLineWrapMode(QPlainTextEdit::NoWrap);
    anchors.add(labels.add(this, "Cards Sent", 206, 214), below);
    CardsSent = anchors.add(place(new QPlainTextEdit(this), 204, 230, 184, 74), belowAsWide);
    CardsSent->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The three buttons only move down, keeping their widths at the left of the list's column.
    AddButton = anchors.add(place(new QPushButton("Add", this), 204, 312, 58, 26), below);
    ModifyButton = anchors.add(place(new QPushButton("Modify", this), 266, 312, 58, 26), below);
    RemoveButton = anchors.add(place(new QPushButton("Remove", this), 328, 312, 60, 26), below);
}

} // namespace strakon
