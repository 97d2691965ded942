/*
 * Sets up the home screen and leads from it to the play, the shop or the seasonal mode. Start
 * fills the title and decides whether the seasonal button and its ad icon show; the click handlers
 * do the rest.
 */
#include "ui/menus/home/menu_home.h"

#include "gameplay/config/game_static.h"
#include "gameplay/game_manager.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/progress/game_save_manager.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "ui/menus/shop/menu_shop.h"

namespace ui {

using namespace gameplay;
using services::GameAnalyticsController;
using services::GameServicesController;

void MenuHome::Describe(Fields<MenuHome>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonShop", &MenuHome::buttonShop);
    fields.Add("labelLevel", &MenuHome::labelLevel);
    fields.Add("toucherPlayGame", &MenuHome::toucherPlayGame);
    fields.Add("buttonXmasMode", &MenuHome::buttonXmasMode);
    fields.Handler("OnTouchPlay", &MenuHome::OnTouchPlay);
}

std::string MenuHome::LevelTitle() {
    const Ref<LevelController> level = LevelController::Instance();
    if (level && level->IsBonusMode) return "奖励关卡";
    // Widened before adding 1, so that even the largest int can't overflow.
    return fmt::format("关卡 {}", std::int64_t{GameSaveManager::Instance().GetLevelId()} + 1);
}

void MenuHome::Start() {
    labelLevel->text = LevelTitle();
    buttonShop->onClick.Add(this, &MenuHome::OnClickShop);
    buttonXmasMode->onClick.Add(this, &MenuHome::OnClickXmasMode);
    buttonXmasMode->object.SetActive(BrolvexRemoteConfig::Current().is_enable_xmas &&
                                     GameStatic::CurrentMode != CustomMode::Xmas);
    // Matches OnClickXmasMode, which asks for an ad just as long as the mode is locked.
    buttonXmasMode->object.FindChild("IconAd")->SetActive(!GameSaveManager::Instance().IsUnlockedXmasMode());
}

void MenuHome::OnTouchPlay() {
    GameManager::Instance()->StartGame();
    Hide();
}

void MenuHome::OnClickShop() {
    GameAnalyticsController::Instance()->LogEvent("CLICK_SHOP");
    // Hands over this screen's own Show, so the shop has a way back here after the Hide below.
    MenuShop::Show(MenuHome::Show);
    Hide();
}

void MenuHome::OnClickXmasMode() {
    // Checked again because the config may have changed since Start decided on the button.
    if (!BrolvexRemoteConfig::Current().is_enable_xmas) return;
    const auto enter = [] { GameManager::Instance()->ChangeToXmasMode(); };
    if (GameSaveManager::Instance().IsUnlockedXmasMode()) return enter();
    GameServicesController::Instance()->ShowReward(this, enter);
}

}  // namespace ui
