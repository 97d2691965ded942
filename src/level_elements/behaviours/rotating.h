#pragma once

#include "engine/physics/rigid_body.h"
#include "level_elements/behaviours/level_element.h"
#include "level_elements/behaviours/step_clocks.h"

namespace level_elements {

// How a piece turns about its axle, in degrees and seconds.
struct Turning {
    float angleLimit = 15;
    // Back and forth between the limits, rather than round and round.
    bool yoyoLoop = false;
    float rotationSpeed = 10;
    float startDelay = 0;
};

// An element whose body can be driven about an axle through its origin.
class AxleElement : public LevelElement {
public:
    static void Describe(Fields<AxleElement>& fields);

protected:
    explicit AxleElement(Vec3 localAxle) : localAxle(localAxle) {}

    // Overrides call these.
    void Awake() override;
    void OnLevelReady() override;
    void OnWorldReset() override;
    // In the first active step, and again after each world reset.
    virtual void Initialize();

    // One step of steady turning.
    void Turn(const Turning& turning);

    Ref<RigidBody> rigidbody;

private:
    void FixedUpdate() final;
    virtual void Step() = 0;

    const Vec3 localAxle;
    Vec3 rotateDirection;
    Quat inititalRotation;
    float currentAngle = 0;
    float direction = 1;
    double startTime = 0;
    StepClock myTime;
};

// An obstacle that keeps turning about its down axis.
class RotatingObstacle : public AxleElement, public Turning {
public:
    static void Describe(Fields<RotatingObstacle>& fields);

protected:
    RotatingObstacle() : AxleElement(-kUp) {}

private:
    void Step() override { Turn(*this); }
};

// A hub with its blades.
class Propeller : public RotatingObstacle {};

// A long cylinder.
class Roller : public RotatingObstacle {};

}  // namespace level_elements
