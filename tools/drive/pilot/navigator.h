#pragma once

#include "drive/pilot/lookout.h"

namespace drive {

// The ball as the pilot believes it to be now.
struct SeenBall {
    Vec3 position;
    Vec3 velocity;
};

// Knows where on the course the ball is, and decides where it should go from there: on, or to wait.
class Navigator {
public:
    // A horizontal velocity to aim for.
    struct Wish {
        Vec3 velocity;
        bool isWaiting = false;
    };

    // `reactionSeconds` is how old the pilot's sight of the world is.
    Navigator(Course course, const SeenBall& ball, float reactionSeconds);

    // Finds the ball anywhere on the course, as after a respawn.
    void Relocate();
    // Once a frame.
    void Follow(const RigidBody& body);

    Wish OnGround(Vec3 velocity);
    Wish InAir() const;
    // The rise of the way ahead for each unit of it, along its heading.
    Vec3 SlopeAhead(float distance) const;

private:
    Wish AlongCourse(Vec3 velocity, int stop) const;
    // The farthest point that the ball may now roll to.
    int ChooseStop(float speed) const;
    std::vector<int> StopsAhead() const;
    // Null when none is left.
    const Course::Wait* NextWait() const;
    bool IsWayClear(float speed, int stop) const;
    float SpeedAt(int point, int stop) const;

    Wish OnFerry();
    bool WillBeDocked(size_t ferry, int point, float side, float secondsAhead) const;
    std::optional<size_t> FerryFrom(int first, int last) const;

    const Course course;
    const SeenBall& ball;
    Lookout lookout;

    int point = 0;
    int frame = 0;
    float secondsWaiting = 0;
    int lastWaitServed = -1;
    std::optional<size_t> riding;
    bool isLeavingFerry = false;
};

}  // namespace drive
