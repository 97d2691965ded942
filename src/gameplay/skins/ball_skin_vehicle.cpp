/*
 * Keeps the body on a level course at right angles to the skin's forward axis, and copies the
 * skin's rotation to the rider.
 */
#include "gameplay/skins/ball_skin_vehicle.h"

namespace gameplay {

void BallSkinVehicle::LateUpdate() {
    const Vec3 course = glm::cross(object.Forward(), kUp);
    body->SetRotation(LookRotation(course, kUp));
    rider->SetRotation(object.Rotation());
}

}  // namespace gameplay
