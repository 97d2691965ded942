#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/physics/simulation/contact.h"

namespace engine::physics {

// Remembers which colliders touch, and tells their listeners what has changed from step to step.
class Touches {
public:
    // The first report of a pair in a step is the one that counts.
    void Report(const Contact& contact);
    void ReportOverlap(Proxy& a, Proxy& b) { Report({&a, &b, kZero, kZero, 0}); }
    // Makes the step's calls, in the order in which the colliders were created.
    void Announce();
    // Ends the touches of a collider that is leaving the simulation.
    void EndAllOf(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };

    // As the older collider sees it.
    struct Touch {
        Collider* older;
        Collider* newer;
        bool isTrigger;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        bool isAnnounced;
        bool isCurrent;
    };
    struct Notice {
        Touch touch;
        Phase phase;
    };
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

    void SendNotices();
    static void Tell(const Notice& notice, Collider& own, Collider& other);

    std::map<Key, Touch> touches;
    // A callback may end other touches. Their exits queue up here, so none overtakes its own enter.
    std::deque<Notice> notices;
    bool isSending = false;
};

}  // namespace engine::physics
