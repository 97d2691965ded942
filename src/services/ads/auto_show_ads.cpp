#include "services/ads/auto_show_ads.h"

#include "engine/input/input.h"
#include "gameplay/config/brolvex_remote_config.h"
#include "services/ads/game_services_controller.h"

namespace services {

using gameplay::BrolvexRemoteConfig;

void AutoShowAds::Update() {
    if (!Input::Mouse().began) return;
    StopAllRoutines();
    DoAutoShowAds();
}

void AutoShowAds::DoAutoShowAds() {
    if (BrolvexRemoteConfig::Current().is_enable_auto_show_ad) StartRoutine(IEShowAd());
}

Routine AutoShowAds::IEShowAd() {
    const double wait = BrolvexRemoteConfig::Current().wait_time_interstitial_auto_show;
    co_await RealSeconds{wait};
    GameServicesController::Instance()->ShowAdInterstitial();
    // A card holds the game, so its time on the screen doesn't count towards the next wait.
    co_await NextFrame{};
    DoAutoShowAds();
}

}  // namespace services
