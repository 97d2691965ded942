/*
 * Records which points of the course ahead moving bodies block and where the ferries are, and
 * builds a Rhythm for each watched point and each ferry from that. Observe queues one glance at a
 * time, and TakeIn passes it on to the rhythms only once it is old enough for the pilot's delay.
 * The forecasts therefore add that delay back, since the newest sample they rest on is that old.
 */
#include "drive/pilot/lookout.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

constexpr float kSight = 110;
// The ball with room to spare, lifted clear of the ground that it rolls on.
constexpr float kProbeRadius = 0.7f;
constexpr float kProbeHeight = 0.85f;
// A loose body that is slower than this is just pushed aside.
constexpr float kThreateningSpeed = 1.5f;

// Every other point is watched, and answers for the next one too.
int WatchedPoint(int point) {
    // Point 7 answers as 6. Glances start at such a point too, so the keys of `blockings` are
    // always even.
    return point - point % 2;
}

}  // namespace

// Triggers and colliders that aren't running are left out. If no others remain, the box is a mere
// point at the body's position.
Bounds SolidBounds(const RigidBody& body) {
    std::optional<Bounds> bounds;
    for (const Ref<Collider>& collider : body.object.GetAllInChildren<Collider>()) {
        if (collider->isTrigger || !collider->IsRunning()) continue;
        bounds ? bounds->Encapsulate(collider->WorldBounds()) : void(bounds = collider->WorldBounds());
    }
    return bounds.value_or(Bounds{body.Position(), {}});
}

// There is one rhythm for each ferry, under the same index as in the course. The course is kept by
// reference and must outlive the lookout.
Lookout::Lookout(const Course& course, float delaySeconds)
    : course(course), delaySeconds(delaySeconds), ferries(course.ferries.size()) {}

void Lookout::Observe(int ballPoint, Vec3 ballPosition, const RigidBody& ball) {
    Glance glance;
    for (const Course::Ferry& ferry : course.ferries) glance.ferries.push_back(ferry.body->object.Position());

    std::vector<Bounds> threats;
    for (const Ref<RigidBody>& body : FindComponents<RigidBody>()) {
        if (body.Get() == &ball || Distance(body->Position(), ballPosition) > kSight || !IsThreat(*body))
            continue;
        threats.push_back(SolidBounds(*body));
        // Grown by the probe's radius on each side, so a probe centred outside the box can't touch
        // the body and needs no physics query.
        threats.back().size += 2 * kProbeRadius;
    }

    // Begins 4 units, or 16 points, behind the ball, so that a danger just passed keeps its
    // pattern.
    glance.first = WatchedPoint(std::max(ballPoint - Course::PointsIn(4), 0));
    const int last = std::min(ballPoint + Course::PointsIn(kSight), course.Last());
    for (int point = glance.first; point <= last; point += 2) {
        const Vec3 center = course.At(point).position + kUp * kProbeHeight;
        const bool isNear =
            std::ranges::any_of(threats, [&](const Bounds& threat) { return threat.Contains(center); });
        glance.blocked.push_back(isNear && IsBlocked(center, ball));
    }
    unseen.push_back(std::move(glance));
    // Without a delay the limit is 0 and the new glance is taken in at once. Otherwise the queue's
    // length stands for the delay, which holds only while Observe is called at its set rate.
    while (std::ssize(unseen) > RoundToInt(delaySeconds * Rhythm::kSamplesPerSecond)) {
        TakeIn(unseen.front());
        unseen.pop_front();
    }
}

void Lookout::TakeIn(const Glance& glance) {
    for (size_t i = 0; i < ferries.size(); ++i) ferries[i].Observe(glance.ferries[i]);
    const int last = glance.first + 2 * (std::ssize(glance.blocked) - 1);
    // A pattern with a hole in it would mislead.
    std::erase_if(blockings,
                  [&](const auto& entry) { return entry.first < glance.first || entry.first > last; });
    for (size_t i = 0; i < glance.blocked.size(); ++i)
        blockings[glance.first + 2 * static_cast<int>(i)].Observe(glance.blocked[i] ? kRight : Vec3{});
}

bool Lookout::IsSwept(int point) const {
    const auto found = blockings.find(WatchedPoint(point));
    return found != blockings.end() && found->second.HasVaried();
}

// A point that isn't swept is clear at any time. For a swept one, an empty forecast doesn't equal
// Vec3{}, so an unknown pattern counts as blocked.
bool Lookout::IsClear(int point, float secondsAhead) const {
    return !IsSwept(point) ||
           blockings.at(WatchedPoint(point)).Foresee(secondsAhead + delaySeconds) == Vec3{};
}

std::optional<Bounds> Lookout::Deck(size_t ferry, float secondsAhead) const {
    const std::optional<Vec3> position = ferries[ferry].Foresee(secondsAhead + delaySeconds);
    if (!position) return std::nullopt;
    const RigidBody& body = *course.ferries[ferry].body;
    Bounds deck = SolidBounds(body);
    // The rhythm foresees the body's position, not the middle of its box, so the present box is
    // moved by the difference.
    deck.center += *position - body.object.Position();
    return deck;
}

Bounds Lookout::DeckNow(size_t ferry) const {
    Bounds deck = SolidBounds(*course.ferries[ferry].body);
    if (delaySeconds == 0) return deck;
    if (const std::optional<Bounds> foreseen = Deck(ferry, 0)) return *foreseen;
    // Without a pattern, where it was last seen.
    deck.center +=
        ferries[ferry].Latest().value_or(deck.center) - course.ferries[ferry].body->object.Position();
    return deck;
}

// With a delay, the speed comes from two foreseen decks two samples apart. Without a pattern the
// deck is taken to stand still.
Vec3 Lookout::DeckVelocity(size_t ferry) const {
    if (delaySeconds == 0) return course.ferries[ferry].body->Velocity();
    constexpr float kInterval = 2.f / Rhythm::kSamplesPerSecond;
    const std::optional<Bounds> now = Deck(ferry, 0), soon = Deck(ferry, kInterval);
    return now && soon ? (soon->center - now->center) / kInterval : Vec3{};
}

// Kinematic bodies count at any speed, except the course's own ferries, which the ball has to
// touch.
bool Lookout::IsThreat(const RigidBody& body) const {
    if (!body.IsKinematic()) return Length(body.Velocity()) > kThreateningSpeed;
    return std::ranges::none_of(course.ferries,
                                [&](const Course::Ferry& ferry) { return ferry.body.Get() == &body; });
}

bool Lookout::IsBlocked(Vec3 center, const RigidBody& ball) const {
    return std::ranges::any_of(Physics::OverlapSphere(center, kProbeRadius),
                               [&](const Ref<Collider>& collider) {
                                   const Ref<RigidBody> body = collider->AttachedBody();
                                   return body && body.Get() != &ball && IsThreat(*body);
                               });
}

}  // namespace drive
