#pragma once

// The five pages of the main window. Controls carry the names the program's handlers use.

#include "ui/page_layout.h"
#include "widgets/wallpaper_panel.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace strakon {

class DragList;
class Lamp;

// A page of the main window; its anchors move and stretch the controls that take the room of a
// larger window.
struct Page : WallpaperPanel {
    using WallpaperPanel::WallpaperPanel;
    Anchors anchors;
};

struct ConstructionPage : Page {
    ConstructionPage(FormLabels& labels, QWidget* parent);
    DragList* CardListBox;
    QLabel* DeckNameText;
    DragList* DeckList;
    QPushButton* Button2;
};

struct StatisticsPage : Page {
    StatisticsPage(FormLabels& labels, QWidget* parent);
    QLineEdit *CommandQty, *ResourceQty, *AssemblyQty, *LogisticsQty, *MunitionsQty, *PoliticsQty, *TacticsQty;
    QLineEdit *MechQty, *FastQty, *MediumQty, *SlowQty, *MissionQty, *VehicleQty, *VFastQty, *VMediumQty, *VSlowQty;
    QLineEdit *BAQty, *TotalQty, *UniqueQty;
    std::array<QLineEdit*, 19> counterBoxes; // in counter order
    QListWidget *CommandCardList, *MechCardList, *MissionCardList, *VehicleCardList, *BattleArmorCardList;
};

struct InformationPage : Page {
    InformationPage(FormLabels& labels, QWidget* parent);
    QLineEdit* DeckName;
    QLineEdit* DeckAuthor;
    QComboBox* AffiliationBox;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
};

struct SetTrackingPage : Page {
    SetTrackingPage(FormLabels& labels, QWidget* parent);
    QComboBox* SetBox;
    Lamp* Light;
    QListWidget* SetList;
    QComboBox* ComboBox1;
    QPushButton *AddUser, *DeleteUser;
    QCheckBox* InCollection;
    QPushButton *CheckAll, *UncheckAll;
    QLineEdit* QtyTrade;
    QToolButton *LMultArrow, *LArrow, *RArrow, *RMultArrow;
};

struct TradesPage : Page {
    TradesPage(FormLabels& labels, QWidget* parent);
    QComboBox* TradeUsers;
    QLineEdit *LastName, *FirstName, *Email;
    QDateEdit* DateBox;
    QPlainTextEdit *AddressBox, *CardsRec, *CardsSent;
    QRadioButton *RadioButton1, *RadioButton2;
    QListWidget* PreviousBox;
    QPushButton *ClearButton, *AddButton, *ModifyButton, *RemoveButton;
};

} // namespace strakon
