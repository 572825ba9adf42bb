/*
 * Builds the Card Filter dialog as five tab pages of fixed-position controls and keeps them in
 * step with the filter in the shared AppState. showSettings copies the state into the controls
 * with loading_ set. Every control's change signal runs storeSettings, which copies all the
 * controls back at once, so changes reach the state as they happen; OK and Cancel only close the
 * dialog. The set list is stored in state_.setFilter and the rest in state_.filter. Showing the
 * dialog reloads the settings, returns to the Set page and clears the keyword box.
 */
#include "ui/filter_form.h"

#include "qt/cp1252.h"
#include "ui/memo_keys.h"
#include "ui/page_layout.h"
#include "ui/stored_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

namespace strakon {
namespace {

constexpr int kPageWidth = 400;

// A check list showing its items in two columns, top to bottom; it is made tall enough for them.
QListWidget* twoColumnList(QWidget* parent, int x, int y, int w, int h)
{
    auto* list = place(new QListWidget(parent), x, y, w, h);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    // Each grid cell is half the width inside the frame. E.g. a 384-wide list with a 1-pixel frame
    // gets cells 191 wide, so the items fill one column top to bottom and then wrap into the
    // second.
    list->setGridSize(QSize((w - 2 * list->frameWidth()) / 2, 20));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // two columns hold every item
    return list;
}

void fillCheckList(QListWidget* widget, const CheckList& list)
{
    widget->clear();
    // Every name gets a checkable line, ticked as the list has it, in the order given by names().
    const auto& names = list.items().names();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(fromCp1252(name), widget);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(list.isChecked(name) ? Qt::Checked : Qt::Unchecked);
    }
}

void storeCheckList(const QListWidget* widget, CheckList& list)
{
    for (int i = 0; i < widget->count(); ++i) {
        const QListWidgetItem* item = widget->item(i);
        // Each line is written back under its own text, converted back to CP1252.
        list.setChecked(toCp1252(item->text()), item->checkState() == Qt::Checked);
    }
}

// The filter holds the box's text with CR LF line ends, as a multi-line box gives it.
std::string keywordText(const QPlainTextEdit* box) { return toCp1252(crLfText(box)); }

void checkEvery(QListWidget* widget, bool checked)
{
    for (int i = 0; i < widget->count(); ++i)
        widget->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// A radio button of an exclusive pair can only be cleared while it is not exclusive.
void clearRadio(QRadioButton* radio)
{
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

} // namespace

FilterForm::FilterForm(AppState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle("Card Filter");
    // The size is fixed because every control below is placed at fixed coordinates inside the
    // dialog.
    setFixedSize(420, 330);

    PageControl1 = place(new QTabWidget(this), 6, 6, 408, 282);
    SetSheet = buildSetPage();
    TypeSheet = buildTypePage();
    AffiliationSheet = buildAffiliationPage();
    RaritySheet = buildRarityPage();
    CostSheet = buildCostPage();
    PageControl1->addTab(SetSheet, "Set");
    PageControl1->addTab(TypeSheet, "Type");
    PageControl1->addTab(AffiliationSheet, "Affiliation");
    PageControl1->addTab(RaritySheet, "Rarity/Keywords");
    PageControl1->addTab(CostSheet, "Cost");

    BitBtn1 = place(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "OK", this), 246, 296, 80, 26);
    BitBtn1->setDefault(true);
    BitBtn2 = place(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "Cancel", this), 334, 296,
                    80, 26);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    new MemoKeys(this);

    // Loads the filter into the controls once at construction; loading_ stops the signals
    // connected above from storing during the load.
    showSettings();
}

QCheckBox* FilterForm::box(QWidget* parent, const char* text, int x, int y, int w)
{
    auto* check = place(new QCheckBox(text, parent), x, y, w, 20);
    // Every box made here stores the whole filter when toggled, whether by a click or by
    // showSettings; storeSettings returns at once while loading_ is set.
    connect(check, &QCheckBox::toggled, this, &FilterForm::storeSettings);
    return check;
}

QWidget* FilterForm::buildSetPage()
{
    auto* page = new QWidget;
    SetFilter = twoColumnList(page, 8, 8, kPageWidth - 16, 214);
    connect(SetFilter, &QListWidget::itemChanged, this, &FilterForm::storeSettings);
    TradeOnly = box(page, "Show cards you have available for trade only", 8, 228, kPageWidth - 16);
    return page;
}

QWidget* FilterForm::buildTypePage()
{
    auto* page = new QWidget;
    CommandCheck = box(page, "Command", 16, 12, 160);
    ISMechCheck = box(page, "BattleMech", 16, 36, 160);
    MissionCheck = box(page, "Mission", 16, 60, 160);
    VehicleCheck = box(page, "Vehicle", 16, 84, 160);
    BACheck = box(page, "Battle Armor", 16, 108, 160);

    AssetCheckBox = box(page, "Asset providing cards", 200, 10, 190);
    // This uses clicked, not toggled, so only a user's click greys the asset group; showSettings
    // sets the group's state itself.
    connect(AssetCheckBox, &QCheckBox::clicked, this, &FilterForm::AssetCheckBoxClick);
    Assets = place(new QGroupBox("Assets", page), 200, 36, 190, 144);
    const char* names[] = {"Assembly", "Logistics", "Munitions", "Politics", "Tactics"};
    for (int i = 0; i < 5; ++i)
        AssetChecks[std::size_t(i)] = box(Assets, names[i], 12, 22 + i * 23, 160);
    AssemblyCheck = AssetChecks[0];
    LogisticsCheck = AssetChecks[1];
    MunitionsCheck = AssetChecks[2];
    PoliticsCheck = AssetChecks[3];
    TacticsCheck = AssetChecks[4];
    return page;
}

