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
class SearchField;

// A page of the main window; its anchors move and stretch the controls that take the room of a
// larger window.
struct Page : WallpaperPanel {
    using WallpaperPanel::WallpaperPanel;
    // Places the controls for `extra` room beyond the page's least size.
    virtual void layOut(QSize extra) { anchors.apply(extra); }
    Anchors anchors;
};

// The search field has a row of its own above the card list once the page has room for it;
// before that it takes the place of the "Card List" caption, and only while it is open.
struct ConstructionPage : Page {
    ConstructionPage(FormLabels& labels, QWidget* parent);
    void layOut(QSize extra) override;
    // The field is shown and stays so until closed; with a row of its own, or a search in it, it
    // always shows.
    void openSearch(bool open);
    // "N of M cards" beside the field; nothing for an empty text.
    void showCardCount(const QString& text);

    QLabel* CardListLabel;
    SearchField* SearchBox;
    QLabel* CardCount;
    DragList* CardListBox;
    QLabel* DeckNameText;
    DragList* DeckList;
    QPushButton* Button2;

private:
    QSize extra_;
    bool searchOpen_ = false;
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
    QLabel* CollectedCount; // "N of M collected", while a user is chosen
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
