/*
 * Plans the course that the pilot follows: a row of evenly spaced points with a heading and a
 * speed, plus the flights, ferries and waits along it. Planner first lays points between the
 * waypoints, then sets them on the ground, and lowers speeds for bends, crests and ferries. A last
 * pass from the finish back makes the speeds ones that braking can meet and gives flights their
 * take-off speed. The list of settings runs parallel to the points, so both must grow together.
 */
#include "drive/pilot/course.h"

#include "drive/pilot/waypoints.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "level_elements/behaviours/trampoline.h"

namespace drive {
namespace {

constexpr float kSpacing = Course::kSpacing;
constexpr float kIceSpeed = 6;
constexpr float kIceBraking = 2.5f;
// The cap on a planned flight speed, and also the answer where no flight time can be found.
constexpr float kFastestTakeOff = 20;
// The least ground that a flight aims to have behind it, and the farthest that it aims.
constexpr float kLandingMargin = 1.75f;
constexpr float kLongestLanding = 12;
// What drag takes off a flight.
constexpr float kFlightAllowance = 1.03f;

// How far before an edge a trampoline is looked for, and how near its middle it throws the ball.
constexpr float kPadReach = 5;
constexpr float kPadRadius = 1.3f;

float Gravity() {
    return -Physics::gravity.y;
}

// Turns waypoints into a course, a step of the plan at a time.
class Planner {
public:
    explicit Planner(const std::vector<Waypoint>& waypoints) {
        for (size_t i = 1; i < waypoints.size(); ++i) AddStretch(waypoints[i - 1], waypoints[i]);
        if (course.points.empty()) throw std::runtime_error{"the level's route is empty"};
        // Runs over all points before any slowing for shape, which compares the heights of points
        // ahead and behind.
        for (int index = 0; index <= course.Last(); ++index) FeelGround(index);
        for (int index = 0; index <= course.Last(); ++index) SlowForShape(index);
        for (const Course::Ferry& ferry : course.ferries) {
            for (int index = ferry.entry - 2; index <= ferry.exit + 2; ++index)
                Limit(index, Course::kBoardingSpeed);
        }
        // Has to be last, as it spreads the limits set so far back along the course.
        PlanBackwards();
    }

    Course course;

private:
    struct Setting {
        float width;
        bool hasOwnSpeed;
        bool isOnGround;
        bool isSlippery = false;
    };

    void AddStretch(const Waypoint& from, const Waypoint& to) {
        const Vec3 span = Horizontal(to.position - from.position);
        const int first = course.Last() + 1;
        // The stretch includes its start but not its end, which the next stretch adds: with a
        // count of 4 the points lie at 0, 0.25, 0.5 and 0.75 of the way.
        const int count = Course::PointsIn(Length(span));
        // A way 2 wide gives 2.5 + 4 = 6.5, if the cruising speed allows it.
        const float speed = to.speed.value_or(std::min(Course::kCruisingSpeed, 2.5f + 2 * to.width));
        for (int i = 0; i < count; ++i) {
            course.points.push_back(
                {Lerp(from.position, to.position, static_cast<float>(i) / count), Normalized(span), speed});
            settings.push_back({to.width, to.speed.has_value(), !to.isLanding && !to.ferry});
        }
        const int next = first + count;
        if (to.ferry) {
            // The way onto a ferry is straight on, wherever it then goes.
            for (int i = first; i < next; ++i) course.points[i].heading = course.At(first - 1).heading;
            course.ferries.push_back({first, next, to.ferry});
        }
        // The take-off is the last point before the gap and the landing is the first one after it.
        // The aim starts at the landing and is moved by PlanFlight.
        if (to.isLanding) course.flights.push_back({first - 1, next, next});
        if (to.wait) course.waits.push_back({next, *to.wait});
    }

