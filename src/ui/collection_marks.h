#pragma once

#include "core/collection/user_set_record.h"

#include <QStyledItemDelegate>
#include <vector>

class QListWidget;

namespace strakon {

// The Set Tracking list's marks of the user's collection, at the right end of a card's line: a
// check mark when the card is collected and a badge with the quantity offered for trade. The
// name keeps its place, shortened only when the marks need its room; a line without marks is
// painted as in any list.
class CollectionMarks : public QStyledItemDelegate {
public:
    static constexpr int CollectedRole = Qt::UserRole + 1;
    static constexpr int TradeRole = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Marks the cards of the list from the records of the user's block of the set (its delineator
// first); with no records every mark goes.
void markCollection(QListWidget* list, const std::vector<UserSetRecord>& block);

} // namespace strakon
