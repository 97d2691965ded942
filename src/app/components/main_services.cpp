#include "app/components/components.h"
#include "gameplay/progress/level_spawner.h"
#include "platform/local/ads/house_ads.h"
#include "services/ads/admob_open_ads.h"
#include "services/ads/auto_show_ads.h"
#include "services/ads/game_services_controller.h"
#include "services/ads/max_mediation_controller.h"
#include "services/ads/mediation_manager.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/remote_config/cloud_remote_config_provider.h"

namespace app {

void RegisterMainServices() {
    using namespace gameplay;
    using namespace services;
    ComponentClasses::Register<LevelContainer, LevelSpawner>();
    ComponentClasses::Register<CloudRemoteConfigProvider, GameRemoteConfigManager>();
    ComponentClasses::Register<FirebaseAnalytics, GameAnalyticsController>();
    ComponentClasses::Register<AdmobOpenAds, AutoShowAds, GameServicesController, MaxMediationController,
                               MediationManager>();
    ComponentClasses::Register<platform::HouseCard, platform::HouseTip>();
}

}  // namespace app
