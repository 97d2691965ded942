#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// The outcome of a scene load, once it is done.
struct SceneLoad {
    bool isDone = false;
    std::optional<std::string> error;
};

// The scenes, each a file "scenes/NAME.json" whose "children" become the world's roots.
class Scenes {
public:
    // At the start of the next frame the scene replaces everything that isn't kept across scenes. One that
    // can't be read logs an error and leaves the present scene in place.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name);
    // The same at once, between frames. Throws an AssetError.
    static void Load(const std::string& name);

    static const std::string& ActiveName();
    // In scaled seconds.
    static double TimeSinceLoad();
    static std::vector<std::string> Names();

    // With the old scene's name: its objects are gone, and the new scene's aren't awake yet.
    static inline Event<const std::string&> unloaded;

    // For the frame loop.
    static void RunRequestedLoads();
    static bool IsLoadRequested();
};

}  // namespace engine
