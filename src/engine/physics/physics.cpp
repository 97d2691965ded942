/*
 * Answers spatial queries and drives the simulation for the frame loop. A query first gathers
 * proxies whose bounds meet a rough volume, drops those with an unwanted layer or trigger setting,
 * and then tests the exact forms. The frame loop's calls go to the one shared Simulation, with the
 * time and gravity of the moment.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/scene/object.h"

namespace engine {

using namespace physics;

namespace {

// Keeps an endless ray within the range where its arithmetic is exact enough.
constexpr float kLongestRay = 1e4f;

std::vector<Proxy*> Candidates(const btDbvtVolume& volume, LayerMask layers, Triggers triggers) {
    std::vector<Proxy*> proxies = Simulation::Get().ProxiesIn(volume);
    // Filtering comes before the exact tests, so a collider on an excluded layer can't hide one
    // behind it from a ray.
    std::erase_if(proxies, [&](const Proxy* proxy) {
        return !layers.Contains(proxy->collider.object.Layer()) ||
               (proxy->collider.isTrigger && triggers == Triggers::Ignore);
    });
    return proxies;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers,
                                                  Triggers triggers) {
    std::vector<Ref<Collider>> colliders;
    for (const Proxy* proxy : Candidates(btDbvtVolume::FromCR(ToBullet(center), radius), layers, triggers)) {
        // The volume is a box around the sphere, so a collider near one of its corners can be a
        // candidate without touching the sphere.
        if (proxy->Overlaps(ToBullet(center), radius)) colliders.push_back(proxy->collider);
    }
    return colliders;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
    const btVector3 ends[] = {ToBullet(ray.origin),
                              ToBullet(ray.PointAt(std::min(maxDistance, kLongestRay)))};
    const btTransform from{btQuaternion::getIdentity(), ends[0]};
    const btTransform to{btQuaternion::getIdentity(), ends[1]};
    btCollisionWorld::ClosestRayResultCallback nearest{ends[0], ends[1]};
    Ref<Collider> collider;
    for (Proxy* proxy : Candidates(btDbvtVolume::FromPoints(ends, 2), layers, triggers)) {
        // A radius of 0 asks whether the starting point itself is inside.
        if (proxy->Overlaps(ends[0], 0)) continue;
        // All candidates share one callback, which accepts a hit only when it is closer than the
        // best so far. The proxy that it names last is therefore the nearest, whatever the order
        // of the candidates.
        btCollisionWorld::rayTestSingle(from, to, &proxy->native, proxy->native.getCollisionShape(),
                                        proxy->Pose(), nearest);
        if (nearest.m_collisionObject == &proxy->native) collider = proxy->collider;
    }
    if (!collider) return std::nullopt;
    const Vec3 point = FromBullet(nearest.m_hitPointWorld);
    return RaycastHit{collider, point, Normalized(FromBullet(nearest.m_hitNormalWorld)),
                      Distance(ray.origin, point)};
}

void Physics::ShowTruePoses() {
    // A fraction of 1 shows the latest pose itself, with no blending towards the one before.
    Simulation::Get().ShowPoses(1);
}

void Physics::Step() {
    Simulation::Get().Step(Time::Delta(), ToBullet(gravity));
}

void Physics::ShowInterpolatedPoses() {
    Simulation::Get().ShowPoses(Time::StepFraction());
}

void RegisterPhysicsComponents() {
    ComponentClasses::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, RigidBody,
                               HingeJoint>();
}

}  // namespace engine
