#pragma once

#include "framework/prelude.h"

namespace engine {
class Material;
class Renderer;
class RigidBody;
}  // namespace engine

namespace level_elements {

// A body that swings about the world's z axis at an even pace.
class ObstaclePendulum : public Component {
public:
    static void Describe(Fields<ObstaclePendulum>& fields);

    float speed = 1;     // the widest angle, in degrees
    float duration = 1;  // of a quarter of the swing, in seconds

private:
    void Awake() override;
    void FixedUpdate() override;

    float timer = 0;
    int phase = 0;
    Ref<RigidBody> _rigidbody;
};

// Euler angles that grow steadily.
class SteadyRotation : public Component {
public:
    static void Describe(Fields<SteadyRotation>& fields);

    Vec3 speed;  // hundreds of degrees a second

protected:
    // Adds this frame's turn.
    Quat Advance();

    Vec3 angle;
};

// Spins its object within its parent.
class AutoRotationLocal : public SteadyRotation {
private:
    void Start() override { angle = object.LocalEulerAngles(); }
    void Update() override { object.SetLocalRotation(Advance()); }
};

// Spins a kinematic body, which pushes and carries what it touches.
class AutoRotationPhysics : public SteadyRotation {
private:
    void Start() override;
    void Update() override;

    Ref<RigidBody> _rigidbody;
};

// Scrolls the arrows that are painted on a surface.
class TextureArrowMoving : public Component {
public:
    static void Describe(Fields<TextureArrowMoving>& fields);

    Ref<Renderer> renderer;
    float speed = 15;  // texture widths a second

private:
    void Update() override;

    float offset = 0.001f;
};

}  // namespace level_elements
