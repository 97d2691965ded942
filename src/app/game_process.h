#pragma once

#include "app/options.h"
#include "engine/runtime/frame_loop.h"

namespace app {

// The engine set up for this game, with no scene loaded yet. The window and the driver both start from here.
class GameProcess {
public:
    // Throws when the data folder or the settings can't be used.
    explicit GameProcess(const Options& options);

    engine::FrameLoop loop;
};

}  // namespace app
