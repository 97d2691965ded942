/*
 * Lists the fields of the path node and of the motion data, with no behaviour of its own. A
 * derived type takes in MovingObject's fields through Inherit and then adds its own.
 * DataDrivenToAndFro::StartFrom later copies the shared timing into the behaviour that does the
 * moving.
 */
#include "level_elements/behaviours/tweened/moving_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"

namespace level_elements {

// The matrix isn't listed, so it keeps its zero default unless code sets it.
void OrientedPoint::Describe(Fields<OrientedPoint>& fields) {
    fields.Add("position", &OrientedPoint::position);
    fields.Add("rotation", &OrientedPoint::rotation);
}

void MovingObject::Describe(Fields<MovingObject>& fields) {
    fields.Add("startDelay", &MovingObject::startDelay);
    // Only a value below 0 starts with the backward leg; 0 counts as forward.
    fields.Add("startDirection", &MovingObject::startDirection);
    // StartFrom reads neither this nor loopType, so neither changes how a platform moves.
    fields.Add("startT", &MovingObject::startT);
    fields.Add("loopType", &MovingObject::loopType);
    fields.Add("forwardDuration", &MovingObject::forwardDuration);
    // GameHelper::GetEase turns this into a tween's ease when StartFrom copies it, and does the
    // same for backwardsCurve.
    fields.Add("forwardCurve", &MovingObject::forwardCurve);
    // Served as the delay of the backward leg, so with a value of 2 the platform rests for 2 s at
    // the far end before it returns.
    fields.Add("forwardPause", &MovingObject::forwardPause);
    fields.Add("backwardsDuration", &MovingObject::backwardsDuration);
    fields.Add("backwardsCurve", &MovingObject::backwardsCurve);
    fields.Add("backwardsPause", &MovingObject::backwardsPause);
    fields.Add("isActive", &MovingObject::isActive);
    fields.Add("action", &MovingObject::action);
    fields.Add("actionStartTime", &MovingObject::actionStartTime);
    fields.Add("actionDuration", &MovingObject::actionDuration);
    fields.Add("currentDirection", &MovingObject::currentDirection);
    fields.Add("currentT", &MovingObject::currentT);
    fields.Add("currentStartT", &MovingObject::currentStartT);
}

void MovingPlatform::Describe(Fields<MovingPlatform>& fields) {
    fields.Inherit<MovingObject>();
    // The order of the nodes is the route: the forward leg runs from first to last, the backward
    // leg from last to first. With an empty path the platform isn't moved to a starting node.
    fields.Add("path", &MovingPlatform::path);
    fields.Add("rigidbody", &MovingPlatform::rigidbody);
    fields.Add("theRenderer", &MovingPlatform::theRenderer);
    fields.Add("levelLocation", &MovingPlatform::levelLocation);
}

void BalancePlatform::Describe(Fields<BalancePlatform>& fields) {
    fields.Inherit<MovingObject>();
    // Measured to each side of the starting angle, so the default of 15 makes a full leg of 30
    // degrees.
    fields.Add("platformAngle", &BalancePlatform::platformAngle);
    fields.Add("theRenderer", &BalancePlatform::theRenderer);
    fields.Add("nutRenderer1", &BalancePlatform::nutRenderer1);
    fields.Add("nutRenderer2", &BalancePlatform::nutRenderer2);
    fields.Add("nutRenderer3", &BalancePlatform::nutRenderer3);
    fields.Add("nutRenderer4", &BalancePlatform::nutRenderer4);
    fields.Add("rigidbody", &BalancePlatform::rigidbody);
    fields.Add("platformHinge", &BalancePlatform::platformHinge);
    fields.Add("contacts", &BalancePlatform::contacts);
    fields.Add("wait", &BalancePlatform::wait);
    fields.Add("activated", &BalancePlatform::activated);
    fields.Add("initialRotation", &BalancePlatform::initialRotation);
    fields.Add("automaticMovement", &BalancePlatform::automaticMovement);
    fields.Add("initialized", &BalancePlatform::initialized);
    fields.Add("theCollider", &BalancePlatform::theCollider);
}

// HammerExtend derives from ToAndFro directly and never calls StartFrom, so the durations and
// pauses inherited here don't reach it.
void Hammer::Describe(Fields<Hammer>& fields) {
    fields.Inherit<MovingObject>();
    fields.Add("rigidbody", &Hammer::rigidbody);
    fields.Add("initialRotation", &Hammer::initialRotation);
    fields.Add("rotationAngle", &Hammer::rotationAngle);
    fields.Add("useCylinderCollider", &Hammer::useCylinderCollider);
    fields.Add("colliderCapsule", &Hammer::colliderCapsule);
    fields.Add("colliderCylinder", &Hammer::colliderCylinder);
    fields.Add("colliders", &Hammer::colliders);
    fields.Add("theRenderer", &Hammer::theRenderer);
    fields.Add("initialized", &Hammer::initialized);
    fields.Add("elapsedTime", &Hammer::elapsedTime);
    fields.Add("isForward", &Hammer::isForward);
}

}  // namespace level_elements
