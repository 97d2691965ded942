/*
 * Turns the plan and the seen state of the ball into the velocity that the pilot should aim for.
 * Follow runs once a frame and keeps `point`, the ball's place on the course, along with the waits
 * and the ferry being ridden; OnGround, InAir and SlopeAhead rely on that state. On the ground,
 * ChooseStop picks how far the ball may go and AlongCourse steers there, while OnFerry takes over
 * on a deck. Follow searches only close to the last point, so a ball that is put elsewhere needs
 * Relocate.
 */
#include "drive/pilot/navigator.h"

#include <climits>

#include "drive/driver.h"

namespace drive {
namespace {

constexpr float kSpacing = Course::kSpacing;
// From deciding on a stroke to its taking effect, on average.
constexpr float kLag = 0.12f;
constexpr float kLookAheadSeconds = 0.42f;
constexpr float kPlanningDistance = 16;
// The room that the ball needs to wait between two dangers, and how far before one it stops.
constexpr float kRefuge = 1.75f;
constexpr float kStandOff = 0.9f;
constexpr float kHardestBraking = 16;
// How early or late the ball may be, and must still get through.
constexpr float kTimeMargin = 0.12f;
// After waiting this long the pilot takes a way without a margin, and after three times as long any way.
constexpr float kPatience = 9;
// For each unit of distance from where the ball should rest, in units a second.
constexpr float kHoldingGain = 2.2f;

float Ahead(Vec3 position, const Course::Point& point) {
    return Dot(position - point.position, point.heading);
}

}  // namespace

// The lookout refers to the member `course`, not the moved parameter, so that member has to be
// initialized before it. The ball's position must already be set, as Relocate reads it.
Navigator::Navigator(Course plannedCourse, const SeenBall& ball, float reactionSeconds)
    : course(std::move(plannedCourse)), ball(ball), lookout(course, reactionSeconds) {
    Relocate();
}

void Navigator::Relocate() {
    // Searches the whole course. Height counts double, to tell apart stretches that pass over one
    // another.
    point = course.Nearest(ball.position, 0, course.Last(), 2);
    // Waits behind the ball count as served, but one at this very point doesn't. The starting
    // value lies far enough back not to limit the search in Follow.
    lastWaitServed = point - Course::PointsIn(kPlanningDistance);
    for (const Course::Wait& wait : course.waits) {
        if (wait.point < point) lastWaitServed = std::max(lastWaitServed, wait.point);
    }
    secondsWaiting = 0;
    riding.reset();
}

void Navigator::Follow(const RigidBody& body) {
    if (frame++ % (Driver::kFramesPerSecond / Rhythm::kSamplesPerSecond) == 0)
        lookout.Observe(point, ball.position, body);
    const bool isResting = Length(ball.velocity) < 1;
    secondsWaiting = isResting ? secondsWaiting + 1.f / Driver::kFramesPerSecond : 0;

    // While riding, `point` stays at the ferry's entry. It jumps to the exit once the ball has set
    // off and rolled past it.
    if (riding) {
        const int exit = course.ferries[*riding].exit;
        if (!isLeavingFerry || Ahead(ball.position, course.At(exit)) < 0) return;
        point = exit;
        riding.reset();
    }
    // The search stops at the next ferry, across which the ball doesn't follow the line, and at the next
    // wait, where the line may turn back on itself.
    const Course::Wait* wait = NextWait();
    const int reach = std::min(point + Course::PointsIn(3), wait ? wait->point : INT_MAX);
    const std::optional<size_t> ferry = FerryFrom(point, reach);
    const int last = ferry ? course.ferries[*ferry].entry : reach;
    // The point may slip back by 2 a frame, but never behind a served wait, where the line may run
    // close to itself.
    point = course.Nearest(ball.position, std::max(point - 2, lastWaitServed), last, 0);
    if (ferry && point == last && Ahead(ball.position, course.At(last)) > 0.2f) {
        riding = ferry;
        isLeavingFerry = false;
    }

    // Within 3 points, or 0.75 units, is near enough. Moving `point` on to the wait lets the next
    // search go beyond it.
    if (wait && wait->point - point <= 3 && secondsWaiting >= wait->seconds)
        point = lastWaitServed = wait->point;
}

Navigator::Wish Navigator::OnGround(Vec3 velocity) {
    return riding ? OnFerry() : AlongCourse(velocity, ChooseStop(Dot(velocity, course.At(point).heading)));
}

Navigator::Wish Navigator::InAir() const {
    const Vec3 position = ball.position, velocity = ball.velocity;
    if (riding) return {Horizontal(velocity)};
    for (const Course::Flight& flight : course.flights) {
        if (point < flight.takeOff - 2 || point > flight.aim + Course::PointsIn(0.5f)) continue;
        // The ball's centre comes down one radius above the surface.
        const Vec3 aim = course.At(flight.aim).position + kUp * kBallRadius;
        const float seconds = FlightTime(velocity.y, aim.y - position.y);
        // On the way down to a trampoline the flight from it has yet to begin.
        if (seconds > 2 * kLag) return {Horizontal(aim - position) / seconds};
    }
    const float speed = Length(Horizontal(velocity));
    const Vec3 ahead = course.At(point + Course::PointsIn(1 + speed * kLookAheadSeconds)).position;
    return {Normalized(Horizontal(ahead - position)) * std::min(speed, course.At(point).speed)};
}

// Gives the rise per unit of distance, along the heading: 0.5 up over 2 units gives 0.25. Only the
// rise up to a take-off counts, though it is still spread over the whole distance, and in
// mid-flight the slope is 0.
Vec3 Navigator::SlopeAhead(float distance) const {
    const int last = point + std::max(Course::PointsIn(distance), 1);
    const auto leavesGround = [&](const Course::Flight& flight) {
        return flight.takeOff < last && flight.landing >= point;
    };
    if (riding || FerryFrom(point, last)) return {};
    const auto flight = std::ranges::find_if(course.flights, leavesGround);
    const int end = flight == course.flights.end() ? last : std::max(flight->takeOff, point);
    return course.At(point).heading * (course.At(end).position.y - course.At(point).position.y) /
           ((last - point) * kSpacing);
}

Navigator::Wish Navigator::AlongCourse(Vec3 velocity, int stop) const {
    const Vec3 position = ball.position + velocity * kLag;
    // Close to the stop, or past it, the ball is drawn to it in proportion to the distance: 0.5
    // units away asks for a speed of 1.1, and from about 1.4 units on the limit of 3 holds.
    if (stop - point <= Course::PointsIn(1.25f)) {
        return {ClampLength(Horizontal(course.At(stop).position - position) * kHoldingGain, 3), true};
    }
    // Where the ball will be when the stroke takes effect: at speed 8 that is 0.96 units, or 4
    // points, on.
    const int next = point + Course::PointsIn(Length(velocity) * kLag);
    // A stroke sets the speed until the next one.
    float speed = SpeedAt(next, stop);
    for (int i = 1; i <= Course::PointsIn(Length(velocity) * 1.5f * kLag); ++i)
        speed = std::min(speed, SpeedAt(next + i, stop));

    // At a speed of 8 the goal lies 3.36 units, or 13 points, past `next`. Beyond a ferry's entry
    // or the last point there is no line to follow, so the target lies straight on along the
    // heading there.
    int goal = std::min(next + Course::PointsIn(std::max(1.f, speed * kLookAheadSeconds)), stop);
    int straightOn = 0;
    if (const std::optional<size_t> ferry = FerryFrom(point, goal))
        straightOn = goal - course.ferries[*ferry].entry;
    straightOn = std::max(straightOn, goal - course.Last());
    const Course::Point& guide = course.At(goal - straightOn);
    const Vec3 target = guide.position + guide.heading * (straightOn * kSpacing);
    return {Normalized(Horizontal(target - position)) * std::max(speed, 1.5f)};
}

int Navigator::ChooseStop(float speed) const {
    constexpr int kNowhere = INT_MAX / 2;
    std::vector<int> stops = StopsAhead();
    // A stop that the ball has passed or can't brake for is no choice any more.
    const float brakingDistance = speed > 2 ? speed * kLag + speed * speed / (2 * kHardestBraking) : 0;
    // Adding the stand-off measures up to the danger rather than the stop. At speed 8 the ball
    // needs 0.96 + 2 units to brake, so a stop 10 points ahead stays and one 9 points ahead goes.
    // A slow ball may still go back 2 points.
    std::erase_if(stops,
                  [&](int stop) { return (stop - point) * kSpacing + kStandOff < brakingDistance + 0.2f; });
    stops.push_back(kNowhere);

    if (const Course::Wait* wait = NextWait()) {
        // This also drops kNowhere, so the wait becomes the farthest choice.
        std::erase_if(stops, [&](int stop) { return stop > wait->point; });
        stops.push_back(wait->point);
    }
    const bool hasGivenUp = secondsWaiting > 3 * kPatience;
    // Tries the farthest stop first. The nearest isn't tested, as it is what remains when nothing
    // else is clear; a pilot that has given up goes just one stop further.
    for (size_t i = stops.size() - 1; i > 0; --i) {
        if (IsWayClear(speed, stops[i]) || (hasGivenUp && i == 1)) return stops[i];
    }
    return stops.front();
}

std::vector<int> Navigator::StopsAhead() const {
    const auto isDanger = [&](int index) { return lookout.IsSwept(index) || FerryFrom(index, index); };
    const auto isInFlight = [&](int index) {
        return std::ranges::any_of(course.flights, [&](const Course::Flight& flight) {
            // No stopping in the run-up of 5 units or within 2 units after the aim.
            return index > flight.takeOff - Course::PointsIn(5) && index < flight.aim + Course::PointsIn(2);
        });
    };
    std::vector<int> stops;
    // Far enough back for the first danger to count as having room before it, and halved so that
    // the subtraction below can't overflow.
    int lastDanger = INT_MIN / 2;
    for (int index = std::max(point - Course::PointsIn(kRefuge), 0);
         index <= point + Course::PointsIn(kPlanningDistance); ++index) {
        if (!isDanger(index)) continue;
        // With points 40 to 45 swept and the next danger at 52, the gap is 7 points, just enough
        // for a refuge, and the stops are 36 and 48. A danger at 50 would leave no stop between.
        // Dangers behind the ball only set `lastDanger`.
        if (index - lastDanger >= Course::PointsIn(kRefuge) && index >= point) {
            int stop = index - Course::PointsIn(kStandOff);
            while (isInFlight(stop)) --stop;
            stops.push_back(stop);
        }
        lastDanger = index;
        // What lies beyond a ferry is decided on its deck.
        if (index >= point && FerryFrom(index, index)) break;
    }
    return stops;
}

// Rolls an imagined ball from point to point and asks whether each is clear when it gets there,
// and also a margin earlier and later.
bool Navigator::IsWayClear(float speed, int stop) const {
    const float margin = secondsWaiting > kPatience ? 0 : kTimeMargin;
    // The first stroke from rest takes its time to tell.
    float seconds = speed < 1 ? kLag / 2 : 0;
    speed = std::max(speed, 0.f);
    for (int index = point; index <= std::min(stop, point + Course::PointsIn(kPlanningDistance)); ++index) {
        for (const float slip : {0.f, -margin, margin}) {
            if (!lookout.IsClear(index, seconds + slip)) return false;
        }
        // The way ends at a ferry's entry, so its deck being there settles the answer.
        if (const std::optional<size_t> ferry = FerryFrom(index, index))
            return WillBeDocked(*ferry, index, 1, seconds);
        // Speeds up at 20 units a second squared, so each point adds 10 to the square of the
        // speed: from rest, 3.16 at the next point, after 0.16 seconds. The lower limit of 1 keeps
        // the time finite close to a stop, where SpeedAt falls to 0.
        const float reached = std::sqrt(speed * speed + 2 * 2.5f * Course::kAcceleration * kSpacing);
        const float next = std::max(std::min(reached, SpeedAt(index, stop)), 1.f);
        seconds += 2 * kSpacing / (speed + next);
        speed = next;
    }
    return true;
}

float Navigator::SpeedAt(int index, int stop) const {
    const Course::Point& there = course.At(index);
    // The highest speed from which the ball can still brake by the stop: at a braking of 8 and 4
    // points away, the root of 2 * 8 * 1, or 4. At or past the stop it is 0.
    return std::min(there.speed, std::sqrt(2 * there.braking * std::max(stop - index, 0) * kSpacing));
}

Navigator::Wish Navigator::OnFerry() {
    const Course::Ferry& ferry = course.ferries[*riding];
    const Course::Point& exit = course.At(ferry.exit);
    const Bounds deck = lookout.DeckNow(*riding);
    const float halfLength = std::abs(Dot(deck.Extents(), glm::abs(exit.heading)));
    const Vec3 position = ball.position;

    if (!isLeavingFerry) {
        const float toEdge = halfLength - Dot(position - deck.center, exit.heading);
        // When the ball would reach the edge if it set off now: from 1.25 units away, 0.12 + 0.36
        // seconds.
        const float seconds = kLag + toEdge / Course::kBoardingSpeed;
        // If another ferry begins within a unit of the exit, both must be docked at once, as there
        // is no room to wait between them. Once made, the decision stands until the next boarding.
        const std::optional<size_t> next = FerryFrom(ferry.exit, ferry.exit + Course::PointsIn(1));
        isLeavingFerry = WillBeDocked(*riding, ferry.exit, -1, seconds) &&
                         (!next || WillBeDocked(*next, course.ferries[*next].entry, 1, seconds));
    }
    const Vec3 carried = Horizontal(lookout.DeckVelocity(*riding));
    const Vec3 relative = Horizontal(ball.velocity) - carried;
    // The ball rests 1.25 units from the exit's edge, or in the middle of a deck too short for
    // that. Its speed relative to the deck shows where it will be after the lag.
    const Vec3 toRest =
        Horizontal(deck.center + exit.heading * std::max(halfLength - 1.25f, 0.f) - position) -
        relative * kLag;
    if (!isLeavingFerry) return {carried + ClampLength(toRest * kHoldingGain, 3), true};

    const Vec3 hold = carried + toRest * kHoldingGain;
    // Sets the speed along the exit's heading to the deck's plus kBoardingSpeed, and keeps the
    // sideways part of `hold`, which centres the ball.
    return {hold + exit.heading * (Course::kBoardingSpeed + Dot(carried - hold, exit.heading))};
}

// `side` is 1 where the deck is to lie after the point, and -1 where before it.
bool Navigator::WillBeDocked(size_t ferry, int index, float side, float secondsAhead) const {
    const Course::Point& quay = course.At(index);
    const Vec3 across = Cross(kUp, quay.heading);
    const float margin = secondsWaiting > kPatience ? 0 : kTimeMargin;
    // The deck has to be there a margin early, on time, and two margins late. An unknown pattern
    // counts as not docked.
    for (const float slip : {-margin, 0.f, 2 * margin}) {
        const std::optional<Bounds> deck = lookout.Deck(ferry, secondsAhead + slip);
        if (!deck) return false;
        // The ball may roll down a step, but not up one. A sloped deck's top says nothing of its ends.
        const float stepUp = side * (deck->Max().y - quay.position.y);
        if (deck->size.y < 0.8f && (stepUp > 0.08f || stepUp < -0.8f)) return false;
        for (const float offset : {-0.4f, 0.4f}) {
            // The deck must reach 0.55 units past the quay's point, 0.4 to both sides of the line,
            // to bear the ball across its width.
            const Vec3 probe = quay.position + quay.heading * (side * 0.55f) + across * offset;
            if (!deck->Intersects({probe, kUp * (deck->size.y < 0.8f ? 2 : 0.2f)})) return false;
        }
    }
    return true;
}

// Needs the waits in order of their points. Gives null after the last one.
const Course::Wait* Navigator::NextWait() const {
    const auto next = std::ranges::upper_bound(course.waits, lastWaitServed, {}, &Course::Wait::point);
    return next == course.waits.end() ? nullptr : &*next;
}

// Both ends count, so the same index twice asks whether a ferry starts right there.
std::optional<size_t> Navigator::FerryFrom(int first, int last) const {
    for (size_t i = 0; i < course.ferries.size(); ++i) {
        if (course.ferries[i].entry >= first && course.ferries[i].entry <= last) return i;
    }
    return std::nullopt;
}

}  // namespace drive
