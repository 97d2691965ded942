#include "ui/menus/in_game/menu_pause.h"

#include "gameplay/game.h"
#include "gameplay/game_manager.h"
#include "services/ads/game_services_controller.h"

namespace ui {

using namespace gameplay;

void MenuPause::Describe(Fields<MenuPause>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonResume", &MenuPause::buttonResume);
    fields.Add("buttonMainMenu", &MenuPause::buttonMainMenu);
}

void MenuPause::Show() {
    Open();
    // A second pause would forget the state to go back to.
    if (Game::gameState != GameState::Paused) GameManager::Instance()->Game->PauseGame();
}

void MenuPause::Start() {
    buttonResume->onClick.Add(this, &MenuPause::OnClickResume);
    buttonMainMenu->onClick.Add(this, &MenuPause::OnClickMainMenu);
}

void MenuPause::OnClickResume() {
    // A skip that was paid for meanwhile has moved the state on.
    GameManager::Instance()->Game->UnpauseGame(Game::gameState == GameState::Paused);
    Hide();
}

void MenuPause::OnClickMainMenu() {
    if (BrolvexRemoteConfig::Current().is_enable_inter_back_home)
        services::GameServicesController::Instance()->ShowAdInterstitial();
    GameManager::Instance()->Game->UnpauseGame(Game::gameState == GameState::Paused);
    GameManager::Instance()->RestartGame();
}

}  // namespace ui
