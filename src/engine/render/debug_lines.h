#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

// Lines in the world for developers, shown by every camera in the frame in which they are added.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    static void Add(Vec3 from, Vec3 to, Color color);
    static void AddWireBox(const Bounds& box, Color color, const Mat4& localToWorld = Mat4{1});

    static std::span<const Line> OfThisFrame();
};

}  // namespace engine
