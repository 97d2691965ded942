#pragma once

#include "engine/physics/collider.h"

// The forms that a collider can have. Their measures are in the object's local space.
namespace engine {

// A collider whose form is given by a few measures around a centre.
class PrimitiveCollider : public Collider {
public:
    static void Describe(Fields<PrimitiveCollider>& fields);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }

protected:
    Vec3 Scale() const;
    ColliderGeometry Centered(ColliderGeometry::Kind kind, Vec3 scaledSize) const;

private:
    Vec3 center;
};

// A box along the object's axes.
class BoxCollider final : public PrimitiveCollider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }
    ColliderGeometry Geometry() const override;

private:
    Vec3 size{1};
};

// A sphere, which grows with the largest of the object's scales.
class SphereCollider final : public PrimitiveCollider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    ColliderGeometry Geometry() const override;

private:
    float radius = 0.5f;
};

// A rod with round ends, whose height includes them.
class CapsuleCollider final : public PrimitiveCollider {
public:
    enum class Axis { X, Y, Z };

    static void Describe(Fields<CapsuleCollider>& fields);

    void SetRadius(float value) { Reshape(radius, value); }
    void SetHeight(float value) { Reshape(height, value); }
    void SetDirection(Axis value) { Reshape(direction, value); }
    ColliderGeometry Geometry() const override;

private:
    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

// A mesh's triangles, solid from both sides, or the convex hull around them. Two meshes meet only when one of
// them is convex. Without a mesh the collider touches nothing.
class MeshCollider final : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    void SetMesh(Asset<Mesh> value) { Reshape(mesh, std::move(value)); }
    void SetConvex(bool value) { Reshape(convex, value); }
    ColliderGeometry Geometry() const override;

private:
    Asset<Mesh> mesh;
    bool convex = false;
};

}  // namespace engine
