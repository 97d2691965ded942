#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine {

// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int side = 0; side < 6; ++side)
            planes[side] = rows[3] + rows[side / 2] * (side % 2 ? -1.f : 1.f);
    }

    // May also be true for a box just beyond a corner.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes, [&](Vec4 plane) {
            return Dot(plane, box.center) + Dot(glm::abs(plane), box.Extents()) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
