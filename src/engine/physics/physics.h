#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Whether a query finds triggers.
enum class Triggers { Ignore, Include };

// Where a ray meets a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// The simulation as a whole. Queries see the running colliders, with bodies at their true poses.
class Physics {
public:
    static inline Vec3 gravity{0, -9.81f, 0};

    // The colliders that reach into the sphere, oldest first.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius,
                                                    LayerMask layers = LayerMask::All(),
                                                    Triggers triggers = Triggers::Ignore);
    static bool CheckSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                            Triggers triggers = Triggers::Ignore) {
        return !OverlapSphere(center, radius, layers, triggers).empty();
    }
    // The nearest hit. A ray doesn't see a convex collider that it starts in.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Ignore);

    // For the frame loop: before a step's FixedUpdate, after it, and after the frame's last step.
    static void ShowTruePoses();
    static void Step();
    static void ShowInterpolatedPoses();
};

void RegisterPhysicsComponents();

}  // namespace engine