QWidget* FilterForm::buildAffiliationPage()
{
    auto* page = new QWidget;
    AffiliationFilter = twoColumnList(page, 8, 8, kPageWidth - 16, 168);
    connect(AffiliationFilter, &QListWidget::itemChanged, this, &FilterForm::storeSettings);
    CheckAll = place(new QPushButton("Check All", page), 8, 186, 100, 26);
    UncheckAll = place(new QPushButton("Uncheck All", page), 116, 186, 100, 26);
    connect(CheckAll, &QPushButton::clicked, this, &FilterForm::CheckAllClick);
    connect(UncheckAll, &QPushButton::clicked, this, &FilterForm::UncheckAllClick);
    return page;
}

QWidget* FilterForm::buildRarityPage()
{
    auto* page = new QWidget;
    RareCheck = box(page, "Rare", 16, 12, 100);
    UncommonCheck = box(page, "Uncommon", 16, 36, 100);
    CommonCheck = box(page, "Common", 16, 60, 100);
    VitalCheck = box(page, "Vital", 16, 84, 100);

    auto* hint = place(new QLabel("Seperate words by a comma ',' (Ex. C3,ECM,Jump)", page), 130, 6, 262, 34);
    hint->setWordWrap(true);
    KeywordEnterBox = place(new QPlainTextEdit(page), 130, 42, 262, 162);
    // Connected to textChanged, so each keystroke clears And and Or and stores the filter.
    connect(KeywordEnterBox, &QPlainTextEdit::textChanged, this, &FilterForm::KeywordEnterBoxChange);
    AndCheck = place(new QRadioButton("And", page), 132, 212, 70, 22);
    OrCheck = place(new QRadioButton("Or", page), 210, 212, 70, 22);
    // A toggle of either button stores the filter; switching from one to the other toggles both.
    connect(AndCheck, &QRadioButton::toggled, this, &FilterForm::storeSettings);
    connect(OrCheck, &QRadioButton::toggled, this, &FilterForm::storeSettings);
    return page;
}

QWidget* FilterForm::buildCostPage()
{
    auto* page = new QWidget;
    place(new QLabel("Min", page), 150, 8, 60, 18);
    place(new QLabel("Max", page), 250, 8, 60, 18);
    const char* names[] = {"Base", "Assembly", "Logistics", "Munitions", "Politics", "Tactics"};
    for (int i = 0; i < 6; ++i) {
        const int y = 30 + i * 36;
        QCheckBox* check = box(page, names[i], 24, y + 2, 110);
        // The row index is captured so that one handler serves all six rows, with 0 being Base.
        connect(check, &QCheckBox::clicked, this, [this, i] { CostCheckClick(i); });
        auto spin = [&](int x, int value) {
            auto* s = place(new QSpinBox(page), x, y, 70, 24);
            // The range is 0 to 100, so a stored minimum or maximum outside it is clamped when
            // shown.
            s->setRange(0, 100);
            s->setValue(value);
            connect(s, &QSpinBox::valueChanged, this, &FilterForm::storeSettings);
            return s;
        };
        CostChecks[std::size_t(i)] = check;
        CostMin[std::size_t(i)] = spin(150, 0);
        // These defaults of 0 to 20 hold only until showSettings runs at the end of the
        // constructor.
        CostMax[std::size_t(i)] = spin(250, 20);
    }
    BaseCheck = CostChecks[0], AssCostCheck = CostChecks[1], LogCostCheck = CostChecks[2];
    MunCostCheck = CostChecks[3], PolCostCheck = CostChecks[4], TacCostCheck = CostChecks[5];
    BaseMin = CostMin[0], AssMin = CostMin[1], LogMin = CostMin[2], MunMin = CostMin[3], PolMin = CostMin[4];
    TacMin = CostMin[5];
    BaseMax = CostMax[0], AssMax = CostMax[1], LogMax = CostMax[2], MunMax = CostMax[3], PolMax = CostMax[4];
    TacMax = CostMax[5];
    return page;
}

// Reloads the controls without the tab change and the keyword clearing that showing the dialog
// brings.
void FilterForm::showAfterStartup() { showSettings(); }

void FilterForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void FilterForm::FormActivate()
{
    showSettings(); // sets installed since the last time are listed
    PageControl1->setCurrentWidget(SetSheet);
    // Clearing the box runs KeywordEnterBoxChange, which clears And and Or and stores the empty
    // keywords into the filter.
    if (!KeywordEnterBox->toPlainText().isEmpty())
        KeywordEnterBox->clear();
}

