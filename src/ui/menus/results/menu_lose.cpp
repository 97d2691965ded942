/*
 * Gives the losing feedback and shows a native ad that is taken down when the menu is disabled.
 * Refill goes through a rewarded ad, restart goes straight to a new game.
 */
#include "ui/menus/results/menu_lose.h"

#include "framework/audio/sound_manager.h"
#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"

namespace ui {

using gameplay::GameManager;
using services::GameServicesController;

void MenuLose::Describe(Fields<MenuLose>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonRefill", &MenuLose::buttonRefill);
    fields.Add("buttonRestart", &MenuLose::buttonRestart);
}

void MenuLose::Start() {
    buttonRefill->onClick.Add(this, &MenuLose::OnClickRefill);
    buttonRestart->onClick.Add(this, &MenuLose::OnClickRestart);
    SoundManager::Instance()->PlaySound("lose", 0.5f);
    GameServicesController::Instance()->ShowNative();
    // Until the configured delay has passed in real time, refill is the only one of the two
    // buttons on show.
    buttonRestart->object.SetActive(false);
    Timers::AfterRealTime(GameManager::Instance()->GameConfig->DelayShowSkip, this,
                          [this] { buttonRestart->object.SetActive(true); });
    GameServicesController::Instance()->DoVibration(platform::HapticPreset::Failure);
}

void MenuLose::OnDisable() {
    BaseBehaviour::OnDisable();
    // With no controller there is nothing to hide, so a null instance is skipped.
    if (const auto facade = GameServicesController::Instance()) facade->HideNative();
}

void MenuLose::OnClickRefill() {
    // The menu closes inside the callback, so it stays open as long as no reward has come.
    GameServicesController::Instance()->ShowReward(this, [] {
        GameManager::Instance()->RefillBall();
        Hide();
    });
}

void MenuLose::OnClickRestart() {
    GameManager::Instance()->RestartGame();
}

}  // namespace ui
