#pragma once

#include <optional>

#include "engine/physics/simulation/bullet.h"
#include "engine/scene/transform.h"

namespace engine::physics {

// A body's true pose and its planned moves, kept in line with its object, which shows an interpolated pose
// and may be moved by anyone.
class BodyPose {
public:
    explicit BodyPose(Transform& object) : object(object) {}

    const btTransform& Current() const { return current; }
    void SetCurrent(const btTransform& pose) { current = pose; }

    // Teleports to the object if someone else has moved or turned it.
    void FollowObject();
    void Teleport(Vec3 position);
    void Teleport(Quat rotation);
    void MoveTo(Vec3 position);
    void MoveTo(Quat rotation);
    void FinishMoves();

    // Gives the pose that the planned moves reach by the end of this step.
    btTransform BeginStep(double step);
    void EndStep() { settled = current.getOrigin(); }
    // Puts the object between the last two poses. With `mayRest` an object that is there already is left
    // alone, so that it follows its parent.
    void Show(double fraction, bool mayRest);

private:
    template <class T>
    struct Move {
        T target;
        double arrival;
    };

    void JumpTo(const btVector3& position);
    void JumpTo(const btQuaternion& rotation);

    Transform& object;
    btTransform current = btTransform::getIdentity();
    btTransform previous = btTransform::getIdentity();
    // Where the last step ended, whatever teleports followed.
    btVector3 settled = kZero;
    // What was last given to the object, and what it made of that.
    btTransform shown = btTransform::getIdentity();
    Vec3 objectPosition;
    Quat objectRotation;
    std::optional<Move<Vec3>> move;
    std::optional<Move<Quat>> turn;
};

// The pose a fraction of the way from one to another.
btTransform Blend(const btTransform& from, const btTransform& to, double fraction);

}  // namespace engine::physics
