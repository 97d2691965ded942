/*
 * Keeps the play screen in step with the game. Start fills the labels, lights the starting lives
 * and measures the way to the finish; after that, events update lives and coins, and each frame
 * moves the progress bar. A ball's death can bring up the skip button, which trades a rewarded ad
 * for the next checkpoint.
 */
#include "ui/menus/in_game/menu_in_game.h"

#include "framework/events/event_manager.h"
#include "framework/extensions.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/config/game_static.h"
#include "gameplay/game_global_objects.h"
#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "ui/menus/home/menu_home.h"
#include "ui/menus/in_game/menu_pause.h"

namespace ui {

using namespace gameplay;
using services::GameAnalyticsController;
using services::GameServicesController;

void MenuInGame::Describe(Fields<MenuInGame>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonPause", &MenuInGame::buttonPause);
    fields.Add("ballStatusPanel", &MenuInGame::ballStatusPanel);
    fields.Add("labelLevel", &MenuInGame::labelLevel);
    fields.Add("progressToFinish", &MenuInGame::progressToFinish);
    fields.Add("labelCoinConsume", &MenuInGame::labelCoinConsume);
    fields.Add("buttonSkip", &MenuInGame::buttonSkip);
    fields.Add("totalLevelDistance", &MenuInGame::totalLevelDistance);
}

void MenuInGame::OnEnable() {
    EventManager& bus = EventManager::Instance();
    bus.AddListener(EventDelegate{this, &MenuInGame::OnBallDie}, OnObjectDisable);
    bus.AddListener(EventDelegate{this, &MenuInGame::OnLiveChange}, OnObjectDisable);
    bus.AddListener(EventDelegate{this, &MenuInGame::OnBallConsumeCoin}, OnObjectDisable);
}

void MenuInGame::Start() {
    labelLevel->text =
        GameStatic::CurrentMode == CustomMode::Xmas ? "Merry Christmas" : MenuHome::LevelTitle();
    buttonPause->onClick.Add(this, &MenuInGame::OnClickPause);
    buttonSkip->onClick.Add(this, &MenuInGame::OnClickSkip);
    buttonSkip->object.SetActive(false);
    ballBehaviour = BallBehaviour::GetInstance();
    // Needs ballBehaviour from the line above, and becomes the full length that HandleProgressBar
    // divides by.
    totalLevelDistance = DistanceLeft();
    HandleLiveUI();
    SetTextCoinConsume();
    // The seasonal mode lasts for one load.
    GameStatic::CurrentMode = CustomMode::Normal;
}

void MenuInGame::HandleLiveUI() {
    uiLives = GetOnChildren<UILive>(*ballStatusPanel);
    ActiveLiveUI(GameManager::Instance()->GameConfig->startLives);
}

void MenuInGame::ActiveLiveUI(int total) {
    // Lights icons from the front: with five icons and a total of 3, the first three are lit. A
    // total of 0 or less lights none, and one above the icon count lights all.
    for (const Ref<UILive>& icon : uiLives) icon->SetActive(total-- > 0);
}

void MenuInGame::SetTextCoinConsume() {
    labelCoinConsume->text = GroupThousands(GameManager::Instance()->GetCurrentCoinConsume());
}

float MenuInGame::DistanceLeft() const {
    const Ref<Object> finish = GameGlobalObjects::FinishLine;
    return finish ? SquaredLength(finish->Position() - ballBehaviour->object.Position()) : 0;
}

void MenuInGame::HandleProgressBar() {
    // Both distances are squared, so the bar isn't linear: 10 units from the finish at the start
    // and 5 now give 1 - 25 / 100 = 0.75. Moving back beyond the start would go below 0, hence the
    // clamp. A total of 0, as before Start or without a finish, leaves the bar alone and avoids
    // dividing by 0.
    if (totalLevelDistance > 0)
        progressToFinish->fillAmount = Clamp01(1 - DistanceLeft() / totalLevelDistance);
}

void MenuInGame::OnBallDie(const Events::OnBallDie&) {
    if (BrolvexRemoteConfig::Current().IsEnableButtonSkip &&
        GameManager::Instance()->IsHaveCheckpointAvailable())
        buttonSkip->object.SetActive(true);
}

void MenuInGame::OnClickPause() {
    MenuPause::Show();
}

void MenuInGame::OnClickSkip() {
    // Logged at the click, so it counts requests and not finished skips.
    GameAnalyticsController::Instance()->LogEvent("BUTTON_SKIP_CHECKPOINT");
    GameServicesController::Instance()->ShowReward(this, [this] {
        // Stays hidden until another death with a checkpoint available shows it again.
        buttonSkip->object.SetActive(false);
        GameManager::Instance()->DoSkipToNextCheckPoint();
    });
}

}  // namespace ui
