#pragma once

#include <optional>

#include "app/options.h"
#include "engine/runtime/frame_loop.h"
#include "engine/storage/files.h"

namespace app {

// The engine set up for this game, with no scene loaded yet. The window and the driver both start from here.
class GameProcess {
public:
    // Throws when the data folder or the settings can't be used, and when another copy has the folder.
    explicit GameProcess(const Options& options);

    std::optional<engine::FolderLock> dataFolderLock;
    engine::FrameLoop loop;
};

}  // namespace app
