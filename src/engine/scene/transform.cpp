/*
 * Stores a pose relative to the parent and works out the world matrix and rotation when they are
 * asked for. Setters come down to SetLocalPose, which marks the cached world pose as stale, and
 * LocalToWorld rebuilds it through the chain of parents. World-space setters first turn their
 * value into the parent's terms.
 */
#include "engine/scene/transform.h"

#include <utility>

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

// How far `matrix` stretches each axis of `rotation` along itself.
Vec3 StretchAlong(Quat rotation, const glm::mat3& matrix) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Dot(axes[0], matrix[0]), Dot(axes[1], matrix[1]), Dot(axes[2], matrix[2])};
}

}  // namespace

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // An unchanged pose keeps the caches of this transform and its descendants.
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    // Renormalising a rotation that is already of unit length would change its last bits.
    localRotation = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    localScale = scale;
    InvalidatePose();
}

Quat Transform::Rotation() const {
    LocalToWorld();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    return ParentTransform() ? StretchAlong(Rotation(), LocalToWorld()) : localScale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentTransform();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorldScale(Vec3 scale) {
    if (const Transform* parent = ParentTransform()) {
        // The object's matrix as if its own scale were 1, which leaves the stretch that comes from
        // its parents. A wanted scale of 6 under a stretch of 2 gives a local scale of 3.
        const glm::mat3 unscaled = glm::mat3{parent->LocalToWorld()} * glm::mat3_cast(localRotation);
        scale = DivideOrZero(scale, StretchAlong(Rotation(), unscaled));
    }
    SetLocalScale(scale);
}

const Mat4& Transform::LocalToWorld() const {
    if (!std::exchange(isStale, false)) return localToWorld;
    localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Transform* parent = ParentTransform()) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The parent's rotation can be read directly because the LocalToWorld call above has just
        // refreshed it.
        worldRotation = parent->worldRotation * localRotation;
    }
    return localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // The outermost ancestor is undone first. Going step by step needs no inverse matrix, which
    // wouldn't exist for a scale of 0. Unrotated, point 10 with position 4 and scale 2 gives 3.
    if (const Transform* parent = ParentTransform()) point = parent->InverseTransformPoint(point);
    return DivideOrZero(Inverse(localRotation) * (point - localPosition), localScale);
}

void Transform::InvalidatePose() {
    // A stale pose has stale descendants, so they need no second notice. LocalToWorld keeps this
    // true by refreshing the parent along with the child.
    if (!std::exchange(isStale, true)) OnPoseInvalidated();
}

}  // namespace engine
