/*
 * Watches how far objects drop below their starting height. A PushObject that falls too far is
 * hidden and held until a world reset restores its pose, while a DestroyOnFall object is
 * destroyed. A game freeze stores a PushObject's velocities and turns its collision detection off,
 * and the unfreeze gives both back.
 */
#include "level_elements/behaviours/push_object.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/events/global_event_manager.h"
#include "gameplay/game.h"

namespace level_elements {

void PushObject::Describe(Fields<PushObject>& fields) {
    fields.Add("fallDistance", &PushObject::fallDistance);
    fields.Add("dead", &PushObject::dead);
}

void PushObject::Awake() {
    LevelElement::Awake();
    rigidbody = object.Get<RigidBody>();
    GlobalEventManager::GameFreezeEvent.Add(this, &PushObject::OnGameFreeze);
    GlobalEventManager::GameUnfreezeEvent.Add(this, &PushObject::OnGameUnfreeze);
}

void PushObject::OnLevelReady() {
    initialPosition = rigidbody->Position();
    initialRotation = rigidbody->Rotation();
    SetDead(false);
}

void PushObject::OnWorldReset() {
    rigidbody->SetPosition(initialPosition);
    rigidbody->SetRotation(initialRotation);
    // Clears the body's velocities as well, so the prop starts from rest.
    SetDead(false);
    // A restart from the pause menu must not bring back the motion from before it.
    freezedVelocity = freezedAngularVelocity = {};
}

void PushObject::OnGameFreeze() {
    // Collision detection being off marks a frozen prop. A second freeze must stop here, or it
    // would overwrite the stored motion with zeros. Kinematic bodies, dead props among them, are
    // left alone.
    if (rigidbody->IsKinematic() || !rigidbody->detectCollisions) return;
    freezedVelocity = rigidbody->Velocity();
    freezedAngularVelocity = rigidbody->AngularVelocity();
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->detectCollisions = false;
}

void PushObject::OnGameUnfreeze() {
    // With detection on there was no freeze to undo, and the stored velocities may be old.
    if (rigidbody->detectCollisions) return;
    rigidbody->SetVelocity(freezedVelocity);
    rigidbody->SetAngularVelocity(freezedAngularVelocity);
    rigidbody->detectCollisions = true;
}

void PushObject::LateUpdate() {
    // Only the drop counts, not sideways travel. From a height of 10 with a fallDistance of 50,
    // the prop dies below -40.
    if (isActive && !dead && initialPosition.y - object.Position().y > fallDistance) Die();
}

// Used for dying and for revival alike, so both leave the prop without motion. The renderer is
// optional, but a collider is expected on the object.
void PushObject::SetDead(bool isDead) {
    dead = isDead;
    rigidbody->SetVelocity({});
    rigidbody->SetAngularVelocity({});
    rigidbody->SetKinematic(dead);
    if (const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>()) renderer->SetEnabled(!dead);
    object.Get<Collider>()->SetEnabled(!dead);
}

void DestroyOnFall::Describe(Fields<DestroyOnFall>& fields) {
    fields.Add("fallDistance", &DestroyOnFall::fallDistance);
}

void DestroyOnFall::LateUpdate() {
    if (gameplay::Game::IsLevelLoading()) return;
    const float height = object.Position().y;
    // The height is taken in the first frame after loading, so movement during loading does not
    // count as a fall.
    if (!initialHeight) initialHeight = height;
    if (*initialHeight - height > fallDistance) object.Destroy();
}

}  // namespace level_elements
