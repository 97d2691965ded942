#pragma once

#include "gameplay/config/game_helper.h"

namespace engine {
class Collider;
class HingeJoint;
class Renderer;
class RigidBody;
}  // namespace engine

namespace level_elements {

// A node of a path. Only its position steers anything: imported paths carry the rest, and the operations
// below, which nothing calls, give zero values as the data they came with expects.
struct OrientedPoint {
    static void Describe(Fields<OrientedPoint>& fields);

    Vec3 position;
    Quat rotation;
    Mat4 matrix{0};  // local to world

    OrientedPoint TransformOrientedPoint(const OrientedPoint&) const { return {}; }
    OrientedPoint InverseTransformOrientedPoint(const OrientedPoint&) const { return {}; }
    Vec3 TransformPoint(Vec3) const { return {}; }
    Vec3 InverseTransformPoint(Vec3) const { return {}; }
    Vec3 TransformDirection(Vec3) const { return {}; }
    Vec3 InverseTransformDirection(Vec3) const { return {}; }
    static OrientedPoint Lerp(const OrientedPoint&, const OrientedPoint&, float) { return {}; }
    std::string ToString() const { return {}; }
};

// The timing of a motion that goes forth and back. It and its kin are data alone: a behaviour on the same
// object does the moving.
class MovingObject : public Component {
public:
    enum class LoopType { yoyo, rewind };
    enum class ActionType { none, delay, move, pause };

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

    // The state of a player of its own, which the behaviours don't use: kept with imported levels.
    bool isActive = false;
    ActionType action = ActionType::none;
    float actionStartTime = 0;
    float actionDuration = 0;
    int currentDirection = 1;
    float currentT = 0;
    float currentStartT = 0;
};

// The data of MovingPlatformExtend.
class MovingPlatform : public MovingObject {
public:
    static void Describe(Fields<MovingPlatform>& fields);

    // In the space of the object's parent.
    std::vector<OrientedPoint> path;

    // Kept with imported levels; these change nothing.
    Ref<RigidBody> rigidbody;
    Ref<Renderer> theRenderer;
    Ref<Object> levelLocation;
};

// The data of BalancePlatformExtend.
class BalancePlatform : public MovingObject {
public:
    static void Describe(Fields<BalancePlatform>& fields);

    float platformAngle = 15;  // degrees

    // Kept with imported levels; these change nothing.
    Ref<Renderer> theRenderer, nutRenderer1, nutRenderer2, nutRenderer3, nutRenderer4;
    Ref<RigidBody> rigidbody;
    Ref<HingeJoint> platformHinge;
    int contacts = 0;
    int wait = 0;
    bool activated = false;
    Quat initialRotation;
    bool automaticMovement = true;
    bool initialized = false;
    Ref<Collider> theCollider;
};

// Data that a hammer may be imported with. HammerExtend goes by its own settings.
class Hammer : public MovingObject {
public:
    static void Describe(Fields<Hammer>& fields);

    // Kept with imported levels; these change nothing.
    Ref<RigidBody> rigidbody;
    Quat initialRotation;
    float rotationAngle = 0;
    bool useCylinderCollider = false;
    Ref<Collider> colliderCapsule, colliderCylinder;
    std::vector<Ref<Collider>> colliders;
    Ref<Renderer> theRenderer;
    bool initialized = false;
    float elapsedTime = 0;
    bool isForward = true;
};

}  // namespace level_elements
