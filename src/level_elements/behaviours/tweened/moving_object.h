#pragma once

#include "gameplay/config/game_helper.h"

namespace level_elements {

// A node of a path. Only its position steers anything.
struct OrientedPoint {
    static void Describe(Fields<OrientedPoint>& fields);

    Vec3 position;
    Quat rotation;
};

// The timing of a motion that goes forth and back. It and its kin are data alone: a behaviour on the same
// object does the moving.
class MovingObject : public Component {
public:
    enum class LoopType { yoyo, rewind };

    static void Describe(Fields<MovingObject>& fields);

    float startDelay = 0;
    int startDirection = 1;  // below 0 the backward leg comes first
    float startT = 0;
    LoopType loopType = LoopType::yoyo;
    float forwardDuration = 1;
    gameplay::CurveType forwardCurve = gameplay::CurveType::EaseInOutSine;
    float forwardPause = 0;  // at the forward end
    float backwardsDuration = 1;
    gameplay::CurveType backwardsCurve = gameplay::CurveType::EaseInOutSine;
    float backwardsPause = 0;  // at the backward end
};

// The data of MovingPlatformExtend.
class MovingPlatform : public MovingObject {
public:
    static void Describe(Fields<MovingPlatform>& fields);

    // In the space of the object's parent.
    std::vector<OrientedPoint> path;
};

// The data of BalancePlatformExtend.
class BalancePlatform : public MovingObject {
public:
    static void Describe(Fields<BalancePlatform>& fields);

    float platformAngle = 15;
    bool automaticMovement = true;
};

// Data that a hammer may be imported with. HammerExtend goes by its own settings.
class Hammer : public MovingObject {
public:
    static void Describe(Fields<Hammer>& fields);

    float rotationAngle = 0;
    bool useCylinderCollider = false;
};

}  // namespace level_elements
