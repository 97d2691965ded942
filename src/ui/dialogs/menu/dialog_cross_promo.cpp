/*
 * Decides when the cross promotion is due, counts its showings and opens the store. The state
 * lives in saved preferences: OnOpen writes the time and one of two counters, and WillShow reads
 * them later. TakeAction sets the flag that switches from the first counter to the second.
 */
#include "ui/dialogs/menu/dialog_cross_promo.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "framework/user_prefs.h"
#include "platform/services.h"
#include "services/analytics/custom_analytics.h"
#include "services/remote_config/remote_variables.h"
#include "ui/dialogs/user_interface.h"

namespace ui {

namespace {

constexpr int kDailyShowings = 4;
constexpr float kButtonPadding = 130;

}  // namespace

void DialogCrossPromo::Describe(Fields<DialogCrossPromo>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("buttonGo", &DialogCrossPromo::buttonGo);
    fields.Add("buttonGoLabel", &DialogCrossPromo::buttonGoLabel);
    fields.Add("buttonGoRT", &DialogCrossPromo::buttonGoRT);
    fields.Handler("OnButtonGo", &DialogCrossPromo::OnButtonGo);
}

bool DialogCrossPromo::WillShow() {
    if (WasActionTaken() && GetShownCountAfterAction() > 0) return false;
    const bool isDaily = !WasActionTaken() && GetShownCountBeforeAction() < kDailyShowings;
    // After showings one to three the wait is a day. After the fourth the count is 4, so the fifth
    // comes three days later. Once Go was pressed, one more showing follows after three days, then
    // none.
    return Calendar::UtcNow() > GetLastShown() + std::chrono::days{isDaily ? 1 : 3};
}

void DialogCrossPromo::TakeAction() {
    UserPrefs::setBool(ppKeyActionTaken, true);
    // Saved before the link opens, because the player leaves the game at that point.
    economy::Economy::Save();
    platform::Services::Links().Open(services::RemoteVariables::crossPromoURL_android());
}

int DialogCrossPromo::GetShownCountBeforeAction() {
    return UserPrefs::getInt(ppKeyShownCountBeforeAction, 0);
}

int DialogCrossPromo::GetShownCountAfterAction() {
    return UserPrefs::getInt(ppKeyShownCountAfterAction, 0);
}

DateTime DialogCrossPromo::GetLastShown() {
    // Without a stored date the last showing counts as a year ago, which is past either wait.
    return UserPrefs::getDate(ppKeyLastShown, Calendar::UtcNow() - std::chrono::years{1});
}

bool DialogCrossPromo::WasActionTaken() {
    return UserPrefs::getBool(ppKeyActionTaken, false);
}

void DialogCrossPromo::LabelButton(LayoutRect& button, Text& label) {
    label.text = services::RemoteVariables::crossPromoButtonLabel();
    // The width is measured from the new text, so the label must be set first. A text 200 wide
    // gives a button of 330.
    button.SetSize({label.PreferredWidth() + kButtonPadding, button.Size().y});
}

void DialogCrossPromo::OnOpen() {
    buttonGo->interactable = true;
    if (!buttonGoRT) buttonGoRT = buttonGo->GetLayoutRect();
    LabelButton(*buttonGoRT, *buttonGoLabel);

    UserPrefs::setDate(ppKeyLastShown, Calendar::UtcNow());
    // Chosen as the window opens, so a showing in which Go is pressed still counts as one before
    // the action and leaves the later counter at 0.
    const char* countKey = WasActionTaken() ? ppKeyShownCountAfterAction : ppKeyShownCountBeforeAction;
    UserPrefs::setInt(countKey, UserPrefs::getInt(countKey, 0) + 1);
    services::CustomAnalytics::LogUIEvent("Cross Promotion", "Window View");
}

void DialogCrossPromo::OnButtonGo() {
    services::CustomAnalytics::LogUIEvent("Cross Promotion", "Window Click");
    UserInterface::GetInstance()->CloseModalDialog(true);
    TakeAction();
}

}  // namespace ui
