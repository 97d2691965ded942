#include "app/components/components.h"
#include "gameplay/progress/level_spawner.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/remote_config/cloud_remote_config_provider.h"

namespace app {

void RegisterMainServices() {
    using namespace gameplay;
    using namespace services;
    ComponentClasses::Register<LevelContainer, LevelSpawner>();
    ComponentClasses::Register<CloudRemoteConfigProvider, GameRemoteConfigManager>();
    ComponentClasses::Register<FirebaseAnalytics, GameAnalyticsController>();
}

}  // namespace app
