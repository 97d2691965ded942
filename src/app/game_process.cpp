#include "app/game_process.h"

#include "app/components/components.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "platform/settings.h"

namespace app {

using namespace engine;

GameProcess::GameProcess(const Options& options) {
    if (options.keepLog) Log::KeepEnabled();
    Application::identifier = "game.skelvane.tarrowen";
    Application::version = GAME_VERSION;
    Application::dataFolder =
        options.dataFolder ? *options.dataFolder : Display::UserDataFolder("skelvane-tarrowen");
    std::filesystem::create_directories(Application::dataFolder);
    platform::Settings::Load(options.settingsFile);
    RegisterGameComponents();
}

}  // namespace app
