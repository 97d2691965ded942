#include "app/game_process.h"

#include "app/components/components.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/storage/files.h"
#include "platform/settings.h"

namespace app {

using namespace engine;

GameProcess::GameProcess(const Options& options) {
    if (options.keepLog) Log::KeepEnabled();
    Application::identifier = "game.skelvane.tarrowen";
    Application::version = GAME_VERSION;
    Application::dataFolder =
        options.dataFolder ? *options.dataFolder : Display::UserDataFolder("skelvane-tarrowen");
    if (const std::error_code error = MakeFolders(Application::dataFolder)) {
        throw std::filesystem::filesystem_error{"The data folder can't be made", Application::dataFolder,
                                                error};
    }
    // Two copies on one folder would each save over what the other won.
    dataFolderLock.emplace(Application::dataFolder);
    platform::Settings::Load(options.settingsFile);
    RegisterGameComponents();
}

}  // namespace app
