/*
 * Geometry helpers for boxes, rays and object trees; all but ChangeLayerRecursive return a new
 * value and leave their arguments alone.
 */
#include "framework/utils/utils.h"

namespace framework {

Bounds Utils::Rotate90Bounds(Bounds bounds, Vec3 rotation) {
    // Turning can make a component negative, and a size must not be.
    bounds.size = glm::abs(Euler(rotation) * bounds.size);
    // For each axis of turning, the other two: the centre moves up them when the first is the shorter.
    constexpr std::pair<int, int> kAcross[] = {{1, 2}, {2, 0}, {1, 0}};
    for (int axis = 0; axis < 3; ++axis) {
        if (Normalized(rotation)[axis] == 0) continue;
        const auto [a, b] = kAcross[axis];
        // An odd sum means one side is odd and the other even, so swapping them puts the edges
        // half a unit off. A box of 1 by 2 centred on (0.5, 1) becomes 2 by 1 centred on (1, 1.5),
        // with whole edges again. Rounding removes the small errors of the turn.
        if (RoundToInt(bounds.size[a] + bounds.size[b]) % 2 == 1) {
            const float shift = bounds.size[a] < bounds.size[b] ? 0.5f : -0.5f;
            bounds.center[a] += shift;
            bounds.center[b] += shift;
        }
        // Only the first axis with a turn is handled.
        break;
    }
    return bounds;
}

float Utils::DistanceToRay(Vec3 point, const Ray& ray) {
    // The area of the parallelogram over its base gives the height, so the direction need not have
    // unit length, but must not be zero. Points behind the origin are measured to the extended
    // line.
    return Length(Cross(point - ray.origin, point - ray.origin - ray.direction)) / Length(ray.direction);
}

Vec3 Utils::GetPositionAlign(int axis, BoxAlignment mode, const Bounds& align, const Bounds& alignTo) {
    // With own at 1 and a target from 0 to 10, LeftOut gives -1, LeftIn 1, RightIn 9 and RightOut
    // 11; the other two axes keep their centre.
    const float own = align.Extents()[axis];
    Vec3 position = align.center;
    switch (mode) {
        case BoxAlignment::None: break;
        case BoxAlignment::LeftOut: position[axis] = alignTo.Min()[axis] - own; break;
        case BoxAlignment::LeftIn: position[axis] = alignTo.Min()[axis] + own; break;
        case BoxAlignment::Center: position[axis] = alignTo.center[axis]; break;
        case BoxAlignment::RightIn: position[axis] = alignTo.Max()[axis] - own; break;
        case BoxAlignment::RightOut: position[axis] = alignTo.Max()[axis] + own; break;
    }
    return position;
}

void Utils::ChangeLayerRecursive(Ref<Object> object, int layer) {
    // The walk ends at an object already on the layer, without visiting its children.
    if (!object || object->Layer() == layer) return;
    object->SetLayer(layer);
    for (const Ref<Object>& child : object->Children()) ChangeLayerRecursive(child, layer);
}

}  // namespace framework
