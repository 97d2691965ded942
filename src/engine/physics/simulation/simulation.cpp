/*
 * Runs the physics world: moves the bodies in sub-steps, finds what touches or overlaps, and shows
 * the outcome on the objects. Changed colliders are only queued by Invalidate; CatchUp applies
 * them before a step or a query searches the tree. Each sub-step accelerates the bodies, claims
 * the space they may sweep, gathers contacts there, solves them and advances the poses. Bodies,
 * parts and search results are kept in an order set by depth and ids, so that it doesn't vary with
 * addresses.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/core/immortal.h"
#include "engine/physics/simulation/sphere_contacts.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

constexpr int kSubSteps = 2;
// Colliders added in the order of a track make the tree lopsided; it is rebuilt after this many.
constexpr int kAdditionsPerBalancing = 64;

int DepthOf(const Object& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

Simulation& Simulation::Get() {
    static Immortal<Simulation> simulation;
    return *simulation;
}

void Simulation::Add(Collider& collider) {
    // The proxy starts without a shape or a leaf; the first CatchUp gives it both.
    proxies.try_emplace(collider.Id(), collider, tree);
    ++additionsSinceBalancing;
    Invalidate(collider);
}

void Simulation::Remove(Collider& collider) {
    // The library's pairs hold on to the proxy's native object, so they must go while it still
    // exists.
    libraryContacts.Forget(proxies.at(collider.Id()));
    proxies.erase(collider.Id());
    touches.EndAllOf(collider);
}

void Simulation::Invalidate(const Collider& collider) {
    // The flag keeps a collider from being queued twice before it is refreshed.
    const auto found = proxies.find(collider.Id());
    if (found != proxies.end() && !std::exchange(found->second.isStale, true))
        staleProxies.push_back(collider.Id());
}

void Simulation::Add(Body& body) {
    bodies.push_back(&body);
    InvalidateBodyOrder();
    for (const Ref<Collider>& collider : body.owner.object.GetAllInChildren<Collider>())
        Invalidate(*collider);
}

void Simulation::Remove(Body& body) {
    std::erase(bodies, &body);
    // The loop runs over a copy, because AttachTo erases the part from the body's own list.
    for (Proxy* part : std::vector{body.parts}) {
        part->AttachTo(nullptr);
        Invalidate(part->collider);
    }
}

void Simulation::Step(double step, const btVector3& gravity) {
    SortBodies();
    for (Body* body : bodies) body->pose.FollowObject();
    CatchUp();
    for (Body* body : bodies) body->BeginStep(step, gravity);
    std::vector<btTypedConstraint*> joints;
    for (auto& [id, hinge] : hinges) {
        if (btTypedConstraint* joint = hinge.BeginStep()) joints.push_back(joint);
    }

    // A step of 0.02 makes two sub-steps of 0.01, and Advance is told 0.5 and then 1 as the share
    // of the step that is done.
    const double seconds = step / kSubSteps;
    for (int done = 1; done <= kSubSteps; ++done) {
        for (Body* body : bodies) {
            body->Accelerate(seconds);
            // Place stretches the volume along the velocity, so it has to follow Accelerate, or a
            // fast body's contacts could be missed.
            for (Proxy* part : body->parts) part->Place(seconds);
        }
        FindContacts(seconds);
        solver.Solve(bodies, contacts, joints, seconds);
        for (Body* body : bodies) body->Advance(seconds, static_cast<double>(done) / kSubSteps);
    }

    for (Body* body : bodies) {
        body->pose.EndStep();
        // Placed without a time, the volumes lose their sweep and fit where the bodies ended,
        // which is what FindOverlaps searches with.
        for (Proxy* part : body->parts) part->Place();
    }
    FindOverlaps();
    ShowPoses(1);
    touches.Announce();
}

void Simulation::ShowPoses(double fraction) {
    SortBodies();
    // All teleports are noted first, since showing a body also moves the objects of the bodies under it.
    for (Body* body : bodies) body->pose.FollowObject();
    // A body that isn't interpolated is shown at its latest pose, whatever the fraction.
    for (Body* body : bodies) body->pose.Show(body->owner.interpolate ? fraction : 1, !body->IsDynamic());
}

std::vector<Proxy*> Simulation::ProxiesIn(const btDbvtVolume& volume) {
    CatchUp();
    std::vector<Proxy*> found;
    Search(volume, found);
    return found;
}

void Simulation::CatchUp() {
    for (std::uint64_t id : staleProxies) {
        const auto found = proxies.find(id);
        // A new shape may need a different algorithm, so the pairs found for the old one are
        // dropped. Ids of colliders removed since they were queued are passed over.
        if (found != proxies.end() && found->second.Refresh()) libraryContacts.Forget(found->second);
    }
    staleProxies.clear();
    if (additionsSinceBalancing < kAdditionsPerBalancing) return;
    additionsSinceBalancing = 0;
    tree.optimizeTopDown(8);
}

void Simulation::SortBodies() {
    if (std::exchange(areBodiesSorted, true)) return;
    // Parents come before their children, and ids settle the order at equal depth.
    std::ranges::sort(bodies, {}, [](const Body* body) {
        return std::pair{DepthOf(body->owner.object), body->owner.Id()};
    });
}

void Simulation::Search(const btDbvtVolume& volume, std::vector<Proxy*>& found) {
    struct Collector : btDbvt::ICollide {
        explicit Collector(std::vector<Proxy*>& found) : found(found) {}
        using ICollide::Process;
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }
        std::vector<Proxy*>& found;
    } collector{found};
    found.clear();
    tree.collideTVNoStackAlloc(tree.m_root, volume, searchStack, collector);
    // Leaves are padded to spare the tree changes, so each find is checked again against its
    // proxy's tighter volume.
    std::erase_if(found, [&](const Proxy* proxy) {
        return !proxy->IsDetectable() || !Intersect(proxy->Volume(), volume);
    });
    // The tree's own order depends on addresses.
    std::ranges::sort(found, {}, &Proxy::Id);
}

void Simulation::VisitNeighbours(const std::function<void(Proxy&, Proxy&)>& visit) {
    std::vector<Proxy*> neighbours;
    for (Body* body : bodies) {
        // The search starts from bodies only, so two fixed colliders are not paired. Parts of the
        // same body are skipped, and a fixed neighbour is taken whatever its id.
        for (Proxy* part : body->parts) {
            if (!part->IsDetectable()) continue;
            Search(part->Volume(), neighbours);
            for (Proxy* other : neighbours) {
                // Two bodies find each other; the older collider's finding is the one that counts.
                if (other->Carrier() == body || (other->Carrier() && other->Id() < part->Id())) continue;
                if (Layers::Touch(part->collider.object.Layer(), other->collider.object.Layer()))
                    visit(*part, *other);
            }
        }
    }
}

void Simulation::FindContacts(double seconds) {
    contacts.clear();
    sphereContacts.clear();
    VisitNeighbours([&](Proxy& a, Proxy& b) { Examine(a, b, seconds); });
    libraryContacts.ForgetUnused();

    // Sphere contacts wait in their own list until all pairs are examined, since they are smoothed
    // together.
    SmoothSphereContacts(sphereContacts);
    contacts.insert(contacts.end(), sphereContacts.begin(), sphereContacts.end());
    // Reporting comes before the erasure, so that contacts which are merely near still count as
    // touches though the solver doesn't get them.
    for (const Contact& contact : contacts) touches.Report(contact);
    std::erase_if(contacts, [](const Contact& contact) { return !contact.isPressing; });
}

// A trigger sees what is in it where the step ends, so that a body that passes from one volume into the next
// within a step is never seen in both.
void Simulation::FindOverlaps() {
    VisitNeighbours([&](Proxy& a, Proxy& b) {
        if (!a.collider.isTrigger && !b.collider.isTrigger) return;
        // Of two spheres, one that is free to roll leads.
        const bool isSwapped = b.IsSphere() && (!a.IsSphere() || !a.IsDynamic());
        if (Overlap(isSwapped ? b : a, isSwapped ? a : b)) touches.ReportOverlap(a, b);
    });
}

void Simulation::Examine(Proxy& a, Proxy& b, double seconds) {
    // Triggers are left to FindOverlaps, and a pair in which neither is dynamic has nothing for
    // the solver to push.
    if (a.collider.isTrigger || b.collider.isTrigger || !(a.IsDynamic() || b.IsDynamic())) return;
    // Of two spheres, one that is free to roll leads.
    const bool isSwapped = b.IsSphere() && (!a.IsSphere() || !a.IsDynamic());
    Proxy& first = isSwapped ? b : a;
    Proxy& second = isSwapped ? a : b;
    first.IsSphere() ? FindSphereContacts(first, second, seconds, sphereContacts)
                     : libraryContacts.Find(a, b, contacts);
}

bool Simulation::Overlap(Proxy& a, Proxy& b) {
    // A sphere's extents are alike, so x serves as its radius.
    if (a.IsSphere()) return b.Overlaps(a.Pose().getOrigin(), a.Extents().x());
    std::vector<Contact> found;
    libraryContacts.Find(a, b, found);
    // The contacts stay in a local list, out of the solver's reach. Find also gives shapes that
    // are only close, so just a negative gap counts.
    return std::ranges::any_of(found, [](const Contact& contact) { return contact.gap < 0; });
}

}  // namespace engine::physics
