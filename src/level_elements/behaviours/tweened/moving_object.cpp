#include "level_elements/behaviours/tweened/moving_object.h"

namespace level_elements {

void OrientedPoint::Describe(Fields<OrientedPoint>& fields) {
    fields.Add("position", &OrientedPoint::position);
    fields.Add("rotation", &OrientedPoint::rotation);
}

void MovingObject::Describe(Fields<MovingObject>& fields) {
    fields.Add("startDelay", &MovingObject::startDelay);
    fields.Add("startDirection", &MovingObject::startDirection);
    fields.Add("startT", &MovingObject::startT);
    fields.Add("loopType", &MovingObject::loopType);
    fields.Add("forwardDuration", &MovingObject::forwardDuration);
    fields.Add("forwardCurve", &MovingObject::forwardCurve);
    fields.Add("forwardPause", &MovingObject::forwardPause);
    fields.Add("backwardsDuration", &MovingObject::backwardsDuration);
    fields.Add("backwardsCurve", &MovingObject::backwardsCurve);
    fields.Add("backwardsPause", &MovingObject::backwardsPause);
}

void MovingPlatform::Describe(Fields<MovingPlatform>& fields) {
    fields.Inherit<MovingObject>();
    fields.Add("path", &MovingPlatform::path);
}

void BalancePlatform::Describe(Fields<BalancePlatform>& fields) {
    fields.Inherit<MovingObject>();
    fields.Add("platformAngle", &BalancePlatform::platformAngle);
    fields.Add("automaticMovement", &BalancePlatform::automaticMovement);
}

void Hammer::Describe(Fields<Hammer>& fields) {
    fields.Inherit<MovingObject>();
    fields.Add("rotationAngle", &Hammer::rotationAngle);
    fields.Add("useCylinderCollider", &Hammer::useCylinderCollider);
}

}  // namespace level_elements
