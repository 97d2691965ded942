#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "gameplay/input/swipe_capture.h"

namespace engine {
class SphereCollider;
}

namespace gameplay {

// The player's ball, as the physics knows it: swipes push it, and a long fall kills it. BallVorn shows it.
class BallBehaviour : public Component, public ContactListener {
public:
    using BallEventHandler = Event<>;

    // One physics step of the ball, for the recorder.
    struct RecordData {
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
        Vec3 angularVelocity;
        SwipeCapture::Transition touch;
    };

    static inline BallEventHandler BallResetEvent, BallResumedEvent, BallFirstMoveEvent, BallWillDieEvent,
        BallLiftOffEvent, BallInAirPeakedEvent, BallLandedEvent;

    static void FireBallReset() { BallResetEvent(); }
    static void FireBallResumed() { BallResumedEvent(); }
    static void FireBallFirstMove() { BallFirstMoveEvent(); }
    static void FireBallWillDie() { BallWillDieEvent(); }
    static void FireBallLiftOff() { BallLiftOffEvent(); }
    static void FireBallInAirPeaked() { BallInAirPeakedEvent(); }
    static void FireBallLanded() { BallLandedEvent(); }

    static void Describe(Fields<BallBehaviour>& fields);
    static Ref<BallBehaviour> GetInstance();
    static bool IsBall(const Collider& collider) { return !!collider.object.Get<BallBehaviour>(); }

    Ref<RigidBody> rigidbody;
    bool isActive = true;
    // Not steered since the last reset.
    bool initState = true;
    bool isGrounded = false;
    bool isOnSlippery = false;
    // Without ground for longer than a bump lasts.
    bool isAirborne = false;
    bool dying = false;
    // The gate of the menus; the ball has one of its own as well.
    bool IsEnableTouch = false;

    // As of the last physics step. The heading is the last velocity worth the name.
    Vec3 heading = kForward;
    Vec3 velocity;
    Vec3 angularVelocity;
    float velocityMagnitude = 0;
    float angularVelocityMagnitude = 0;

    bool ProcessTouch() const { return IsEnableTouch && _processTouch; }
    void SetProcessTouch(bool process) { _processTouch = process; }
    void OneTouchBegin(Vec3 position);
    void OneTouchMove(Vec3 position);
    void OneTouchEnd(Vec3 position) { swipe.End(position); }
    // The way along the ground that a swipe points, as the camera shows it. Not of unit length.
    Vec3 getDirectionForTouchOffset(Vec2 delta) const;

    void StopMovement();
    void ResumeMovement();
    // Puts the ball on the spawn point, and lets it go after the delay.
    void Reset(float resumeDelay);
    void SetToSpawnPoint();
    // Parks it far from any level.
    void SetToNeutralPosition();

    // For a replay and the finish, which move the ball by hand.
    void SetManualData(Vec3 position, Quat rotation, Vec3 newVelocity, Vec3 newAngularVelocity);
    RecordData GetRecordData();
    Vec3 GetRigidbodyPosition() const { return rigidbody->Position(); }
    void SetRigidbodyPosition(Vec3 position);
    void KillLevelEndTween();

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void OnFreeze();
    void OnLevelEndEnter(Ref<Object> finish);
    void LevelEndAnimationFinished();

    void PlaceAt(Vec3 position, Vec3 newHeading);
    void CacheVelocities(Vec3 newVelocity, Vec3 newAngularVelocity);
    void UpdateFlight();
    void WatchFall();

    void HandleTouch();
    Vec3 ForceOnPlainGround(Vec3 push, Vec2 delta) const;

    bool IsGrounded() const;
    bool IsOnSlippery() const;
    void ReactToImpact(const Collision& collision);
    void UpdateCameraLock() const;
    void SetRollSound(bool grounded);
    void FadeRollSound() const;

    static constexpr int airborneFrameLimit = 5;
    static inline Ref<BallBehaviour> instance;

    // What counts as ground.
    LayerMask obstaclesLayers, terrainLayers;
    // Touching these keeps the camera from following the slope.
    LayerMask noVerticalCameraLayers;
    LayerMask soundRollFloorLayers, soundRollPipeLayers;

    Ref<SphereCollider> theCollider;
    bool _processTouch = false;
    SwipeCapture swipe;
    int inAir = 0;              // steps without ground
    int airborneDirection = 1;  // -1 while falling
    Vec3 previousPosition;
    std::optional<float> freeFallStartY;
    float soundRollVolume = 0;
    float soundRollPitch = 1;
    std::vector<Ref<Collider>> currentContacts;
    std::vector<Ref<Object>> noVerticalContacts;
    Tween levelEndMove, levelEndTween;
};

}  // namespace gameplay
