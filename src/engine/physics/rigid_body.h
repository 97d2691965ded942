#pragma once

#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

// Whether a push lasts for the next step or acts at once, and whether the mass resists it.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A choice among the world's axes.
struct FrozenAxes {
    static void Describe(Fields<FrozenAxes>& fields);

    bool x = false;
    bool y = false;
    bool z = false;
};

// Moves its object by forces and contacts or, while kinematic, as it is told to. Setting the object's pose
// teleports the body. Everything here may be used at any time, also before the component wakes.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    RigidBody();
    ~RigidBody() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;  // radians a second
    bool useGravity = true;
    // Off, the body's colliders touch nothing and no query finds them.
    bool detectCollisions = true;
    // Outside the fixed steps the object then lies between the body's last two poses.
    bool interpolate = true;
    FrozenAxes freezePosition;
    FrozenAxes freezeRotation;

    bool IsKinematic() const { return isKinematic; }
    // A change stops the body.
    void SetKinematic(bool kinematic);

    // The true pose, never the interpolated one.
    Vec3 Position() const;
    Quat Rotation() const;
    // Teleports: they carry nothing along, and cancel a move that is under way.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // A kinematic body travels there, pushing and carrying what it touches: in the coming step or, when told
    // between steps, at the pace of the frames. Any other body is put there at once.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    // A kinematic body has the velocities of its last move, and ignores the setters and the pushes.
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;  // radians a second
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnRearranged() override;

    bool isKinematic = false;
    const std::unique_ptr<physics::Body> body;
};

}  // namespace engine
