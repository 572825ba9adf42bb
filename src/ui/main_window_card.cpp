// The card display of the main window: the selected name becomes the current card, the status bar
// tells its sets, rarities, price and quantity for trade, and the simulated card is painted.

#include "ui/main_window.h"

#include "core/display/card_selection.h"
#include "core/display/price_file.h"
#include "qt/appearance.h"
#include "qt/cp1252.h"
#include "ui/card_text.h"
#include "ui/card_view.h"
#include "ui/drag_list.h"
#include "ui/large_card_view.h"
#include "ui/pages.h"
#include "ui/system_message.h"
#include "widgets/lamp.h"
#include "widgets/panel_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace strakon {

// The current item of a card list is the card shown, whether the mouse or the keyboard moved it.
void MainWindow::connectCardLists()
{
    cardLists_ = {TabSheet1->CardListBox,       TabSheet1->DeckList,          TabSheet2->CommandCardList,
                  TabSheet2->MechCardList,      TabSheet2->MissionCardList,   TabSheet2->VehicleCardList,
                  TabSheet2->BattleArmorCardList, TabSheet4->SetList};
    for (QListWidget* list : cardLists_)
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
            if (row >= 0)
                CardListClick(list);
        });
}

void MainWindow::connectLargeCard()
{
    ShowCard1 = new QAction("Show &Card", this);
    ShowCard1->setShortcut(QKeySequence(Qt::Key_F3));
    connect(ShowCard1, &QAction::triggered, this, &MainWindow::showLargeCard);
    addAction(ShowCard1);
    PaintBox1->setToolTip("Double-click, or F3, for a larger card");
    PaintBox1->installEventFilter(this);
    Memo3->viewport()->installEventFilter(this);
}

void MainWindow::showLargeCard()
{
    if (!PaintBox1->hasCard())
        return;
    if (!largeCard_)
        largeCard_ = new LargeCardView(this);
    largeCard_->follow(*PaintBox1, cardText_);
    largeCard_->show();
    largeCard_->raise();
    largeCard_->activateWindow();
}

void MainWindow::CardListClick(QListWidget* list)
{
    // The card lists share one selection.
    for (QListWidget* other : cardLists_)
        if (other != list)
            other->setCurrentRow(-1);
    ListBoxClick(list);
}

void MainWindow::selectCardListRow(QListWidget* list, int row)
{
    if (row >= 0 && list->currentRow() == row)
        CardListClick(list);
    else
        list->setCurrentRow(row); // a change shows the card
}

void MainWindow::showOutsideCard(const std::string& name)
{
    // The card lists no longer name the card shown, so none keeps a current item a control could act on.
    for (QListWidget* list : cardLists_)
        list->setCurrentRow(-1);
    showCardNamed(name);
}

void MainWindow::ListBoxClick(QListWidget* list)
{
    QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    showCardNamed(selectedCardName(toCp1252(item->text()), list == TabSheet1->DeckList));
}

void MainWindow::showCardNamed(const std::string& name)
{
    statusBar_->clearMessage(); // the panels speak of this card
    const CardSelection selection = selectCard(state_.folders, name);
    statusBar_->setPanelText(StatusBar1[0], fromCp1252(selection.setsText));
    statusBar_->setPanelText(StatusBar1[1], fromCp1252(selection.raritiesText));
    if (selection.card)
        currentCard_ = selection.card;
    if (currentCard_ && !paintCurrentCard())
        return; // a picture of the card is missing: nothing more is shown

    if (!state_.users.empty()) {
        if (state_.users.selected < 0)
            state_.users.selected = 0;
        QComboBox* users = TabSheet4->ComboBox1;
        if (users->currentIndex() < 0)
            users->setCurrentIndex(0);
        const std::string setBox = toCp1252(TabSheet4->SetBox->currentText());
        const UserCardState user = userCardState(state_.folders, *state_.users.selectedName(), selection.entry, setBox);
        statusBar_->setPanelText(StatusBar1[3], fromCp1252(user.tradeText), kTradePanelWidth);
        state_.CollectionClickEnabled = false;
        if (user.inCollection)
            TabSheet4->InCollection->setChecked(*user.inCollection);
        state_.CollectionClickEnabled = true;
        if (user.qtyTrade)
            TabSheet4->QtyTrade->setText(QString::number(*user.qtyTrade));
        TabSheet4->Light->setColor(user.lightGreen ? colorFromStored(65280) : colorFromStored(255));
    }

    if (currentCard_) {
        // Without a price file the panel keeps its text, now as wide as that text.
        const auto text = priceText(findPrice(state_.folders, currentCard_->Name), currencyText);
        statusBar_->setPanelText(StatusBar1[2], text ? fromCp1252(*text) : StatusBar1[2]->text());
    }
}

bool MainWindow::paintCurrentCard()
{
    const PaintedCard result = PaintBox1->showCard(state_.folders, *currentCard_);

    cardText_.take(result.memo);
    placeCardText(Memo3, cardText_, PaintBox1->geometry());
    fillCardText(Memo3, cardText_);
    if (largeCard_ && largeCard_->isVisible())
        largeCard_->follow(*PaintBox1, cardText_);

    if (result.missingPicture)
        showSystemMessage(this, QString::fromStdString(cannotOpenFileMessage(*result.missingPicture)));
    return !result.missingPicture;
}

} // namespace strakon
