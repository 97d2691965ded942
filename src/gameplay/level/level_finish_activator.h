#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace gameplay {

// A button in the floor that must be rolled over before the finish opens.
class LevelFinishActivator : public Component, public ContactListener {
public:
    // Carries the level's root.
    using LevelFinishActivatorEventHandler = Event<Ref<Object>>;

    static inline LevelFinishActivatorEventHandler LevelFinishActivatorOnEvent;

    static void LevelFinishActivatorOn(Ref<Object> root) { LevelFinishActivatorOnEvent(root); }
    static void Describe(Fields<LevelFinishActivator>& fields);

    bool IsActivated() const { return isActivated; }
    // Makes the button ready to be pressed.
    void Activate() { isActive = true; }
    void SetActivated() { SetPressed(true); }
    void SetDeactivated() { SetPressed(false); }
    void ActivateInstant();
    void DeactivateInstant();

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    void OnLevelReady();
    void OnWorldReset();
    void SetPressed(bool pressed);
    void SetCapMaterial(const Asset<Material>& material);

    LayerMask interactionLayer;
    // The cap, which sinks to a local height of 0.
    Ref<Object> buttonBody;
    Asset<Material> materialActivated, materialDeactivated;
    bool isActivated = false;
    Vec3 activatedScale{1.4f, 1.4f, 0.75f};
    bool isActive = false;
    Ref<Collider> collider;
    Vec3 initialMovingPartScale;
    Vec3 initialMovingPartPosition;
    Tween press;
};

// A flap that tilts when it is activated, and changes its look once it has come to rest.
class LevelFinishActivatorPart : public Component {
public:
    static void Describe(Fields<LevelFinishActivatorPart>& fields);

    void ActivatePart() { TurnTo(true); }
    void DeactivatePart() { TurnTo(false); }
    void ActivatePartDelayed(float delay) { Invoke(&LevelFinishActivatorPart::ActivatePart, delay); }

private:
    void Start() override;
    void Update() override;

    void TurnTo(bool active);

    Asset<Material> materialActivated, materialDeactivated;
    Quat initRotation;
    bool init = true;  // `initRotation` is not recorded yet
    bool activated = false;
    float speed = 180;  // degrees a second
    bool dormant = true;
    Ref<MeshRenderer> renderer;
};

}  // namespace gameplay
