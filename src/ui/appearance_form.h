#pragma once

#include "core/app/app_state.h"
#include "core/app/preferences_editor.h"

#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace strakon {

class ErrorForm;

class WallpaperPanel;

// "Preferences": edits the preferences in memory at once; "Save" writes both files.
class AppearanceForm : public QDialog {
public:
    AppearanceForm(AppState& state, ErrorForm& errors, QWidget* parent = nullptr);

    // Puts the option values of the preferences into the "Options" page.
    void showOptions();
    // Re-orders the open deck after a save when the deck order was changed.
    std::function<void()> regroupDeck;

    // The common dialogs, replaceable by tests.
    std::function<std::optional<QColor>(const QColor&)> chooseColor;
    std::function<std::optional<QFont>(const QFont&)> chooseFont;
    std::function<QString(const QString& filter)> chooseFile;

    // Event handlers
    void FormActivate();
    void TextSelectClick(TextKind kind);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void FilesChange();
    void DCIRulesClick();
    void SaveButtonClick();
    void CancelButtonClick();
    // Cancel, Escape and the close box alike drop a pending card list refill.
    void reject() override;

    QTabWidget* PageControl2;
    QWidget *Appearance, *HTML, *Misc;
    // Appearance
    QButtonGroup* TextSelect;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QLabel* BackgroundColorLabel;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QListWidget* Files;
    WallpaperPanel* Background;
    QLabel* Label1;
    QListWidget* ListBox1;
    // HTML
    QLabel *TextColorBox, *BGColorBox, *LinkColorBox, *FLinkColorBox;
    QCheckBox *HeaderCheck, *FooterCheck, *BGImageCheck;
    QPushButton *HeaderFind, *FooterFind, *BGImageFind, *Bar;
    QLineEdit *HeaderFile, *FooterFile, *BGImageFile, *BarFile;
    // Options
    QRadioButton *AlphOrder, *TypeOrder, *DeckAlph, *DeckType, *DeckManual;
    QCheckBox* DCIRules;
    QWidget* DCIRulesBox;
    QSpinBox *MaxDeck, *DupMax, *VehicleMax;
    QCheckBox *AllowUnique, *AllowBanned;
    QPushButton *SaveButton, *CancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildAppearancePage();
    QWidget* buildHtmlPage();
    QWidget* buildOptionsPage();
    void showHtmlStyle();
    void showColor(QLabel* box, std::uint32_t color);
    void showPreviewFont();
    TextKind selectedKind() const;

    AppState& state_;
    ErrorForm& errors_;
    std::uint32_t textColor_ = 0, bgColor_ = 0, linkColor_ = 0, flinkColor_ = 0;
};

} // namespace strakon
