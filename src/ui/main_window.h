#pragma once

#include "core/app/app_state.h"
#include "ui/page_layout.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolButton;

namespace strakon {

class AboutForm;
class AppearanceForm;
class ErrorForm;
class FilterGaugeForm;
class NoUserForm;
class UpdateForm;
class WallpaperPanel;
struct ConstructionPage;
struct InformationPage;
struct SetTrackingPage;
struct StatisticsPage;
struct TradesPage;

// The main window: the tool bar, the simulated card, the five pages and the status bar. It shows
// the program's state and hands every event to the core.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(const Folders& folders, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    bool startupRan() const { return startupRan_; }

    // The start-up sequence; runs once, when the window is first shown.
    void FormShow();
    // Reads the preferences and applies them to the window.
    void ChangeAppearance();
    void Appearance1Click();
    void ReinstallClick(const std::string& setName);

    // The windows made at program start, in their order.
    ErrorForm* errorForm() const { return errorForm_; }
    AppearanceForm* appearanceForm() const { return appearanceForm_; }
    NoUserForm* noUserForm() const { return noUserForm_; }
    AboutForm* aboutForm() const { return aboutForm_; }
    UpdateForm* updateForm() const { return updateForm_; }
    FilterGaugeForm* filterGaugeForm() const { return filterGaugeForm_; }

    // Controls
    QToolButton *NewDeck, *OpenDeck, *SaveDeck, *PrintDeck, *FilterButton;
    QTabWidget* PageControl1;
    ConstructionPage* TabSheet1;
    StatisticsPage* TabSheet2;
    InformationPage* TabSheet3;
    SetTrackingPage* TabSheet4;
    TradesPage* TabSheet5;
    std::array<QLabel*, 4> StatusBar1{};
    QMenu* ReinstallSet1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolBar(QWidget* parent);
    QWidget* buildWorkArea(QWidget* parent);
    QWidget* buildStatusBar(QWidget* parent);
    void buildMenu();
    void connectCardLists();
    void notYetAvailable();

    // Runs a piece of core work; a file error shows its message and ends the work.
    bool guarded(const std::function<void()>& work);
    void applyAppearance();
    void showLists();
    void showCardList();
    void buildInstallSetMenu();

    AppState state_;
    bool startupRan_ = false;
    FormLabels formLabels_;
    std::vector<WallpaperPanel*> wallpapers_;
    std::vector<QListWidget*> cardLists_;

    ErrorForm* errorForm_;
    AboutForm* aboutForm_;
    AppearanceForm* appearanceForm_;
    UpdateForm* updateForm_;
    NoUserForm* noUserForm_;
    FilterGaugeForm* filterGaugeForm_;
};

} // namespace strakon
