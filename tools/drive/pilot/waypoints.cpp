#include "drive/pilot/waypoints.h"

namespace drive {
namespace {

using level_elements::LevelRoute;
using level_elements::RoutePiece;

// The ball rolls over anything smaller without leaving the ground for long.
constexpr float kSmallestGap = 0.6f;
constexpr float kSmallestDrop = 0.3f;
// The room assumed around a point that a hint gives, since it is there to dodge something.
constexpr float kWidthAtHint = 2;
constexpr float kTurningWait = 0.05f;

class WaypointLister {
public:
    WaypointLister(const LevelRoute& route, bool takesShortCuts)
        : route(route), takesShortCuts(takesShortCuts) {}

    std::vector<Waypoint> List() {
        // The short cut being taken: the main line is skipped up to the piece that it leads to.
        std::optional<Json> cut;
        for (const RoutePiece& piece : route.mainLine) {
            if (cut && piece.name != (*cut)["to"].Text()) continue;
            cut = takesShortCuts ? Hint(piece, "shortcut") : std::nullopt;
            if (!cut) {
                Add(piece);
                continue;
            }
            // From the fork's entry straight onto the branch.
            Enter({.position = piece.points.front(), .width = piece.size.x}, piece.heading * kForward, 0);
            for (const Json& name : (*cut)["take"].Items()) Add(Named(name));
        }
        if (cut) (*cut)["to"].Fail("no later piece of the main line has that name");
        for (Waypoint& waypoint : waypoints)
            waypoint.position = route.object.TransformPoint(waypoint.position);
        return waypoints;
    }

private:
    static std::optional<Json> Hint(const RoutePiece& piece, std::string_view key) {
        return piece.pilot.json ? piece.pilot.json->Find(key) : std::nullopt;
    }

    void Add(const RoutePiece& piece) {
        if (piece.pilot.json)
            piece.pilot.json->AllowOnly({"speed", "x", "via", "wait", "skip", "detour", "take", "shortcut"});
        if (const auto skip = Hint(piece, "skip"); !skip || !skip->Bool()) Cross(piece);
        if (const auto branch = Hint(piece, "take")) {
            for (const Json& name : branch->Items()) Add(Named(name));
        }
    }

    void Cross(const RoutePiece& piece) {
        const Vec3 entry = piece.points.front();
        const std::optional<Json> shift = Hint(piece, "x");
        const Vec3 aside = piece.heading * kRight * (shift ? shift->Float() : 0);
        Waypoint next{.position = entry + aside,
                      .width = shift ? std::min(kWidthAtHint, piece.size.x) : piece.size.x};
        if (const auto speed = Hint(piece, "speed")) next.speed = speed->Float();
        Enter(next, piece.heading * kForward, piece.gap);

        // A slider is a ferry that comes back: the ball boards it when it lies in line, and leaves it when it
        // lies in line again.
        if (piece.travel != Vec3{} || piece.kind == "slider")
            next.ferry = piece.body->GetInChildren<RigidBody>();
        const std::vector<Vec3> inner = InnerPoints(piece);
        for (const Vec3& point : inner) Append(next, point, std::min(kWidthAtHint, piece.size.x));
        const Vec3 middle = (entry + piece.points.back()) / 2.f;
        const bool hasCorner = piece.points.size() > 2;
        if (hasCorner && inner.empty()) {
            for (size_t i = 1; i + 1 < piece.points.size(); ++i) Append(next, piece.points[i], next.width);
        }
        const std::optional<Json> wait = Hint(piece, "wait"), detour = Hint(piece, "detour");
        if ((wait || detour) && !hasCorner && inner.empty()) Append(next, middle + aside, next.width);
        if (wait) waypoints.back().wait = wait->Float();
        if (detour) AddDetour(*detour);
        Append(next, piece.points.back() + (hasCorner ? Vec3{} : aside), next.width);
    }

    // Pieces of different widths, or set off from each other, are joined by a slant and not by a sidestep.
    // The ball flies over the open space before a piece; the way to a piece that leaves another's side lies
    // over that other.
    void Enter(Waypoint entry, Vec3 forward, float gap) {
        if (waypoints.empty()) return waypoints.push_back(entry);
        Waypoint& exit = waypoints.back();
        const Vec3 step = entry.position - exit.position;
        const float along = Dot(step, forward);
        const Vec3 aside = Horizontal(step) - forward * along;
        entry.isLanding = !exit.ferry && (gap > kSmallestGap || step.y < -kSmallestDrop);
        if (!exit.ferry && !entry.isLanding && Length(aside) > 0.01f) {
            const float exitRoom = std::max(exit.width / 2 - 0.7f, 0.f),
                        entryRoom = std::max(entry.width / 2 - 0.7f, 0.f);
            const float exitShare = exitRoom + entryRoom > 0 ? exitRoom / (exitRoom + entryRoom) : 0.5f;
            exit.position += aside * exitShare;
            entry.position -= aside * (1 - exitShare);
        }
        waypoints.push_back(entry);
    }

    // Those that the hints give, else the finish buttons that stand on the piece.
    static std::vector<Vec3> InnerPoints(const RoutePiece& piece) {
        std::vector<Vec3> points;
        const Vec3 entry = piece.points.front();
        if (const auto via = Hint(piece, "via")) {
            const float rise = (piece.points.back().y - entry.y) / piece.size.z;
            for (const Json& pair : via->Items()) {
                const Vec2 offset = ReadAs<Vec2>(pair);
                points.push_back(entry + piece.heading * Vec3{offset.x, offset.y * rise, offset.y});
            }
            return points;
        }
        for (const RoutePiece& thing : piece.things) {
            if (thing.kind == "button") points.push_back(thing.points.front());
        }
        return points;
    }

    // Out along the named pieces, as far as the last one's middle or button, and back the same way.
    void AddDetour(const Json& names) {
        const size_t fork = waypoints.size() - 1;
        for (const Json& name : names.Items()) Add(Named(name));
        if (waypoints.size() < fork + 3) names.Fail("a detour needs a piece");
        const Waypoint end = waypoints.back();
        waypoints.pop_back();
        const RoutePiece& last = Named(names.Items().back());
        if (InnerPoints(last).empty())
            Append(end, (waypoints.back().position + end.position) / 2.f, end.width);
        waypoints.back().wait = kTurningWait;

        for (size_t i = waypoints.size() - 1; i > fork; --i) {
            if (waypoints[i].isLanding || waypoints[i].ferry) names.Fail("a detour can't jump or ride");
            Append({.speed = waypoints[i].speed}, waypoints[i - 1].position, waypoints[i].width);
        }
    }

    void Append(Waypoint waypoint, Vec3 position, float width) {
        waypoint.position = position;
        waypoint.width = width;
        waypoints.push_back(waypoint);
    }

    const RoutePiece& Named(const Json& name) const {
        const auto found = std::ranges::find(route.sidePieces, name.Text(), &RoutePiece::name);
        if (found == route.sidePieces.end()) name.Fail("no piece of a branch has that name");
        return *found;
    }

    const LevelRoute& route;
    const bool takesShortCuts;
    std::vector<Waypoint> waypoints;
};

}  // namespace

std::vector<Waypoint> ListWaypoints(const LevelRoute& route, bool takesShortCuts) {
    return WaypointLister{route, takesShortCuts}.List();
}

}  // namespace drive
