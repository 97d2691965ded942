#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, max - min}; }

    Vec3 Extents() const { return size / 2.f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Bounds& other);
    void Encapsulate(Vec3 point) { Encapsulate({point, {}}); }
    // The smallest axis-aligned box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

// An axis-aligned rectangle, from its bottom left corner to its top right one.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

// A half-line with a direction of unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// The plane through `point` across `normal`.
struct Plane {
    Vec3 normal = kUp;
    Vec3 point;

    // Negative when the plane lies behind the ray's origin; none when the two are parallel.
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

}  // namespace engine
