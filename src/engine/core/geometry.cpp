/*
 * Tests, merges and transforms boxes, and measures along a ray to a plane.
 */
#include "engine/core/geometry.h"

namespace engine {

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), Extents() + other.Extents()));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute axes keep turned sides from cancelling: size (2, 4, 0) turned 90 degrees about z
    // gives (4, 2, 0).
    const glm::mat3 reach{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
    return {Vec3{matrix * Vec4{center, 1}}, reach * size};
}

std::optional<float> Plane::DistanceAlong(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    return Dot(point - ray.origin, normal) / approach;
}

}  // namespace engine
