#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

// The workings behind the physics components. Nothing outside engine/physics includes this folder.
namespace engine::physics {

// Surfaces nearer than this count as touching.
inline constexpr double kTouchGap = 0.02;

inline const btVector3 kZero{0, 0, 0};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion{q.x, q.y, q.z, q.w}.normalized();
}
inline Vec3 FromBullet(const btVector3& v) {
    return Vec3{glm::dvec3{v.x(), v.y(), v.z()}};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat{glm::dquat{q.w(), q.x(), q.y(), q.z()}};
}

inline btTransform Translation(const btVector3& offset) {
    return btTransform{btMatrix3x3::getIdentity(), offset};
}

}  // namespace engine::physics
