#include "app/components/components.h"
#include "economy/dev_tools/economy_test_label.h"
#include "economy/dev_tools/economy_timer.h"
#include "economy/economy.h"
#include "services/social/facebook_sdk_init.h"
#include "services/social/share_screenshot.h"

namespace app {

void RegisterArenaEconomy() {
    using namespace economy;
    ComponentClasses::Register<Economy, EconomyTester, EconomyTestLabel, EconomyTimer,
                               services::FacebookSDKInit, services::ShareScreenshot>();
}

}  // namespace app
