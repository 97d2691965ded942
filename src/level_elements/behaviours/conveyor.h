#pragma once

#include "level_elements/behaviours/level_element.h"

namespace engine {
class Renderer;
class RigidBody;
}  // namespace engine

namespace level_elements {

// A belt that stays where it is and drags what rests on it along its forward axis.
class Conveyor : public LevelElement {
public:
    static void Describe(Fields<Conveyor>& fields);

    float speed = 2;  // negative runs backwards

    void Initialize();
    // How its surface moves.
    Vec3 SurfaceVelocity() const { return object.Forward() * speed; }

private:
    void Awake() override;
    void FixedUpdate() override;

    Ref<RigidBody> rigidbody;
    Ref<Renderer> renderer;
    Vec2 textureOffset;
    Vec3 initialPosition;
};

}  // namespace level_elements
