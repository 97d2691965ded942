#include "engine/physics/simulation/proxy.h"

#include "engine/scene/object.h"

namespace engine::physics {
namespace {

// A moving leaf is this much too large, so that the tree changes only now and then.
constexpr double kLeafSlack = 0.25;

// Turning an object changes its measured scale by rounding, which must not cost a new shape.
bool IsAlike(const ColliderGeometry& a, const ColliderGeometry& b) {
    const auto isNear = [](Vec3 u, Vec3 v) { return Distance(u, v) <= 1e-5f * Length(u); };
    return a.kind == b.kind && a.mesh == b.mesh && isNear(a.box.size, b.box.size) &&
           isNear(a.stretch[0], b.stretch[0]) && isNear(a.stretch[1], b.stretch[1]) &&
           isNear(a.stretch[2], b.stretch[2]);
}

// The pose of an object in the world or on an ancestor. Summing local poses keeps the latter exact far from
// the origin.
btTransform PoseOn(const Object* ancestor, const Object& object) {
    if (!ancestor) return btTransform{ToBullet(object.Rotation()), ToBullet(object.Position())};
    Vec3 position;
    Quat rotation;
    for (const Object* link = &object; link != ancestor; link = link->Parent().Get()) {
        position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * position);
        rotation = link->LocalRotation() * rotation;
    }
    return btTransform{ToBullet(rotation), ToBullet(position * ancestor->WorldScale())};
}

}  // namespace

Proxy::~Proxy() {
    AttachTo(nullptr);
    LeaveTree();
}

bool Proxy::Refresh() {
    isStale = false;
    AttachTo(Body::Of(collider.AttachedBody()));
    // Reading the world pose is what makes the object report its next move.
    collider.object.LocalToWorld();

    const ColliderGeometry measured = collider.Geometry();
    const bool isReshaped = !shape || !IsAlike(measured, geometry);
    if (isReshaped) {
        geometry = measured;
        shape = Shape::Make(geometry);
        shape ? native.setCollisionShape(&shape->Native()) : LeaveTree();
    }
    offset = PoseOn(body ? &body->owner.object : nullptr, collider.object) *
             Translation(ToBullet(measured.box.center));
    if (body) body->pose.FollowObject();
    Place();
    return isReshaped;
}

void Proxy::AttachTo(Body* newBody) {
    if (newBody == body) return;
    if (body) std::erase(body->parts, this);
    body = newBody;
    if (body) body->parts.insert(std::ranges::lower_bound(body->parts, Id(), {}, &Proxy::Id), this);
}

void Proxy::Place(double seconds) {
    if (!shape) return;
    native.setWorldTransform(body ? body->pose.Current() * offset : offset);
    btVector3 low, high;
    shape->Native().getAabb(Pose(), low, high);
    volume = btDbvtVolume::FromMM(low, high);
    const double swing =
        IsSphere() ? 0 : Rigid().getAngularVelocity().length() * Extents().length() * seconds;
    volume.Expand(btVector3{1, 1, 1} * (kTouchGap + swing));
    volume.SignedExpand(VelocityAt(Pose().getOrigin()) * seconds);

    btDbvtVolume padded = volume;
    if (leaf) {
        tree.update(leaf, padded, kLeafSlack);
    } else {
        leaf = tree.insert(padded, this);
    }
}

btVector3 Proxy::VelocityAt(const btVector3& point) const {
    return Rigid().getVelocityInLocalPoint(point - Rigid().getCenterOfMassPosition());
}

bool Proxy::Overlaps(const btVector3& center, double radius) const {
    const btVector3 local = Pose().invXform(center);
    bool overlaps = false;
    shape->VisitPieces(local, radius,
                       [&](const Piece& piece) { overlaps |= piece.Nearest(local).distance < radius; });
    return overlaps;
}

void Proxy::LeaveTree() {
    if (leaf) tree.remove(std::exchange(leaf, nullptr));
}

}  // namespace engine::physics
