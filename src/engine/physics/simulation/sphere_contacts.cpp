/*
 * Finds where a sphere touches the pieces of another collider, or will within the step, and then
 * releases contacts that a better one makes needless. The search runs in the other collider's
 * space, as if that one stood still and only the sphere travelled. Smoothing compares all contacts
 * of a sphere, so it has to follow the searches for that sphere.
 */
#include "engine/physics/simulation/sphere_contacts.h"

#include <tuple>

namespace engine::physics {
namespace {

constexpr double kPressingGap = 0.001;
// An edge that stands out less than this is no obstacle.
constexpr double kFlushHeight = 0.005;
// The cosine of about 0.08 degrees.
constexpr double kParallel = 0.999999;

bool Hides(const Contact& kept, const Contact& contact) {
    // A loose body may give way, so it can't stand in for another.
    if (kept.b->IsDynamic() && kept.b->Carrier() != contact.b->Carrier()) return false;
    // A face gives way only to a face of the same direction, so a floor and a wall both keep
    // pressing.
    if (contact.isOnFace) return kept.normal.dot(contact.normal) > kParallel;
    // With a floor as `kept`, an edge point 0.003 above it is hidden, while one at 0.02 still
    // pushes.
    return (contact.point - kept.point).dot(kept.normal) < kFlushHeight;
}

}  // namespace

void FindSphereContacts(Proxy& sphere, Proxy& other, double seconds, std::vector<Contact>& contacts) {
    const double radius = sphere.Extents().x();
    const btTransform& pose = other.Pose();
    const btVector3& origin = sphere.Pose().getOrigin();
    // A ball's spin doesn't move its surface.
    const btVector3 otherVelocity = other.VelocityAt(other.IsSphere() ? pose.getOrigin() : origin);
    const btVector3 center = pose.invXform(origin);
    // A vector times a matrix applies the transpose, which turns the world's travel into the other
    // collider's space.
    const btVector3 travel = (sphere.VelocityAt(origin) - otherVelocity) * seconds * pose.getBasis();

    const auto add = [&](const SurfacePoint& surface, double gap, bool isPressing) {
        contacts.push_back({&sphere, &other, pose * surface.point, pose.getBasis() * surface.normal, gap,
                            surface.isOnFace, isPressing});
    };
    // A ball around the middle of the path covers both ends: with radius 0.5 and travel 0.4 it
    // sits 0.2 ahead and reaches 0.7, plus the touch gap.
    const double reach = radius + kTouchGap + travel.length() / 2;
    other.Form().VisitPieces(center + travel / 2, reach, [&](const Piece& piece) {
        const SurfacePoint here = piece.Nearest(center);
        const double gap = here.distance - radius;
        if (gap > kTouchGap + travel.length()) return;

        const SurfacePoint ahead = piece.Nearest(center + travel);
        // How far the centre is now above the plane that it will meet. With radius 0.5, a height
        // of 0.7 leaves a gap of 0.2, while a height of 0.3 with a real gap of 0.1 gives 0 rather
        // than -0.2.
        const double height = (center - ahead.point).dot(ahead.normal);
        const bool willTouch = ahead.distance - radius < kPressingGap;
        if (willTouch && ahead.distance > 0 && height > 0) {
            // Reaching through the plane ahead is no overlap unless the sphere is really in the piece.
            return add(ahead, std::max(height - radius, std::min(gap, 0.0)), true);
        }
        // Catches a sphere that is beyond a thin piece by the end of the step: a centre 0.8 above
        // a face that travels 1 against its normal ends at -0.2.
        const bool willPassThrough = piece.Nearest(center + travel / 2).distance < radius ||
                                     (here.isOnFace && here.distance + travel.dot(here.normal) < 0);
        const bool isPressing = gap < kPressingGap || willTouch || willPassThrough;
        if (isPressing || gap < kTouchGap) add(here, gap, isPressing);
    });
}

void SmoothSphereContacts(std::vector<Contact>& contacts) {
    // False sorts before true, so each sphere's faces come first, then the smaller gaps. The
    // better contact is thus judged before those it may hide.
    std::ranges::stable_sort(contacts, {}, [](const Contact& contact) {
        return std::tuple{contact.a->Id(), !contact.isOnFace, contact.gap};
    });
    auto first = contacts.begin();
    // `first` marks where the current sphere's contacts start. Those before `contact` are already
    // settled, and a released one can't hide others.
    for (auto contact = first; contact != contacts.end(); ++contact) {
        if (contact->a != first->a) first = contact;
        contact->isPressing &= std::none_of(
            first, contact, [&](const Contact& kept) { return kept.isPressing && Hides(kept, *contact); });
    }
}

}  // namespace engine::physics
