#pragma once

#include <map>

#include "drive/pilot/course.h"
#include "drive/pilot/rhythm.h"
#include "engine/core/geometry.h"

namespace drive {

// Watches the moving things on the course ahead, to tell when the way will be clear and where a ferry will
// be.
class Lookout {
public:
    explicit Lookout(const Course& course) : course(course), ferries(course.ferries.size()) {}

    // To be called Rhythm::kSamplesPerSecond times a second.
    void Observe(int ballPoint, const RigidBody& ball);

    // Whether something has been seen to sweep through the point.
    bool IsSwept(int point) const;
    // False also while the pattern isn't known yet.
    bool IsClear(int point, float secondsAhead) const;
    std::optional<Bounds> Deck(size_t ferry, float secondsAhead) const;

private:
    bool IsThreat(const RigidBody& body) const;
    bool IsBlocked(Vec3 center, const RigidBody& ball) const;

    const Course& course;
    std::map<int, Rhythm> blockings;  // by point; x is 1 while blocked
    std::vector<Rhythm> ferries;      // of their bodies' positions
};

// The box around a body's solid parts.
Bounds SolidBounds(const RigidBody& body);

}  // namespace drive
