/*
 * Runs a checkpoint through its two states, waiting and reached. The ball's entry leads through
 * DoActive and Activate to SetActivated, and a world reset leads through Deactivate to
 * SetNotActivated. isActivated guards against a second entry, while the collider, particles,
 * material and dummy ball follow it.
 */
#include "gameplay/level/checkpoint_instant.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "framework/events/event_manager.h"
#include "framework/events/global_event_manager.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "gameplay/game_events.h"

namespace gameplay {
namespace {

constexpr float kSparkleSpin = 50;  // degrees a second
constexpr float kDummyShrinkTime = 0.25f;
constexpr float kRingPeriod = 0.4f;

}  // namespace

void CheckpointInstant::Describe(Fields<CheckpointInstant>& fields) {
    fields.Inherit<Checkpoint>();
    fields.Add("particlesRayOn", &CheckpointInstant::particlesRayOn);
    fields.Add("particlesSparklesOn", &CheckpointInstant::particlesSparklesOn);
    fields.Add("particlesSparklesOff", &CheckpointInstant::particlesSparklesOff);
    fields.Add("particlesActive", &CheckpointInstant::particlesActive);
    fields.Add("indicatorMesh", &CheckpointInstant::indicatorMesh);
    fields.Add("materialOn", &CheckpointInstant::materialOn);
    fields.Add("materialOff", &CheckpointInstant::materialOff);
    fields.Add("ballDummy", &CheckpointInstant::ballDummy);
    fields.Add("isActivated", &CheckpointInstant::isActivated);
    fields.Add("ringStartPos", &CheckpointInstant::ringStartPos);
    fields.Add("ringEndPos", &CheckpointInstant::ringEndPos);
}

void CheckpointInstant::Awake() {
    Checkpoint::Awake();
    // Game raises this reset on a restart but not on a respawn after a fall, so a reached
    // checkpoint stays reached until the level starts over.
    GlobalEventManager::WorldResetEvent.Add(this, &CheckpointInstant::Deactivate);
}

void CheckpointInstant::Initialize() {
    Checkpoint::Initialize();
    // Runs even when the base call returns early, so a level started a second time has its
    // checkpoints waiting again.
    Deactivate();
}

void CheckpointInstant::Update() {
    if (isActive && !isActivated && particlesSparklesOff)
        particlesSparklesOff->object.Rotate(kForward * kSparkleSpin * Time::Delta());
}

void CheckpointInstant::OnTriggerEnter(Collider& other) {
    if (isActive && !isActivated && BallBehaviour::IsBall(other) && Game::gameState == GameState::Playing)
        DoActive();
}

void CheckpointInstant::DoActive() {
    Activate();
    // Activate alone does not raise this event, for which GameManager's handler adds a life.
    EventManager::Instance().TriggerEvent(GameEvents::OnBallActiveCheckPoint{});
}

void CheckpointInstant::Activate() {
    isActivated = true;
    // The spawn point moves before the event below, so its listeners already find the new pose.
    MoveSpawnPointHere();
    Audio::PlaySoundCheckpoint();
    SetActivated();
    Game::FireCheckpointActivatedEvent(checkPointNumber);
}

void CheckpointInstant::Deactivate() {
    isActivated = false;
    SetNotActivated();
}

void CheckpointInstant::SetActivated() {
    object.Get<Collider>()->SetEnabled(false);
    StopBodyRingAnimation();
    if (particlesActive) {
        particlesActive->object.SetActive(true);
        particlesActive->Play();
    }
    ChangeIndicatorMaterial(materialOn);
    if (ballDummy) Animate(this).Scale(ballDummy, 0, kDummyShrinkTime).SetEase(Ease::InOutCubic);
}

void CheckpointInstant::SetNotActivated() {
    object.Get<Collider>()->SetEnabled(true);
    if (particlesActive) particlesActive->Stop();
    ChangeIndicatorMaterial(materialOff);
    if (ballDummy) {
        // A shrink may still be running if the reset comes within 0.25 s of the activation; left
        // alive, it would go on changing the scale set below.
        Tweens::KillAllOf(*ballDummy);
        ballDummy->SetActive(true);
        ballDummy->SetLocalScale(Vec3{1});
    }
}

void CheckpointInstant::ChangeIndicatorMaterial(Asset<Material> material) {
    if (indicatorMesh) indicatorMesh->SetFirstMaterial(std::move(material));
}

void CheckpointInstant::StartBodyRingAnimation() {
    // Ends the endless sequences of an earlier call before their handles are overwritten.
    StopBodyRingAnimation();
    for (Tween* ring : {&seqRing1, &seqRing2})
        *ring = Animate(this).InSequence().AppendInterval(kRingPeriod).SetLoops(Tween::kForever);
}

void CheckpointInstant::StopBodyRingAnimation() {
    seqRing1.Kill();
    seqRing2.Kill();
}

}  // namespace gameplay
