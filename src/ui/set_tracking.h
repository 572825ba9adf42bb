#pragma once

#include "core/app/app_state.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>

namespace strakon {

class AddUserForm;
class ConfirmationForm;
class MainWindow;
struct SetTrackingPage;

// The "Set Tracking" page: the set shown, its cards, the users and each card's collection state.
class SetTracking : public QObject {
    Q_OBJECT
public:
    SetTracking(MainWindow& window, AppState& state, SetTrackingPage& page, QObject* parent);

    // After start-up: the first set is shown (SetBoxChange).
    void showAfterStartup();

    void SetBoxChange();
    void AddUserClick();
    void ComboBox1Change();
    void DeleteUserClick();
    void InCollectionClick();
    void CheckAllClick();
    void UncheckAllClick();
    void RArrowClick() { changeTradeQty(1); }
    void LArrowClick() { changeTradeQty(-1); }
    void RMultArrowClick() { changeTradeQty(5); }
    void LMultArrowClick() { changeTradeQty(-5); }

    AddUserForm* addUserForm() const { return addUserForm_; }
    ConfirmationForm* confirmationForm() const { return confirmationForm_; }

private:
    // Runs core work under the window's guard; a refusal goes to the error window.
    void perform(const std::function<std::optional<std::string>()>& work);
    // The no-user prompt: false when a user is chosen, so the caller may go on.
    bool askForUserWhenNone();
    std::string selectedCard() const;
    void showUsers();
    void setAllCollected(bool collected);
    void changeTradeQty(int change);
    void setLight(bool green);
    // The user's collection of the set shown: the marks of the set's cards and how many are collected.
    void showCollection();

    MainWindow& window_;
    AppState& state_;
    SetTrackingPage& page_;
    AddUserForm* addUserForm_;
    ConfirmationForm* confirmationForm_;
};

} // namespace strakon
