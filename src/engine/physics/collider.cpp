/*
 * Enrolls a collider in the physics simulation while it is enabled, and marks it as out of date
 * there when it moves or a measure changes.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/object.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger);
    fields.Add("friction", &Collider::friction);
    fields.Add("frictionLimit", &Collider::frictionLimit);
    fields.Add("bounciness", &Collider::bounciness);
}

Ref<RigidBody> Collider::AttachedBody() const {
    return object.GetInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    const ColliderGeometry geometry = Geometry();
    // The geometry is already at world scale, so only position and rotation are applied here.
    Bounds bounds = geometry.box.Transformed(ComposeMatrix(object.Position(), object.Rotation(), Vec3{1}));
    // Turning the box makes it grow, though a sphere looks the same from all sides: turned by 45
    // degrees about one axis, a diameter of 1 would become about 1.41.
    if (geometry.kind == ColliderGeometry::Kind::Sphere) bounds.size = geometry.box.size;
    return bounds;
}

void Collider::OnEnable() {
    physics::Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    physics::Simulation::Get().Remove(*this);
}

void Collider::OnMoved() {
    physics::Simulation::Get().Invalidate(*this);
}

}  // namespace engine
