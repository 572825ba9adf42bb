#pragma once

// The texts a list or a drop-down shows, for comparing in the window tests.

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

namespace strakon::test {

inline QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

inline QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace strakon::test