    void FeelGround(int index) {
        if (!settings[index].isOnGround) return;
        Course::Point& point = course.points[index];
        // Starts 0.7 above the point and so finds ground down to 1.8 below it. Colliders attached
        // to a body are passed over, and the point then keeps its height.
        const auto ground = Physics::Raycast({point.position + kUp * 0.7f, -kUp}, 2.5f);
        if (!ground || ground->collider->AttachedBody()) return;
        point.position.y = ground->point.y;
        if (ground->collider->object.tag != "slippery") return;
        settings[index].isSlippery = true;
        point.braking = kIceBraking;
        if (!settings[index].hasOwnSpeed) Limit(index, kIceSpeed);
    }

    // Bends need grip, and a crest throws the ball off the ground.
    void SlowForShape(int index) {
        const Setting& setting = settings[index];
        if (setting.hasOwnSpeed || !setting.isOnGround) return;
        const int reach = Course::PointsIn(1);
        // The turn in degrees between one unit before the point and one unit after it.
        const float bend = Angle(course.At(index - reach).heading, course.At(index + reach).heading);
        const float atRightAngle =
            (1.2f + 0.9f * std::min(setting.width, 5.f)) * (setting.isSlippery ? 0.6f : 1);
        // A way 3 wide allows 1.2 + 2.7 = 3.9 in a right angle. A bend of 22.5 degrees allows
        // sqrt(4) times that, 7.8, and ice takes off two fifths.
        if (bend > 5) Limit(index, atRightAngle * std::sqrt(90 / bend));
        // Level ground that turns into a slope of -0.5 is a crest of 0.5, which limits the speed
        // to 7 - 2 = 5. From 0.75 on the limit stays at 4.
        const float crest = Slope(index - reach, index) - Slope(index, index + reach);
        if (crest > 0.15f && IsOnGround(index + reach)) Limit(index, std::max(7 - 4 * crest, 4.f));
    }

    // From the finish back, so that every speed is one that the ball can brake from in time.
    void PlanBackwards() {
        auto flight = course.flights.rbegin();
        for (int index = course.Last() - 1; index >= 0; --index) {
            if (flight != course.flights.rend() && index < flight->landing) {
                // PlanFlight has set the speeds from the run-up to the landing. Adding 1 makes up
                // for the loop's own step, so planning goes on at the very point it returned.
                index = PlanFlight(*flight++) + 1;
                continue;
            }
            const float next = course.At(index + 1).speed;
            // The highest speed from which braking over one spacing reaches the next point's
            // speed.
            Limit(index, std::sqrt(next * next + 2 * course.At(index).braking * kSpacing));
        }
    }

    // Aims as far in as the speed that is right there will carry. Gives the point before the take-off.
    int PlanFlight(Course::Flight& flight) {
        const Launch launch = FindLaunch(flight);
        const Vec3 heading = course.At(flight.landing).heading;
        const auto isLandable = [&](int index) {
            return IsOnGround(index) && Dot(course.At(index).heading, heading) > 0.9f;
        };
        // Counts the points from the landing on that have ground and head nearly the same way, up
        // to 12 units.
        int room = 0;
        while (room < Course::PointsIn(kLongestLanding) && isLandable(flight.landing + room)) ++room;
        flight.aim = flight.landing + std::min(Course::PointsIn(kLandingMargin), room / 2);
        const float runUp = course.At(launch.point).speed;
        // Keeps the farthest aim that needs no more speed than the run-up allows and the plan has
        // at that aim, with 1.75 units of ground left beyond it. Points past the landing are
        // already planned, as the pass runs backwards.
        for (int aim = flight.aim; aim < flight.landing + room - Course::PointsIn(kLandingMargin); ++aim) {
            if (SpeedToReach(launch, aim) <= std::min(runUp, course.At(aim).speed)) flight.aim = aim;
        }

        const float speed = settings[launch.point].hasOwnSpeed ? runUp : SpeedToReach(launch, flight.aim);
        flight.takeOff = launch.point;
        const int ready = std::max(launch.point - Course::PointsIn(1.5f), 0);
        // The take-off speed is held from 1.5 units before the launch to the landing, in place of
        // earlier limits.
        for (int index = ready; index < flight.landing; ++index) course.points[index].speed = speed;
        // The run-up may be faster than its width would otherwise allow.
        for (int index = ready - 1;
             index >= 0 && Dot(course.At(index).heading, course.At(ready).heading) > 0.99f; --index) {
            // The square of the speed from which the ball can still gain the take-off speed by
            // then. At zero or below, a standing start is enough and no more points need raising.
            const float needed = speed * speed - 2 * Course::kAcceleration * (ready - index) * kSpacing;
            if (needed <= 0 || !IsOnGround(index)) break;
            course.points[index].speed = std::max(course.At(index).speed, std::sqrt(needed));
        }
        return ready - 1;
    }