// Typed keywords ask for And or Or to be chosen again.
void FilterForm::KeywordEnterBoxChange()
{
    // showSettings fills the keyword box itself, and that fill must not clear the radio buttons it
    // is about to set.
    if (loading_)
        return;
    clearRadio(AndCheck);
    clearRadio(OrCheck);
    storeSettings();
}

void FilterForm::AssetCheckBoxClick() { Assets->setEnabled(AssetCheckBox->isChecked()); }

void FilterForm::CostCheckClick(int kind) { showCostEnabled(kind); }

void FilterForm::CheckAllClick() { checkEvery(AffiliationFilter, true); }

void FilterForm::UncheckAllClick() { checkEvery(AffiliationFilter, false); }

void FilterForm::showCostEnabled(int kind)
{
    // The colours come from the application palette, not the field's, so a field greyed earlier
    // gets the standard base colour back when ticked again.
    const bool on = CostChecks[std::size_t(kind)]->isChecked();
    const QPalette standard = QApplication::palette();
    for (QSpinBox* field : {CostMin[std::size_t(kind)], CostMax[std::size_t(kind)]}) {
        field->setEnabled(on);
        QPalette p = field->palette();
        // Disabled fields take the button colour as their background, e.g. an unticked Politics
        // row shows both its spin boxes greyed.
        p.setColor(QPalette::Base, on ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
        field->setPalette(p);
    }
}

void FilterForm::showSettings()
{
    // This is set for the whole copy-in, because each setter below fires a signal connected to
    // storeSettings, which would otherwise write a half-loaded filter back into the state.
    loading_ = true;
    const CardFilter& f = state_.filter;
    fillCheckList(SetFilter, state_.setFilter);
    TradeOnly->setChecked(f.tradeOnly);

    CommandCheck->setChecked(f.command);
    ISMechCheck->setChecked(f.battleMech);
    MissionCheck->setChecked(f.mission);
    VehicleCheck->setChecked(f.vehicle);
    BACheck->setChecked(f.battleArmor);
    AssetCheckBox->setChecked(f.assetMode);
    Assets->setEnabled(f.assetMode);
    for (std::size_t i = 0; i < AssetChecks.size(); ++i)
        AssetChecks[i]->setChecked(f.assets[i]);

    fillCheckList(AffiliationFilter, f.affiliations);

    RareCheck->setChecked(f.rare);
    UncommonCheck->setChecked(f.uncommon);
    CommonCheck->setChecked(f.common);
    VitalCheck->setChecked(f.vital);
    // The text is replaced only when it differs, so an equal text keeps its cursor and undo
    // history.
    if (KeywordEnterBox->toPlainText() != memoText(f.keywords))
        KeywordEnterBox->setPlainText(memoText(f.keywords));
    // Both buttons are cleared first, so a Neither mode shows neither of them ticked.
    clearRadio(AndCheck);
    clearRadio(OrCheck);
    if (f.keywordMode == KeywordMode::And)
        AndCheck->setChecked(true);
    else if (f.keywordMode == KeywordMode::Or)
        OrCheck->setChecked(true);

    for (std::size_t i = 0; i < CostChecks.size(); ++i) {
        // setChecked sends no clicked signal, so it does not grey the spin boxes; showCostEnabled
        // does that for each row.
        CostChecks[i]->setChecked(f.costs[i].ticked);
        CostMin[i]->setValue(f.costs[i].min);
        CostMax[i]->setValue(f.costs[i].max);
        showCostEnabled(int(i));
    }
    loading_ = false;
}

void FilterForm::storeSettings()
{
    // Returns while showSettings is copying the state into the controls.
    if (loading_)
        return;
    CardFilter& f = state_.filter;
    // Every line's state is written, including lines the user did not touch.
    storeCheckList(SetFilter, state_.setFilter);
    f.tradeOnly = TradeOnly->isChecked();

    f.command = CommandCheck->isChecked();
    f.battleMech = ISMechCheck->isChecked();
    f.mission = MissionCheck->isChecked();
    f.vehicle = VehicleCheck->isChecked();
    f.battleArmor = BACheck->isChecked();
    f.assetMode = AssetCheckBox->isChecked();
    for (std::size_t i = 0; i < AssetChecks.size(); ++i)
        f.assets[i] = AssetChecks[i]->isChecked();

    storeCheckList(AffiliationFilter, f.affiliations);

    f.rare = RareCheck->isChecked();
    f.uncommon = UncommonCheck->isChecked();
    f.common = CommonCheck->isChecked();
    f.vital = VitalCheck->isChecked();
    f.keywords = keywordText(KeywordEnterBox);
    // The mode is Neither when no button is ticked, as after new keywords are typed.
    f.keywordMode = AndCheck->isChecked() ? KeywordMode::And : OrCheck->isChecked() ? KeywordMode::Or
                                                                                    : KeywordMode::Neither;
    for (std::size_t i = 0; i < CostChecks.size(); ++i)
        f.costs[i] = {CostChecks[i]->isChecked(), CostMin[i]->value(), CostMax[i]->value()};
}

} // namespace strakon
