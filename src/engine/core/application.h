#pragma once

#include <filesystem>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

// The surface that the game is drawn on, in pixels from its bottom left corner.
class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return {width, height}; }
    static float Aspect() { return static_cast<float>(width) / height; }
    // The window stands in for a phone's screen, so its shorter side always counts as 2.7 inches.
    static float Dpi() { return std::min(width, height) / 2.7f; }

    static void Resize(int newWidth, int newHeight) {
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }

private:
    static inline int width = 540;
    static inline int height = 960;
};

// The running program, as the game sees it.
class Application {
public:
    // Ends the program cleanly after this frame.
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }

    // Where saved data, recordings and captures go. Set at start-up.
    static inline std::filesystem::path dataFolder;
    static inline std::string identifier;
    static inline std::string version;

    // Frames a second; 0 for no limit.
    static inline int targetFrameRate = 60;
    // Refreshes of the display per frame; 0 leaves the pace to the target frame rate.
    static inline int verticalSyncCount = 1;

    // True on going to the background, false on returning. Components get OnApplicationPause first.
    static inline Event<bool> pauseChanged;
    // Asks the system to open an address. Nobody listens when there is no window.
    static inline Event<const std::string&> openLink;

private:
    static inline bool quitRequested = false;
};

}  // namespace engine
