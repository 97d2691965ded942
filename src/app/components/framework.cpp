#include "app/components/components.h"
#include "framework/enable_on_development.h"
#include "framework/game_time_keeper.h"
#include "framework/h_log.h"
#include "framework/thread_dispatcher.h"
#include "framework/user_prefs.h"

namespace app {

void RegisterFramework() {
    using namespace framework;
    ComponentClasses::Register<ClearPrefs, EnableOnDevelopment, GameTimeKeeper, SampleLog,
                               ThreadDispatcher>();
}

}  // namespace app
