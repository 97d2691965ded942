#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class RigidBody;

// A collider's form at its object's world scale, along the object's axes.
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    // The box around the form. A capsule runs along its longest side.
    Bounds box;
    Asset<Mesh> mesh;
    // Takes the mesh's vertices to the object's axes.
    Mat4 stretch;
};

// A solid or a trigger volume that follows its object. It is a part of the nearest rigid body at or above the
// object; without one it is fixed, and moving it carries nothing along.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool isTrigger = false;
    // Two colliders in contact use the means of their values.
    float friction = 0.6f;
    float bounciness = 0;
    // No contact of this collider has more friction, whatever it touches.
    float frictionLimit = 10;

    // Empty for a fixed collider.
    Ref<RigidBody> AttachedBody() const;
    Bounds WorldBounds() const;
    virtual ColliderGeometry Geometry() const = 0;

protected:
    // Sets a field that the geometry depends on.
    template <class T>
    void Reshape(T& field, T value) {
        field = std::move(value);
        OnMoved();
    }

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;
    void OnRearranged() final { OnMoved(); }
};

}  // namespace engine
