#pragma once

#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/shape.h"

namespace engine::physics {

// A running collider as the simulation sees it: a shape at a pose, and a leaf of the tree that finds it.
class Proxy {
public:
    Proxy(Collider& collider, btDbvt& tree) : collider(collider), tree(tree) {}
    Proxy(const Proxy&) = delete;
    ~Proxy();

    Collider& collider;
    btCollisionObject native;
    // Whether it waits for a Refresh.
    bool isStale = false;

    // Catches up with the collider and its object. True when that gave it a new shape.
    bool Refresh();
    void AttachTo(Body* newBody);
    // Follows the body, and claims the space that it will sweep in the given time.
    void Place(double seconds = 0);

    std::uint64_t Id() const { return collider.Id(); }
    // Null when fixed.
    Body* Carrier() const { return body; }
    bool IsDynamic() const { return body && body->IsDynamic(); }
    bool IsDetectable() const { return shape && (!body || body->owner.detectCollisions); }
    btRigidBody& Rigid() const { return body ? body->rigid : Body::Ground(); }
    btVector3 VelocityAt(const btVector3& point) const;

    const Shape& Form() const { return *shape; }
    bool IsSphere() const { return geometry.kind == ColliderGeometry::Kind::Sphere; }
    btVector3 Extents() const { return ToBullet(geometry.box.Extents()); }
    // The shape's pose on its body, and in the world.
    const btTransform& Offset() const { return offset; }
    const btTransform& Pose() const { return native.getWorldTransform(); }
    const btDbvtVolume& Volume() const { return volume; }
    bool Overlaps(const btVector3& center, double radius) const;

private:
    void LeaveTree();

    btDbvt& tree;
    btDbvtNode* leaf = nullptr;
    btDbvtVolume volume;
    Body* body = nullptr;
    ColliderGeometry geometry;
    std::unique_ptr<Shape> shape;
    btTransform offset = btTransform::getIdentity();
};

}  // namespace engine::physics
