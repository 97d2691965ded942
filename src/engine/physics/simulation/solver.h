#pragma once

#include <deque>
#include <span>

#include "engine/physics/simulation/contact.h"

namespace engine::physics {

// Has the library change the bodies' velocities so that they respect their contacts and joints.
class Solver {
public:
    Solver();

    void Solve(std::span<Body* const> bodies, std::span<const Contact> contacts,
               std::span<btTypedConstraint*> joints, double seconds);

private:
    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    // One for each contact, reused.
    std::deque<btPersistentManifold> manifolds;
};

}  // namespace engine::physics
