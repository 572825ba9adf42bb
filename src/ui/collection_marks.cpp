/*
 * Shows collection marks in the Set Tracking list through item data roles. markCollection copies
 * each card's collected flag and trade quantity from the user's set records into CollectedRole and
 * TradeRole, matching items by name. The delegate reads those roles back: initStyleOption shortens
 * the name, and paint draws a tick and a quantity badge after the base painting. Both call
 * placesOf, so the room taken from the name is exactly the room in which the marks are drawn.
 */
#include "ui/collection_marks.h"

#include "qt/cp1252.h"

#include <QListWidget>
#include <QPainter>
#include <QPainterPath>

#include <map>

namespace strakon {
namespace {

constexpr int kGap = 4;

struct Marks {
    bool collected = false;
    int trade = 0;
    // A trade quantity of 0 or less counts as no badge.
    bool any() const { return collected || trade > 0; }
};

Marks marksOf(const QModelIndex& index)
{
    return {index.data(CollectionMarks::CollectedRole).toBool(), index.data(CollectionMarks::TradeRole).toInt()};
}

// The places of the marks in a line: the badge at the right end, the check mark left of where
// the badge goes, so that check marks stand in one column.
struct MarkPlaces {
    QRect check, badge;
    int left = 0; // where the marks of this line begin
};

MarkPlaces placesOf(const QRect& line, const QFontMetrics& metrics, const Marks& marks)
{
    const int height = metrics.height();
    // The badge width is measured on "999", so every quantity of up to three digits gets the same
    // badge. The badge place is reserved even when the trade is 0, which keeps the check marks in
    // one column.
    const int badgeWidth = metrics.horizontalAdvance("999") + 6;
    const int top = line.top() + (line.height() - height) / 2;
    MarkPlaces p;
    p.badge = QRect(line.right() - kGap - badgeWidth, top, badgeWidth, height);
    p.check = QRect(p.badge.left() - kGap - height, top, height, height);
    // For example, with a line's right edge at 300, a badge width of 30 and a font height of 16,
    // the badge starts at 266 and the check at 246. The marks then begin at 246 when the card is
    // collected, and at 266 otherwise.
    p.left = marks.collected ? p.check.left() : p.badge.left();
    return p;
}

} // namespace

void CollectionMarks::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const Marks marks = marksOf(index);
    if (!marks.any())
        return;
    // The name gives up what the marks need of its line, and no more.
    const MarkPlaces places = placesOf(option->rect, option->fontMetrics, marks);
    // The name may run up to kGap before the first mark, and is cut with an ellipsis past that.
    option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, places.left - kGap - option->rect.left());
}

void CollectionMarks::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const Marks marks = marksOf(index);
    if (!marks.any())
        return;
    const MarkPlaces places = placesOf(option.rect, option.fontMetrics, marks);
    // On a selected line, the tick and the badge outline take the highlighted-text colour so that
    // they stay visible.
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (marks.collected) {
        // The tick is drawn inset in its square: from the middle of the left side, down to the
        // bottom at 38% of the width, and up to the top-right corner.
        const QRectF c = QRectF(places.check).adjusted(2, 3, -2, -3);
        QPainterPath tick;
        tick.moveTo(c.left(), c.center().y());
        tick.lineTo(c.left() + c.width() * 0.38, c.bottom());
        tick.lineTo(c.right(), c.top());
        const QColor green = selected ? option.palette.color(QPalette::HighlightedText) : QColor(0x1a, 0x8a, 0x1a);
        // The pen grows with the tick's height, but is never thinner than 1.5.
        painter->setPen(QPen(green, std::max(1.5, c.height() / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(tick);
    }
    if (marks.trade > 0) {
        const QRectF badge = QRectF(places.badge).adjusted(0, 1, 0, -1);
        painter->setPen(selected ? QPen(option.palette.color(QPalette::HighlightedText), 1) : Qt::NoPen);
        painter->setBrush(QColor(0x2a, 0x6f, 0xb0));
        // A radius of half the height makes the badge's ends round.
        painter->drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
        painter->setPen(Qt::white);
        painter->setFont(option.font);
        painter->drawText(badge, Qt::AlignCenter, QString::number(marks.trade));
    }
    painter->restore();
}

void markCollection(QListWidget* list, const std::vector<UserSetRecord>& block)
{
    std::map<QString, const UserSetRecord*> byName;
    // The loop starts at 1 because the block's first record is the delineator. If two records
    // share a name, the later one wins.
    for (std::size_t i = 1; i < block.size(); ++i)
        byName[fromCp1252(block[i].Name)] = &block[i];
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const auto found = byName.find(item->text());
        const bool collected = found != byName.end() && found->second->Collected;
        // A negative TradeQty is shown as 0, which means no badge and no trade in the tooltip.
        const int trade = found != byName.end() ? std::max(0, int(found->second->TradeQty)) : 0;
        QStringList told;
        if (collected)
            told << "In the collection";
        if (trade > 0)
            told << QString("%1 for trade").arg(trade);
        // Unchanged items are left alone: the list repaints only what changed.
        if (item->data(CollectionMarks::CollectedRole).toBool() != collected)
            item->setData(CollectionMarks::CollectedRole, collected);
        if (item->data(CollectionMarks::TradeRole).toInt() != trade)
            item->setData(CollectionMarks::TradeRole, trade);
        // With neither mark the tooltip is set to empty.
        if (item->toolTip() != told.join("; "))
            item->setToolTip(told.join("; "));
    }
}

} // namespace strakon
