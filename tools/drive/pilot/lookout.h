#pragma once

#include <deque>
#include <map>

#include "drive/pilot/course.h"
#include "drive/pilot/rhythm.h"
#include "engine/core/geometry.h"

namespace drive {

// Watches the moving things on the course ahead, to tell when the way will be clear and where a ferry will
// be.
class Lookout {
public:
    // What it sees reaches the pilot `delaySeconds` late; it foresees the present from that.
    Lookout(const Course& course, float delaySeconds);

    // To be called Rhythm::kSamplesPerSecond times a second, where the pilot last saw the ball.
    void Observe(int ballPoint, Vec3 ballPosition, const RigidBody& ball);

    // Whether something has been seen to sweep through the point.
    bool IsSwept(int point) const;
    // False also while the pattern isn't known yet.
    bool IsClear(int point, float secondsAhead) const;
    std::optional<Bounds> Deck(size_t ferry, float secondsAhead) const;
    // Where a ferry's deck is now, and how fast it goes, as far as the pilot can tell.
    Bounds DeckNow(size_t ferry) const;
    Vec3 DeckVelocity(size_t ferry) const;

private:
    // One look at the course.
    struct Glance {
        std::vector<Vec3> ferries;
        int first;
        std::vector<bool> blocked;  // of every other point from the first
    };
    void TakeIn(const Glance& glance);

    bool IsThreat(const RigidBody& body) const;
    bool IsBlocked(Vec3 center, const RigidBody& ball) const;

    const Course& course;
    const float delaySeconds;
    std::deque<Glance> unseen;
    std::map<int, Rhythm> blockings;  // by point; x is 1 while blocked
    std::vector<Rhythm> ferries;      // of their bodies' positions
};

// The box around a body's solid parts.
Bounds SolidBounds(const RigidBody& body);

}  // namespace drive
