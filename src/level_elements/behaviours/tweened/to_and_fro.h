#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace level_elements {

class MovingObject;
class MovingPlatform;

// Moves a kinematic body forth and back for as long as it lives, with a pause at each end.
class ToAndFro : public Component {
public:
    static void Describe(Fields<ToAndFro>& fields);

    float durationForward = 1;
    float pauseForward = 0;  // at the forward end
    Ease easeForward = Ease::InOutSine;
    float durationBack = 1;
    float pauseBack = 0;  // at the backward end
    Ease easeBack = Ease::InOutSine;

protected:
    enum class Leg { Forward, Back };

    // An override calls this one first.
    void Start() override;
    // Runs this leg, and then both in turn.
    void Run(Leg leg);
    // Turns the body to world angles.
    Tween TurnTo(Vec3 angles, float duration);

    Ref<RigidBody> _rigidbody;

private:
    virtual Tween Move(Leg leg, float duration) = 0;
};

// A motion whose timing and start come from a MovingObject.
class DataDrivenToAndFro : public ToAndFro {
public:
    static void Describe(Fields<DataDrivenToAndFro>& fields);

    float startDelay = 0;
    int startDirection = 1;

protected:
    void StartFrom(const MovingObject& data);
    Leg FirstLeg() const { return startDirection < 0 ? Leg::Back : Leg::Forward; }
};

// A platform that travels along a path and back.
class MovingPlatformExtend : public DataDrivenToAndFro {
private:
    void Start() override;
    Tween Move(Leg leg, float duration) override;
    const std::vector<Vec3>& PathOf(Leg leg) const { return leg == Leg::Forward ? movePath : moveBackPath; }

    std::vector<Vec3> points;
    Vec3 initAngle;  // read by nothing
    Ref<MovingPlatform> _movingPlatform;
    std::vector<Vec3> movePath;
    std::vector<Vec3> moveBackPath;
};

// A platform that rocks about its x axis, as far one way as the other.
class BalancePlatformExtend : public DataDrivenToAndFro {
public:
    static void Describe(Fields<BalancePlatformExtend>& fields);

    float targetAngle = 0;

private:
    void Start() override;
    Tween Move(Leg leg, float duration) override;

    Vec3 initAngle;
};

// A hammer that swings to its target and back.
class HammerExtend : public ToAndFro {
public:
    static void Describe(Fields<HammerExtend>& fields);

    Vec3 targetAngle;  // in the world
    // The target as a turn from the hammer's start, for a template that may be placed at any heading.
    std::optional<Quat> swing;

private:
    void Start() override;
    Tween Move(Leg leg, float duration) override;

    Vec3 initAngle;
};

}  // namespace level_elements
