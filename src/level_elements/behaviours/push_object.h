#pragma once

#include "engine/physics/rigid_body.h"
#include "level_elements/behaviours/level_element.h"

namespace level_elements {

// A loose prop. It keeps its motion across a pause, retires after a long fall, and is back after a reset.
class PushObject : public LevelElement {
public:
    static void Describe(Fields<PushObject>& fields);

    float fallDistance = 50;

    // Hides the prop and holds it still until the next world reset.
    void Die() { SetDead(true); }

private:
    void Awake() override;
    void LateUpdate() override;
    void OnLevelReady() override;
    void OnWorldReset() override;
    void OnGameFreeze();
    void OnGameUnfreeze();

    void SetDead(bool isDead);

    Vec3 initialPosition;
    Quat initialRotation;
    bool dead = false;
    Ref<RigidBody> rigidbody;
    Vec3 freezedVelocity;
    Vec3 freezedAngularVelocity;
};

// Removes its object once that has fallen far.
class DestroyOnFall : public Component {
public:
    static void Describe(Fields<DestroyOnFall>& fields);

    float fallDistance = 50;

private:
    void LateUpdate() override;

    std::optional<float> initialHeight;
};

}  // namespace level_elements