    struct Launch {
        int point;
        float slope;
        float bounce;  // the upward speed that a trampoline gives
    };

    Launch FindLaunch(const Course::Flight& flight) const {
        for (const Ref<level_elements::Trampoline>& pad : FindComponents<level_elements::Trampoline>()) {
            for (int index = flight.takeOff - Course::PointsIn(kPadReach); index <= flight.takeOff; ++index) {
                // A trampoline near the route before the edge moves the launch to the first point
                // within its radius. Without one, the launch is the edge itself with the slope
                // leading up to it.
                if (Distance(course.At(index).position, pad->object.Position()) < kPadRadius)
                    return {index, 0, pad->force};
            }
        }
        return {flight.takeOff, Slope(flight.takeOff - 2, flight.takeOff), 0};
    }

    float SpeedToReach(const Launch& launch, int aim) const {
        const Vec3 span = course.At(aim).position - course.At(launch.point).position;
        const float distance = Length(Horizontal(span));
        // How far the aim lies below the line of the launch slope. For an aim 6 away and 2 lower
        // with a slope of 0.5 this is 5. At a gravity of 10 the flight takes 1 second, so the
        // speed is 6 * 1.03 = 6.18.
        const float fall = distance * launch.slope - span.y;
        const float seconds = launch.bounce > 0 ? FlightTime(launch.bounce, span.y)
                                                : std::sqrt(2 * std::max(fall, 0.f) / Gravity());
        return seconds > 0 ? std::min(kFlightAllowance * distance / seconds, kFastestTakeOff)
                           : kFastestTakeOff;
    }

    float Slope(int from, int to) const {
        return (course.At(to).position.y - course.At(from).position.y) / ((to - from) * kSpacing);
    }
    bool IsOnGround(int index) const {
        return index >= 0 && index <= course.Last() && settings[index].isOnGround;
    }
    void Limit(int index, float speed) {
        // Only ever lowers a speed, and skips points outside the course, so callers may reach past
        // its ends.
        if (index >= 0 && index <= course.Last())
            course.points[index].speed = std::min(course.At(index).speed, speed);
    }

    std::vector<Setting> settings;  // by point
};

}  // namespace

Course Course::Plan(const Object& level, bool takesShortCuts) {
    const Ref<level_elements::LevelRoute> route = level.Get<level_elements::LevelRoute>();
    if (!route) throw std::runtime_error{"the level has no route"};
    return Planner{ListWaypoints(*route, takesShortCuts)}.course;
}

int Course::Nearest(Vec3 position, int first, int last, float heightWeight) const {
    const auto distance = [&](int index) {
        // The weight is applied before squaring: 0.5 makes height count a quarter, and 0 ignores
        // it.
        return SquaredLength((At(index).position - position) * Vec3{1, heightWeight, 1});
    };
    int nearest = std::clamp(first, 0, Last());
    for (int index = nearest; index <= std::min(last, Last()); ++index) {
        // Of equally near points the earliest wins. If last is before first, the clamped first is
        // the answer.
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

float FlightTime(float upwardSpeed, float height) {
    // With speed 10, gravity 10 and a height of 3.2 this is 100 - 64 = 36, so the ball passes that
    // height on its way down after (10 + 6) / 10 = 1.6 seconds. A negative value means that it
    // never gets so high, and the time is 0.
    const float landingSpeedSquared = upwardSpeed * upwardSpeed - 2 * Gravity() * height;
    return landingSpeedSquared < 0 ? 0 : (upwardSpeed + std::sqrt(landingSpeedSquared)) / Gravity();
}

}  // namespace drive
