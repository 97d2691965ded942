/*
 * Turns each contact into a library manifold with a single point, has the library's solver work on
 * the bodies, manifolds and joints together, and copies the resulting impulses back into the
 * contacts' memories. A contact that comes with a memory starts from the impulse kept there, so a
 * resting body begins close to its answer. The manifolds outlast the call and are refilled each
 * time.
 */
#include "engine/physics/simulation/solver.h"

namespace engine::physics {
namespace {

// Slower impacts don't bounce, so that a bouncy body comes to rest.
constexpr double kBounceSpeed = 2;

// The normal points from b towards a. A sphere's own point is measured from its centre, because
// its contact may carry a gap that isn't the distance to the contact point.
btManifoldPoint ToManifoldPoint(const Contact& contact) {
    const Collider &a = contact.a->collider, &b = contact.b->collider;
    btManifoldPoint point{kZero, kZero, contact.normal, contact.gap};
    point.m_positionWorldOnB = contact.point;
    point.m_positionWorldOnA = contact.a->IsSphere()
                                   ? contact.a->Pose().getOrigin() - contact.normal * contact.a->Extents().x()
                                   : contact.point + contact.normal * contact.gap;
    // Frictions of 0.4 and 0.8 average 0.6, and a limit of 0.5 on either collider lowers that to
    // 0.5.
    point.m_combinedFriction = std::min({(a.friction + b.friction) / 2, a.frictionLimit, b.frictionLimit});
    if (contact.memory) point.m_appliedImpulse = contact.memory->m_appliedImpulse;

    // Positive along the normal while the two close in: a ball falling at 3 onto a resting floor
    // gives 3, which is above the bounce speed.
    const btVector3 approach =
        contact.b->VelocityAt(contact.point) - contact.a->VelocityAt(point.m_positionWorldOnA);
    if (a.bounciness + b.bounciness > 0 && approach.dot(contact.normal) > kBounceSpeed) {
        point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
        // The library would take the speed that closes the gap off the rebound.
        point.setDistance(std::min(contact.gap, 0.0));
    }
    return point;
}

}  // namespace

Solver::Solver() {
    settings.m_numIterations = 20;
    // The iterations end early once the squared error has fallen this low.
    settings.m_leastSquaresResidualThreshold = 1e-10;
    // Overlaps are undone without adding speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void Solver::Solve(std::span<Body* const> bodies, std::span<const Contact> contacts,
                   std::span<btTypedConstraint*> joints, double seconds) {
    std::vector<btCollisionObject*> objects;
    for (Body* body : bodies) {
        // The library tells kinematic bodies apart by this index.
        body->rigid.setWorldArrayIndex(static_cast<int>(objects.size()));
        objects.push_back(&body->rigid);
    }
    // Grown before any pointer into it is taken, and never shrunk.
    if (manifolds.size() < contacts.size()) manifolds.resize(contacts.size());
    std::vector<btPersistentManifold*> used;
    for (const Contact& contact : contacts) {
        btPersistentManifold& manifold = *used.emplace_back(&manifolds[used.size()]);
        manifold.setBodies(&contact.a->Rigid(), &contact.b->Rigid());
        // The library drops points whose gap exceeds this threshold, and contacts that are still
        // ahead of a sphere have a gap.
        manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
        manifold.setNumContacts(1);
        manifold.getContactPoint(0) = ToManifoldPoint(contact);
    }

    settings.m_timeStep = seconds;
    solver.solveGroup(objects.data(), static_cast<int>(objects.size()), used.data(),
                      static_cast<int>(used.size()), joints.data(), static_cast<int>(joints.size()), settings,
                      nullptr, nullptr);

    // Manifold i was filled from contact i, so the indices match.
    for (size_t i = 0; i < contacts.size(); ++i) {
        if (contacts[i].memory)
            contacts[i].memory->m_appliedImpulse = used[i]->getContactPoint(0).m_appliedImpulse;
    }
}

}  // namespace engine::physics
