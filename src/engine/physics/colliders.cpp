/*
 * Turns the measures of each kind of collider into a ColliderGeometry at world scale, still along
 * the object's axes. Boxes, spheres and capsules work out a scaled size and share one helper that
 * places it around the centre. A mesh instead passes on its asset with a matrix that stretches it.
 */
#include "engine/physics/colliders.h"

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

using Kind = ColliderGeometry::Kind;

void PrimitiveCollider::Describe(Fields<PrimitiveCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("center", &PrimitiveCollider::center);
}

Vec3 PrimitiveCollider::Scale() const {
    return glm::abs(object.WorldScale());
}

// The centre keeps the sign of the scale, so a mirrored object has its collider on the mirrored
// side, while the size is made positive.
ColliderGeometry PrimitiveCollider::Centered(Kind kind, Vec3 scaledSize) const {
    return {kind, {center * object.WorldScale(), glm::abs(scaledSize)}, nullptr, {}};
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<PrimitiveCollider>();
    fields.Add("size", &BoxCollider::size);
}

ColliderGeometry BoxCollider::Geometry() const {
    return Centered(Kind::Box, size * Scale());
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<PrimitiveCollider>();
    fields.Add("radius", &SphereCollider::radius);
}

ColliderGeometry SphereCollider::Geometry() const {
    const Vec3 scale = Scale();
    return Centered(Kind::Sphere, Vec3{2 * radius * std::max({scale.x, scale.y, scale.z})});
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Inherit<PrimitiveCollider>();
    fields.Add("radius", &CapsuleCollider::radius);
    fields.Add("height", &CapsuleCollider::height);
    fields.Add("direction", &CapsuleCollider::direction);
}

ColliderGeometry CapsuleCollider::Geometry() const {
    const Vec3 scale = Scale();
    const int along = static_cast<int>(direction);
    Vec3 size{2 * radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3])};
    // The height never falls below the diameter, so a short capsule becomes a ball. With radius
    // 0.5, height 2, direction Y and scale (1, 3, 2), the diameter is 2 and the height 6.
    size[along] = std::max(size[along], height * scale[along]);
    return Centered(Kind::Capsule, size);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>();
    fields.Add("mesh", &MeshCollider::mesh);
    fields.Add("convex", &MeshCollider::convex);
}

ColliderGeometry MeshCollider::Geometry() const {
    // Taking the rotation back out of the object's matrix leaves scale and any skew from its
    // parents. The 3x3 part drops the position.
    const Mat4 stretch{glm::mat3_cast(Inverse(object.Rotation())) * glm::mat3{object.LocalToWorld()}};
    const Bounds box = mesh ? mesh->LocalBounds().Transformed(stretch) : Bounds{};
    return {convex ? Kind::Hull : Kind::Triangles, box, mesh, stretch};
}

}  // namespace engine
