#pragma once

#include "engine/tween/tween.h"
#include "gameplay/level/checkpoint.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace gameplay {

// A checkpoint that is reached the moment the ball enters its capsule, once in each run of the level.
class CheckpointInstant : public Checkpoint {
public:
    static void Describe(Fields<CheckpointInstant>& fields);

    void Initialize() override;
    bool IsActivated() const { return isActivated; }
    // Activates it and tells the main game.
    void DoActive();
    void Activate();
    void Deactivate();

    // These change only the trigger and the look.
    void SetActivated();
    void SetNotActivated();
    void ChangeIndicatorMaterial(Asset<Material> material);

    // The rings keep time but have nothing to show.
    void StartBodyRingAnimation();
    void StopBodyRingAnimation();
    void UpdateRingAlpha(float /*alpha*/) {}
    void OnUpdateRing() {}
    void MoveToThis() {}

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<ParticleSystem> particlesRayOn, particlesSparklesOn;
    // Spins until the checkpoint is reached.
    Ref<ParticleSystem> particlesSparklesOff;
    Ref<ParticleSystem> particlesActive;
    Ref<MeshRenderer> indicatorMesh;
    Asset<Material> materialOn, materialOff;
    // A ball that waits in the checkpoint, and shrinks away.
    Ref<Object> ballDummy;
    bool isActivated = false;
    Tween seqRing1, seqRing2;
    Vec3 ringStartPos;
    Vec3 ringEndPos = kUp * 2.5f;
};

}  // namespace gameplay
