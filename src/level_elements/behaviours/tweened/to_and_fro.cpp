/*
 * Moves kinematic bodies between two ends with a chain of tweens. Run asks the subclass's Move for
 * a leg's tween, gives it ease and delay, and starts the opposite leg when it completes. Platforms
 * first copy their timing from a MovingObject through StartFrom, while the hammer uses its own
 * fields and runs at once. The tweens advance in the fixed step and act through the body.
 */
#include "level_elements/behaviours/tweened/to_and_fro.h"

#include "engine/tween/animate.h"
#include "framework/extensions.h"
#include "level_elements/behaviours/tweened/moving_object.h"

namespace level_elements {

void ToAndFro::Describe(Fields<ToAndFro>& fields) {
    fields.Add("durationForward", &ToAndFro::durationForward);
    fields.Add("pauseForward", &ToAndFro::pauseForward);
    fields.Add("easeForward", &ToAndFro::easeForward);
    fields.Add("durationBack", &ToAndFro::durationBack);
    fields.Add("pauseBack", &ToAndFro::pauseBack);
    fields.Add("easeBack", &ToAndFro::easeBack);
}

void ToAndFro::Start() {
    // Move needs this body in every subclass, which is why their Start calls this one before
    // anything else.
    _rigidbody = object.Get<RigidBody>();
}

// A leg first waits out the pause of the end it leaves, so the forward leg takes pauseBack. This
// holds for the very first leg too: with a startDelay of 1 and a pauseBack of 0.5, a forward start
// moves after 1.5 s.
void ToAndFro::Run(Leg leg) {
    const bool forward = leg == Leg::Forward;
    Move(leg, forward ? durationForward : durationBack)
        .SetEase(forward ? easeForward : easeBack)
        .SetDelay(forward ? pauseBack : pauseForward)
        .SetInFixedStep()
        .OnComplete([this, forward] { Run(forward ? Leg::Back : Leg::Forward); });
}

Tween ToAndFro::TurnTo(Vec3 angles, float duration) {
    return Animate(this).Angles([this] { return ToEuler(_rigidbody->Rotation()); },
                                [this](Vec3 next) { _rigidbody->MoveRotation(Euler(next)); }, angles,
                                duration);
}

void DataDrivenToAndFro::Describe(Fields<DataDrivenToAndFro>& fields) {
    fields.Inherit<ToAndFro>();
    fields.Add("startDelay", &DataDrivenToAndFro::startDelay);
    fields.Add("startDirection", &DataDrivenToAndFro::startDirection);
}

// Overwrites the timing fields, so values set on the behaviour itself don't last. The data is read
// just once; later changes to it have no effect.
void DataDrivenToAndFro::StartFrom(const MovingObject& data) {
    startDelay = data.startDelay;
    startDirection = data.startDirection;
    durationForward = data.forwardDuration;
    pauseForward = data.forwardPause;
    easeForward = gameplay::GameHelper::GetEase(data.forwardCurve);
    durationBack = data.backwardsDuration;
    pauseBack = data.backwardsPause;
    easeBack = gameplay::GameHelper::GetEase(data.backwardsCurve);
    Timers::After(startDelay, this, [this] { Run(FirstLeg()); });
}

void MovingPlatformExtend::Start() {
    ToAndFro::Start();
    Extensions::SetLayerRecursively(object, Layers::Named("TerrainNoVertical"));
    _movingPlatform = object.Get<MovingPlatform>();
    for (const OrientedPoint& node : _movingPlatform->path) points.push_back(node.position);
    movePath = points;
    // The same nodes reversed: A, B, C becomes C, B, A.
    moveBackPath.assign(points.rbegin(), points.rend());
    initAngle = object.EulerAngles();
    // Comes after the paths are filled, as the leg it schedules reads them, and before the placing
    // below, as FirstLeg goes by the startDirection copied here.
    StartFrom(*_movingPlatform);
    // It waits where its first leg begins.
    if (!movePath.empty()) object.SetLocalPosition(PathOf(FirstLeg()).front());
}

Tween MovingPlatformExtend::Move(Leg leg, float duration) {
    // The path is local but MovePosition takes a world position. Converting at each step, with the
    // parent of that moment, lets the path follow a parent that moves.
    const auto moveTo = [this](Vec3 local) {
        const Ref<Object> parent = object.Parent();
        _rigidbody->MovePosition(parent ? parent->TransformPoint(local) : local);
    };
    return Animate(this).Path([this] { return object.LocalPosition(); }, moveTo, PathOf(leg), duration);
}

void BalancePlatformExtend::Describe(Fields<BalancePlatformExtend>& fields) {
    fields.Inherit<DataDrivenToAndFro>();
    fields.Add("targetAngle", &BalancePlatformExtend::targetAngle);
}

void BalancePlatformExtend::Start() {
    ToAndFro::Start();
    const BalancePlatform& data = *object.Get<BalancePlatform>();
    // Replaces any targetAngle set on this component.
    targetAngle = data.platformAngle;
    initAngle = object.EulerAngles();
    StartFrom(data);
}

// The platform starts level between its two ends, so with an angle of 15 the first leg turns 15
// degrees and each later one 30, in the time set for its direction.
Tween BalancePlatformExtend::Move(Leg leg, float duration) {
    return TurnTo(initAngle + kRight * (leg == Leg::Forward ? targetAngle : -targetAngle), duration);
}

void HammerExtend::Describe(Fields<HammerExtend>& fields) {
    fields.Inherit<ToAndFro>();
    fields.Add("targetAngle", &HammerExtend::targetAngle);
    fields.Add("swing", &HammerExtend::swing);
}

void HammerExtend::Start() {
    ToAndFro::Start();
    initAngle = object.EulerAngles();
    // Multiplied on the right, the swing turns about the hammer's own axes and so suits any
    // heading. Without a swing, targetAngle stays as it was set.
    if (swing) targetAngle = ToEuler(object.Rotation() * *swing);
    Run(Leg::Forward);
}

Tween HammerExtend::Move(Leg leg, float duration) {
    // The back leg aims at the angles stored in Start, so the hammer returns to the same pose
    // without drift.
    return TurnTo(leg == Leg::Forward ? targetAngle : initAngle, duration);
}

}  // namespace level_elements
