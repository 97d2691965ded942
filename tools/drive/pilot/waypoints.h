#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "level_elements/level_file/level_route.h"

namespace drive {

using namespace engine;

// A place on the surface that the pilot means to pass, with what holds for the way that leads to it.
struct Waypoint {
    Vec3 position;
    float width = 0;
    std::optional<float> speed;
    // The way here is through the air, or on this ferry.
    bool isLanding = false;
    Ref<RigidBody> ferry;
    // The ball stops here for that many seconds.
    std::optional<float> wait;
};

// The route's main line in world space, with its hints (docs/levels.md) worked in, or with its short cuts
// taken in its place. A bad hint is an AssetError.
std::vector<Waypoint> ListWaypoints(const level_elements::LevelRoute& route, bool takesShortCuts = false);

}  // namespace drive
