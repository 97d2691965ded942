#pragma once

#include "engine/physics/simulation/proxy.h"

namespace engine::physics {

// A place where two colliders touch, or will within the sub-step.
struct Contact {
    Proxy* a;
    Proxy* b;
    // On b's surface, and out of it.
    btVector3 point;
    btVector3 normal;
    // Negative when they overlap.
    double gap;
    bool isOnFace = true;
    // False when they are near enough to count as touching, but need not be held apart.
    bool isPressing = true;
    // The library's record of the contact, if it keeps one from sub-step to sub-step.
    btManifoldPoint* memory = nullptr;
};

}  // namespace engine::physics
