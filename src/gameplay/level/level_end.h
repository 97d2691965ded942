#pragma once

#include "engine/physics/contact_listener.h"
#include "framework/prelude.h"

namespace engine {
class Material;
}

namespace gameplay {

class LevelFinishActivator;

// The finish gate. Outside the casual mode it opens only when all of the level's buttons are pressed.
class LevelEnd : public Component, public ContactListener {
public:
    // Carries the finish's object.
    using LevelEndEventHandler = Event<Ref<Object>>;

    static inline LevelEndEventHandler LevelEndEnterEvent;

    static void FireLevelEndEnter(Ref<Object> finish);
    static void Describe(Fields<LevelEnd>& fields);

    bool IsOpen() const { return isActive; }
    void UpdateActiveState();
    void SetActiveTrigger(bool active);
    void ActivateAllActivators();

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void OnLevelReady();
    void Finish();

    // Shown while the gate is open.
    Ref<Object> triggerFinish;
    std::vector<Ref<LevelFinishActivator>> activators;
    bool isActive = false;
    // Shown when the ball enters.
    Ref<Object> particlesOneTime;
    Ref<Object> particles;
    Ref<Object> partInner, partDiamond;
    Asset<Material> materialActive, materialInactive;
    bool updateActiveState = false;
};

}  // namespace gameplay
