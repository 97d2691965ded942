#include "services/ads/game_starter.h"

#include "gameplay/config/brolvex_remote_config.h"
#include "services/ads/game_services_controller.h"

namespace services {
namespace {

// In which the services start and the remote configuration arrives.
constexpr float kLoadDelay = 2;  // seconds

// Runs when the start scene, and the starter with it, is gone.
void ShowSplashAd() {
    if (gameplay::BrolvexRemoteConfig::Current().disable_splash_ad) return;
    GameServicesController::Instance()->ShowAdInterstitial();
}

}  // namespace

void GameStarter::Start() {
    SceneLoader::Instance()->SetDelay(kLoadDelay);
    SceneLoader::Instance()->LoadScene(scene, duration, ShowSplashAd);
}

}  // namespace services
