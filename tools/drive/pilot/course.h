#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace drive {

using namespace engine;

inline constexpr float kBallRadius = 0.5f;

// The pilot's plan for a level: the line to roll along, how fast, and where the ball leaves the fixed ground.
struct Course {
    static constexpr float kSpacing = 0.25f;  // between points, seen from above
    static constexpr float kCruisingSpeed = 8;
    static constexpr float kBoardingSpeed = 3.5f;
    // What the plan allows for speeding up and braking; the ball can do more.
    static constexpr float kAcceleration = 8;

    struct Point {
        Vec3 position;  // on the surface
        Vec3 heading;   // horizontal
        float speed = kCruisingSpeed;
        float braking = kAcceleration;
    };
    // The numbers below are indices of points.
    struct Flight {
        int takeOff;
        int landing;  // where the ground begins again
        int aim;
    };
    // A moving platform that carries the ball from one point to another.
    struct Ferry {
        int entry;
        int exit;
        Ref<RigidBody> body;
    };
    struct Wait {
        int point;
        float seconds;
    };

    // Plans the level's route where the level now lies, by its short cuts if asked. Throws when it has none.
    static Course Plan(const Object& level, bool takesShortCuts = false);
    static int PointsIn(float distance) { return RoundToInt(distance / kSpacing); }

    int Last() const { return static_cast<int>(points.size()) - 1; }
    const Point& At(int index) const { return points[std::clamp(index, 0, Last())]; }
    // Of the points from `first` to `last`. Height counts for `heightWeight` of what distance does.
    int Nearest(Vec3 position, int first, int last, float heightWeight) const;

    std::vector<Point> points;
    std::vector<Flight> flights;
    std::vector<Ferry> ferries;
    std::vector<Wait> waits;
};

// How long a ball that rises at `upwardSpeed` takes to come down `height` above where it is; 0 if it never
// gets there.
float FlightTime(float upwardSpeed, float height);

}  // namespace drive
