/*
 * Holds the flight state that projectiles share. Launch records position and size and marks the
 * body alive, and Vanish ends the flight.
 */
#include "level_elements/behaviours/launchers/projectile.h"

#include "framework/events/global_event_manager.h"

namespace level_elements {
namespace {

constexpr float kFullSizeShare = 0.75f;

}  // namespace

void Projectile::Awake() {
    renderer = object.Get<Renderer>();
    rigidbody = object.Get<RigidBody>();
    // Vanish is virtual, so a reset also runs a subclass's own cleanup.
    GlobalEventManager::WorldResetEvent.Add(this, [this] { Vanish(); });
}

void Projectile::Launch(Vec3 start) {
    startScale = object.LocalScale();
    startPosition = start;
    rigidbody->SetPosition(start);
    renderer->SetEnabled(true);
    isAlive = true;
}

bool Projectile::ShrinkAt(float shareOfWay) {
    if (shareOfWay <= kFullSizeShare) return false;
    // Scaling from the recorded size keeps repeated calls from compounding; a share of 0.9 gives
    // 0.4 of it.
    object.SetLocalScale(startScale * InverseLerp(1, kFullSizeShare, shareOfWay));
    return true;
}

void Projectile::Vanish() {
    isAlive = false;
    renderer->SetEnabled(false);
    object.Destroy();
}

}  // namespace level_elements
