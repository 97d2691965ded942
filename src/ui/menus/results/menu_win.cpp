/*
 * Shows the result of a won level and leads on to the next game. Show passes the coins to the
 * bonus bar, whose OnCompleted restarts the game; in story mode a locked pack replaces the bonus
 * with an offer to unlock. Whichever way the player leaves, the game is restarted, after a detour
 * through the shop if that was chosen.
 */
#include "ui/menus/results/menu_win.h"

#include "framework/audio/sound_manager.h"
#include "gameplay/config/game_helper.h"
#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "gameplay/progress/game_save_manager.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "ui/menus/shop/menu_shop.h"

namespace ui {
namespace {

using namespace gameplay;
using services::GameAnalyticsController;
using services::GameServicesController;

bool IsStoryMode() {
    // Whatever isn't casual counts as story, so a new mode would get the story panels too.
    return GameModeManager::Instance().CurrentMode != ModeTypes::Casual;
}

void RestartGame() {
    GameManager::Instance()->RestartGame();
}

// May run twice for one menu, once before Hide and once from OnDisable, and does nothing without a
// controller.
void HideRectangle() {
    if (const auto facade = GameServicesController::Instance()) facade->HideNative();
}

}  // namespace

void MenuWin::Describe(Fields<MenuWin>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("labelLevel", &MenuWin::labelLevel);
    fields.Add("labelBonusCoin", &MenuWin::labelBonusCoin);
    fields.Add("bonusBar", &MenuWin::bonusBar);
    fields.Add("panelCasualBonus", &MenuWin::panelCasualBonus);
    fields.Add("panelUnlockStoryLevel", &MenuWin::panelUnlockStoryLevel);
    fields.Add("buttonUnlockStoryLevel", &MenuWin::buttonUnlockStoryLevel);
    fields.Add("buttonSkipUnlockStoryLevel", &MenuWin::buttonSkipUnlockStoryLevel);
    fields.Handler("OnClickShop", &MenuWin::OnClickShop);
}

void MenuWin::Show(int coin) {
    Open();
    GameManager::Instance()->Game->SetActiveTouch(false);
    Instance()->Init(coin);
}

void MenuWin::Init(int coin) {
    // The bar takes the amount and reports back through OnCompleted; this class credits no coins
    // itself.
    bonusBar->Init(coin);
    labelBonusCoin->text = std::to_string(coin);
    SetActivePanelUnlockStory();
}

// In casual mode both panels stay as they were. In story mode exactly one of them shows: the bonus
// if the level's pack is open, the unlock offer if it is locked.
void MenuWin::SetActivePanelUnlockStory() {
    if (!IsStoryMode()) return;
    const bool isLocked =
        GameModeManager::Instance().IsLevelLockByPack(GameSaveManager::Instance().GetLevelId());
    panelCasualBonus->SetActive(!isLocked);
    panelUnlockStoryLevel->SetActive(isLocked);
}

void MenuWin::Start() {
    bonusBar->OnCompleted.Add(this, &MenuWin::OnCompleted);
    // The seasonal level has no number.
    labelLevel->text =
        GameManager::Instance()->IsSeasonalPlay() ? "Merry Christmas" : GameHelper::GetCurrentLevelLabel();
    SoundManager::Instance()->PlaySound("victory");
    GameServicesController::Instance()->ShowNative();
    // The two handlers below belong to the unlock panel, which this class shows in story mode
    // only.
    if (!IsStoryMode()) return;
    buttonUnlockStoryLevel->onClick.Add(this, &MenuWin::OnClickButtonUnlockStoryLevel);
    buttonSkipUnlockStoryLevel->onClick.Add(this, &MenuWin::OnClickButtonSkipUnlockStoryLevel);
}

void MenuWin::OnDisable() {
    BaseBehaviour::OnDisable();
    HideRectangle();
}

void MenuWin::OnCompleted() {
    RestartGame();
    HideRectangle();
    Hide();
}

void MenuWin::OnClickButtonUnlockStoryLevel() {
    GameAnalyticsController::Instance()->LogEvent("WIN_UNLOCK_STORY_LEVEL");
    GameServicesController::Instance()->ShowReward(this, [] {
        // The stored level id tells which pack comes next. It is unlocked before the restart, so
        // that the new game finds it open.
        GameModeManager::Instance().UnlockNextStoryPack(GameSaveManager::Instance().GetLevelId());
        RestartGame();
    });
}

// Declining unlocks nothing; play goes on in casual mode.
void MenuWin::OnClickButtonSkipUnlockStoryLevel() {
    GameModeManager::Instance().SetMode(ModeTypes::Casual);
    RestartGame();
}

void MenuWin::OnClickShop() {
    // RestartGame is handed over, not called: the shop runs it when the player goes back, so this
    // menu can close at once.
    MenuShop::Show(RestartGame);
    HideRectangle();
    Hide();
}

}  // namespace ui
