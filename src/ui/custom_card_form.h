#pragma once

#include "core/app/app_state.h"
#include "core/catalogue/custom_cards.h"

#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace strakon {

class CustomCardNotes;

// "Custom Card Module": chooses a custom card file and adds, changes, deletes and browses its cards.
class CustomCardForm : public QDialog {
public:
    explicit CustomCardForm(AppState& state, QWidget* parent = nullptr);

    // The menu's "Create/Edit": the first time a file must be chosen; later the same file is
    // opened again. Then the dialog is shown modally.
    int showEditor();
    // Chooses the file (the first time until one is chosen) and shows its first card.
    bool chooseFile(bool mustChoose);

    void AddCardBtnClick();
    void ModifyCardBtnClick();
    void DeleteCardBtnClick();
    void ClearBtnClick();
    void ChangeFileBtnClick() { chooseFile(false); }
    void GetImageButtonClick();
    void BitBtn1Click();
    void Up1Click() { browse(nextRecord); }
    void Down1Click() { browse(previousRecord); }
    void Up10Click() { browse(tenForward); }
    void Down10Click() { browse(tenBack); }

    CustomCardFields fields() const;
    void showFields(const CustomCardFields& fields);
    int currentCustomRecord() const { return current_; }
    const std::optional<CustomCardFile>& currentFile() const { return file_; }

    // The file dialogs, replaceable by tests: a chosen path, or empty.
    std::function<QString(const QString& proposal)> chooseCardFile;
    std::function<QString()> choosePicture;

    QLineEdit *CardName, *Art, *Cost, *Ass, *Log, *Mun, *Pol, *Tac, *Attack, *Armor, *Structure, *CardInfo, *Author;
    std::array<QLineEdit*, 5> Flavor{};
    QComboBox* MassBox;
    std::array<QComboBox*, 3> Affiliation{};
    QButtonGroup *ResourceType, *ResourceType2, *Speed, *CardType, *ISClan;
    QCheckBox* Unique;
    QPushButton *AddCardBtn, *ModifyCardBtn, *DeleteCardBtn, *ClearBtn, *ChangeFileBtn, *BitBtn1, *DoneBtn;
    QPushButton *Down1, *Up1, *Down10, *Up10, *GetImageButton;
    CustomCardNotes* notes;

private:
    void showRecord(int recordNo);
    void openCurrent(); // shows record 0, or nothing for an empty file
    void browse(int (*step)(int, int));

    AppState& state_;
    std::optional<CustomCardFile> file_;
    int current_ = -1;
    bool firstShow_ = true;
};

} // namespace strakon
