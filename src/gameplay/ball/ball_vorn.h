#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/template.h"
#include "framework/base_behaviour.h"
#include "gameplay/game_events.h"

namespace gameplay {

class BallBehaviour;

// The ball that the player sees. It follows the physical one, but always rolls about its own forward axis, so
// that a skin's pattern stays upright.
class BallVorn : public BaseBehaviour {
public:
    static void Describe(Fields<BallVorn>& fields);
    static Ref<BallVorn> GetInstance();

    bool isActive = true;
    // The child that spins and drops in, and below it the holder of the skin.
    Ref<Object> rotationParent;
    Ref<Object> dummyBall;

    // Drops the ball in, and answers the seconds after which it may move.
    float Appear();
    void Hide() { rotationParent->SetActive(false); }
    void Show() { rotationParent->SetActive(true); }
    void OnObjectCollision(const Collision& collision, float intensity);

private:
    // How the ball is turned after a physics step.
    struct Turn {
        Quat facing;
        Quat spin;
    };

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    bool IsFollowing() const { return !freezed && isActive && ball; }
    void UpdateVorn();
    Routine DropIn();
    void OnBallConsumeCoin(const GameEvents::OnBallConsumeCoin&) {}

    static inline Ref<BallVorn> instance;

    // Both remove their own instances. The puff is for a landing.
    Template particlesHit, particlesPuff;
    Vec3 lookVelocity;  // the axis of the roll
    Ref<BallBehaviour> ball;
    bool freezed = false;
    Turn turn, previousTurn;
};

}  // namespace gameplay
