#pragma once

#include "drive/pilot/pilot.h"
#include "engine/scene/template.h"

namespace drive {

// The scene without menus that shows a level as its own game does.
std::string TrackSceneFor(const std::filesystem::path& levelFile);
// For "Level.07" and its like, the time that earns five points.
std::optional<float> FivePointTime(const std::filesystem::path& levelFile);

// Puts the ball back at each checkpoint of the present level in turn, zones last, and leaves it there. Gives
// the numbers, from 1, of those where it doesn't stay.
std::vector<int> FindUnsafeCheckpoints(Driver& driver);

}  // namespace drive
