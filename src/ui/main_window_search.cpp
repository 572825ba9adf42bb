// The search field of the card list: the list shows the cards of the last fill whose name or text
// holds the typed letters, and beside the field how many of the catalogue's cards it shows.

#include "ui/main_window.h"

#include "core/deck/card_filter.h"
#include "qt/cp1252.h"
#include "ui/drag_list.h"
#include "ui/pages.h"
#include "ui/search_field.h"

#include <QLocale>
#include <QSignalBlocker>
#include <QTabWidget>

namespace strakon {

void MainWindow::connectSearch()
{
    SearchField* field = TabSheet1->SearchBox;
    connect(field, &QLineEdit::textChanged, this, &MainWindow::searchCards);
    connect(field, &SearchField::escaped, this, [this] {
        TabSheet1->openSearch(false);
        TabSheet1->CardListBox->setFocus();
    });
    connect(field, &SearchField::leaving, this, [this] {
        DragList* list = TabSheet1->CardListBox;
        list->setFocus();
        if (!list->currentItem() && list->count() > 0)
            selectCardListRow(list, 0);
    });
    connect(field, &SearchField::leftEmpty, this, [this] { TabSheet1->openSearch(false); });
}

void MainWindow::FindCard1Click()
{
    PageControl1->setCurrentWidget(TabSheet1);
    TabSheet1->openSearch(true);
    TabSheet1->SearchBox->setFocus(Qt::ShortcutFocusReason);
    TabSheet1->SearchBox->selectAll();
}

void MainWindow::showCardList() { listSearchedCards(true); }

void MainWindow::searchCards() { listSearchedCards(false); }

void MainWindow::listSearchedCards(bool afterFill)
{
    DragList* list = TabSheet1->CardListBox;
    const std::vector<std::string>& names = state_.cardList.names();
    const QString typed = TabSheet1->SearchBox->text();
    // Letters the program's text has no place for are in no card.
    const std::optional<std::string> text = cp1252Of(typed);
    const std::vector<std::size_t> found = text ? state_.cardSearch.find(names, *text) : std::vector<std::size_t>();

    std::string keep;
    if (afterFill && state_.cardList.selectedName())
        keep = *state_.cardList.selectedName();
    else if (!afterFill && list->currentItem())
        keep = toCp1252(list->currentItem()->text());
    QStringList shown;
    int keptRow = -1;
    for (const std::size_t i : found) {
        if (!keep.empty() && names[i] == keep)
            keptRow = int(shown.size());
        shown << fromCp1252(names[i]);
    }
    {
        const QSignalBlocker quiet(list); // the card shown changes below, once
        list->clear();
        list->addItems(shown);
        if (!afterFill && keptRow >= 0)
            list->setCurrentRow(keptRow);
    }
    // A fill cut short by an error chooses no card; otherwise the first card found stands in for
    // one the search leaves out.
    const bool choose = afterFill ? state_.cardList.selected >= 0 : keptRow < 0;
    if (afterFill && keptRow >= 0)
        selectCardListRow(list, keptRow);
    else if (choose && !shown.isEmpty())
        selectCardListRow(list, 0);

    const bool narrowed = !typed.isEmpty() || filterNarrows(state_.filter, state_.setFilter);
    const QLocale locale = QLocale::system();
    TabSheet1->showCardCount(narrowed ? QString("%1 of %2 cards")
                                            .arg(locale.toString(qulonglong(found.size())),
                                                 locale.toString(qulonglong(state_.cardSearch.catalogueCards())))
                                      : QString());
}

} // namespace strakon
