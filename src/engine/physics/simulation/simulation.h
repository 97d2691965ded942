#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/physics/simulation/hinge.h"
#include "engine/physics/simulation/library_contacts.h"
#include "engine/physics/simulation/solver.h"
#include "engine/physics/simulation/touches.h"

namespace engine::physics {

// The running colliders, bodies and joints, and the step that moves them. It drives the library's tree,
// contact finders and solver itself, because the library's world visits every fixed collider in every step.
class Simulation {
public:
    static Simulation& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider is looked at again before the next step or query.
    void Invalidate(const Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void InvalidateBodyOrder() { areBodiesSorted = false; }
    void Add(const HingeJoint& joint) { hinges.try_emplace(joint.Id(), joint); }
    void Remove(const HingeJoint& joint) { hinges.erase(joint.Id()); }
    const Hinge& HingeOf(const HingeJoint& joint) const { return hinges.at(joint.Id()); }

    void Step(double step, const btVector3& gravity);
    // Puts the bodies' objects a fraction of the way through the last step.
    void ShowPoses(double fraction);
    // The colliders that may reach into the volume, oldest first.
    std::vector<Proxy*> ProxiesIn(const btDbvtVolume& volume);

private:
    void CatchUp();
    void SortBodies();
    void Search(const btDbvtVolume& volume, std::vector<Proxy*>& found);
    // The pairs of colliders near each other that a body's parts make, each once.
    void VisitNeighbours(const std::function<void(Proxy&, Proxy&)>& visit);
    void FindContacts(double seconds);
    // Which bodies' parts are in trigger volumes where the step ends.
    void FindOverlaps();
    void Examine(Proxy& a, Proxy& b, double seconds);
    bool Overlap(Proxy& a, Proxy& b);

    btDbvt tree;
    btNodeStack searchStack;
    int additionsSinceBalancing = 0;
    std::unordered_map<std::uint64_t, Proxy> proxies;
    std::vector<std::uint64_t> staleProxies;
    // Parents come before their children.
    std::vector<Body*> bodies;
    bool areBodiesSorted = true;
    std::map<std::uint64_t, Hinge> hinges;

    std::vector<Contact> contacts;
    std::vector<Contact> sphereContacts;
    LibraryContacts libraryContacts;
    Solver solver;
    Touches touches;
};

}  // namespace engine::physics
