#include "app/components/components.h"
#include "gameplay/progress/level_convert_data.h"
#include "gameplay/progress/level_spawner.h"
#include "gameplay/progress/xmas_level_controller.h"
#include "platform/local/ads/house_ads.h"
#include "services/ads/admob_open_ads.h"
#include "services/ads/auto_show_ads.h"
#include "services/ads/game_services_controller.h"
#include "services/ads/game_starter.h"
#include "services/ads/max_mediation_controller.h"
#include "services/ads/mediation_manager.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/remote_config/cloud_remote_config_provider.h"
#include "services/social/android_in_app_review_controller.h"
#include "services/social/popup_rate.h"

namespace app {

void RegisterMainServices() {
    using namespace gameplay;
    using namespace services;
    ComponentClasses::Register<LevelContainer, LevelConvertPellmarch, LevelConvertSplitter, LevelSpawner,
                               XmasLevelController>();
    ComponentClasses::Register<CloudRemoteConfigProvider, GameRemoteConfigManager>();
    ComponentClasses::Register<FirebaseAnalytics, GameAnalyticsController>();
    ComponentClasses::Register<AdmobOpenAds, AutoShowAds, GameServicesController, GameStarter,
                               MaxMediationController, MediationManager>();
    ComponentClasses::Register<AndroidInAppReviewController, MenuRate, PopupRate>();
    ComponentClasses::Register<platform::HouseCard, platform::HouseTip>();
}

}  // namespace app
