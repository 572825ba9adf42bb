/*
 * Builds the banned-card dialogs: the list of banned cards with its include and remove buttons,
 * and a frameless chooser of the card to ban. showLists refills both lists from the state: the
 * banned list from state_.bannedCards and the chooser from state_.bannedChoose, with names
 * converted from CP-1252. Each button handler changes the state through includeBannedCard or
 * removeBannedCard, shows any returned message in the error form, and then calls showLists so that
 * the lists follow the state. When DialogSeam holds an answer, that answer is used and the chooser
 * is not run.
 */
#include "ui/banned_forms.h"

#include "core/deck/banned_list.h"
#include "qt/cp1252.h"
#include "ui/dialog_seam.h"
#include "ui/error_form.h"
#include "ui/hover_text.h"
#include "ui/system_message.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace strakon {
namespace {

// Its list opens under the box and as wide as it: a long card name is cut short rather than
// pushing the list off to the left of the box.
class CardChoice : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QComboBox::showPopup();
        // The base class places the popup first. Only its window is then moved: it keeps its
        // height and its y, and takes the box's left edge in screen coordinates and the box's
        // width.
        QWidget* popup = view()->window();
        popup->setGeometry(mapToGlobal(QPoint(0, 0)).x(), popup->y(), width(), popup->height());
    }
};

} // namespace

AddBannedForm::AddBannedForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle("Add banned Card");
    setFixedSize(300, 150);
    setStyleSheet("QDialog { background: black; border: 2px solid #808080; } QLabel { color: white; }");
    auto* label = new QLabel("Select a card from the drop down list below to add it to the Banned Cards List.", this);
    label->setWordWrap(true);
    // A CardChoice, so its popup opens as wide as the box.
    BannedChoose = new CardChoice(this);
    // It holds every card of the catalogue: its drop-down must not measure each one.
    auto* choices = new QListView(BannedChoose);
    choices->setUniformItemSizes(true);
    BannedChoose->setView(choices);
    auto* ok = new HoverText("OK", Qt::yellow, Qt::green, this);
    auto* cancel = new HoverText("CANCEL", Qt::yellow, Qt::red, this);
    connect(ok, &HoverText::clicked, this, &QDialog::accept);
    connect(cancel, &HoverText::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(60);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(BannedChoose);
    layout->addLayout(buttons);
}

BannedCardsForm::BannedCardsForm(AppState& state, ErrorForm& errors, QWidget* parent)
    : QDialog(parent), state_(state), errors_(errors)
{
    setWindowTitle("Strakon Banned Cards");
    setFixedSize(300, 340);
    BannedCardsList = new QListWidget(this);
    BitBtn1 = new QPushButton("Include a banned card to list", this);
    BitBtn2 = new QPushButton("Remove banned card from list", this);
    Button1 = new QPushButton("Done", this);
    // The chooser is made once, as a child of this form, and is reused by every include.
    addBannedForm = new AddBannedForm(this);
    connect(BitBtn1, &QPushButton::clicked, this, &BannedCardsForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &BannedCardsForm::BitBtn2Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // The current card is the card shown, whether the mouse or the keyboard moved it.
    connect(BannedCardsList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing the list in showLists moves the current row to -1, and no card is named for
        // that row.
        if (row >= 0)
            emit cardChosen(BannedCardsList->item(row)->text());
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BannedCardsList, 1);
    layout->addWidget(BitBtn1);
    layout->addWidget(BitBtn2);
    layout->addWidget(Button1);
}

void BannedCardsForm::showLists()
{
    // Both lists are cleared before they are filled, so repeated calls do not add the same names
    // twice.
    BannedCardsList->clear();
    BannedCardsList->addItems(fromCp1252(state_.bannedCards.names()));
    addBannedForm->BannedChoose->clear();
    addBannedForm->BannedChoose->addItems(fromCp1252(state_.bannedChoose.names()));
}

void BannedCardsForm::BitBtn1Click()
{
    QComboBox* choose = addBannedForm->BannedChoose;
    // Each include starts from the first card. With an empty chooser the index stays at -1, and
    // the check below returns.
    if (choose->count() > 0)
        choose->setCurrentIndex(0);
    int answer = QDialog::Rejected;
    if (!DialogSeam::takeAnswer(answer))
        answer = addBannedForm->exec();
    // A cancelled chooser, or no card in it, leaves the state and the lists as they were.
    if (answer != QDialog::Accepted || choose->currentIndex() < 0)
        return;
    guarded(this, [&] {
        if (auto message = includeBannedCard(state_.folders, state_.bannedCards, toCp1252(choose->currentText()), state_.collation))
            errors_.showMessage(fromCp1252(*message));
    });
    // The lists are refilled even when a message was shown.
    showLists();
}

void BannedCardsForm::BitBtn2Click()
{
    guarded(this, [this] {
        // The row is used as the index of the card to remove. This is sound because showLists
        // fills the list in the order of state_.bannedCards.names().
        if (auto message = removeBannedCard(state_.folders, state_.bannedCards, BannedCardsList->currentRow()))
            errors_.showMessage(fromCp1252(*message));
    });
    showLists();
}

} // namespace strakon
