#include "app/components/components.h"
#include "services/ads/network/ad_network_manager.h"
#include "services/ads/network/editor_ad_network.h"
#include "services/dev_tools/sample_ad.h"
#include "services/dev_tools/sample_analytics.h"
#include "services/dev_tools/sample_remote_config.h"
#include "services/dev_tools/screen_shot_multi_res.h"
#include "services/dev_tools/shortcut_panel.h"
#include "services/dev_tools/test_panel.h"

namespace app {

// The network-neutral ad layer and the developers' tools, which only developers' scenes carry.
void RegisterServices() {
    using namespace services;
    ComponentClasses::Register<AdNetworkManager, EditorAdNetwork>();
    ComponentClasses::Register<Samplead, SampleAnalytics, SampleRemoteConfig, ScreenShotMultiRes,
                               ShortcutPanel>();
    // The framework has an empty Test of its own.
    ComponentClasses::Register("TestPanel", ComponentClass::Of<Test>());
}

}  // namespace app
