#pragma once

#include "core/app/app_state.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace strakon {

// "Card Filter": which cards the card list shows. Every change of a control is copied into the
// state's filter at once, so a cancelled dialog still applies at the next fill.
class FilterForm : public QDialog {
    Q_OBJECT
public:
    FilterForm(AppState& state, QWidget* parent = nullptr);

    // After start-up: the set list holds the installed sets, everything ticked.
    void showAfterStartup();

    // Event handlers
    void FormActivate();
    void KeywordEnterBoxChange();
    void AssetCheckBoxClick();
    void CostCheckClick(int kind);
    void CheckAllClick();
    void UncheckAllClick();

    QTabWidget* PageControl1;
    QWidget *SetSheet, *TypeSheet, *AffiliationSheet, *RaritySheet, *CostSheet;
    // "Set"
    QListWidget* SetFilter;
    QCheckBox* TradeOnly;
    // "Type"
    QCheckBox *CommandCheck, *ISMechCheck, *MissionCheck, *VehicleCheck, *BACheck;
    QCheckBox* AssetCheckBox;
    QGroupBox* Assets;
    std::array<QCheckBox*, 5> AssetChecks{}; // by Asset
    QCheckBox *AssemblyCheck, *LogisticsCheck, *MunitionsCheck, *PoliticsCheck, *TacticsCheck;
    // "Affiliation"
    QListWidget* AffiliationFilter;
    QPushButton *CheckAll, *UncheckAll;
    // "Rarity/Keywords"
    QCheckBox *RareCheck, *UncommonCheck, *CommonCheck, *VitalCheck;
    QPlainTextEdit* KeywordEnterBox;
    QRadioButton *AndCheck, *OrCheck;
    // "Cost", by CostKind
    std::array<QCheckBox*, 6> CostChecks{};
    std::array<QSpinBox*, 6> CostMin{}, CostMax{};
    QCheckBox *BaseCheck, *AssCostCheck, *LogCostCheck, *MunCostCheck, *PolCostCheck, *TacCostCheck;
    QSpinBox *BaseMin, *BaseMax, *AssMin, *AssMax, *LogMin, *LogMax, *MunMin, *MunMax, *PolMin, *PolMax,
        *TacMin, *TacMax;

    QPushButton *BitBtn1, *BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSetPage();
    QWidget* buildTypePage();
    QWidget* buildAffiliationPage();
    QWidget* buildRarityPage();
    QWidget* buildCostPage();
    QCheckBox* box(QWidget* parent, const char* text, int x, int y, int w);
    void showSettings();
    void storeSettings();
    void showCostEnabled(int kind);

    AppState& state_;
    bool loading_ = false;
};

} // namespace strakon
