/*
 * Gives a collider's geometry two uses: a Bullet shape for the library's own collision code, and
 * pieces that tell which point of their surface is nearest to a given one. Make picks the form: a
 * box, a sphere or capsule and a hull are one convex piece each, while a mesh hands out its
 * triangles one at a time. Points are taken in the shape's own space, so callers must bring them
 * there first.
 */
#include "engine/physics/simulation/shape.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

constexpr double kTiny = 1e-9;
// The library pads hulls and triangles by this much.
constexpr double kMeshMargin = 0.002;

// The normal runs from the surface to the point. When the two coincide there is no such direction,
// so it falls back to straight up rather than dividing by zero.
SurfacePoint SeenFrom(const btVector3& point, const btVector3& nearest, bool isOnFace) {
    const double distance = point.distance(nearest);
    return {nearest, distance > kTiny ? (point - nearest) / distance : btVector3{0, 1, 0}, distance,
            isOnFace};
}

SurfacePoint OnFace(const btVector3& point, const btVector3& normal, double distance) {
    return {point - normal * distance, normal, distance, true};
}

// The clamp keeps the result between the ends. The floor under the squared length lets a segment
// of no length give `from` instead of a division by zero.
btVector3 NearestOnSegment(const btVector3& point, const btVector3& from, const btVector3& to) {
    const btVector3 span = to - from;
    return from +
           span * std::clamp((point - from).dot(span) / std::max(span.length2(), kTiny * kTiny), 0.0, 1.0);
}

// A triangle that is solid from both sides.
struct Triangle final : Piece {
    Triangle(const btVector3& a, const btVector3& b, const btVector3& c)
        : corners{a, b, c}, normal((b - a).cross(c - a)) {
        // Before it is normalized, the normal is twice the triangle's area long. A sliver keeps
        // its near-zero normal, so its Height is about zero everywhere and Nearest relies on its
        // edges alone.
        hasArea = normal.length() > kTiny;
        if (hasArea) normal.normalize();
    }

    double Height(const btVector3& point) const { return (point - corners[0]).dot(normal); }

    SurfacePoint Nearest(const btVector3& point) const override {
        std::optional<btVector3> onEdge;
        for (int i = 0; i < 3; ++i) {
            const btVector3 &from = corners[i], &to = corners[(i + 1) % 3];
            // An edge that has the point on its inner side can't hold the nearest point. If all
            // three are skipped the point lies over the face; without an area none is skipped.
            if (hasArea && (to - from).cross(point - from).dot(normal) >= -kTiny) continue;
            const btVector3 candidate = NearestOnSegment(point, from, to);
            if (!onEdge || point.distance2(candidate) < point.distance2(*onEdge)) onEdge = candidate;
        }
        if (onEdge) return SeenFrom(point, *onEdge, false);
        const double height = Height(point);
        // The normal turns towards whichever side the point is on, so the distance is not negative
        // even behind the triangle.
        return OnFace(point, height < 0 ? -normal : normal, std::abs(height));
    }

    btVector3 corners[3];
    btVector3 normal;
    bool hasArea;
};

// A shape that is a single piece.
class ConvexShape : public Shape, public Piece {
    void VisitPieces(const btVector3&, double, const Visitor& visit) const final { visit(*this); }
};

class Box final : public ConvexShape {
public:
    explicit Box(const btVector3& extents) : extents(extents), native(extents) {}

    btCollisionShape& Native() override { return native; }

    SurfacePoint Nearest(const btVector3& point) const override {
        // With extents of 1, the point (3, 2, 0) is beyond by (2, 1, -1). Two are positive, so an
        // edge or corner is nearest, here (1, 1, 0).
        const btVector3 beyond = point.absolute() - extents;
        if ((beyond.x() > 0) + (beyond.y() > 0) + (beyond.z() > 0) > 1) {
            btVector3 nearest = point;
            nearest.setMax(-extents);
            nearest.setMin(extents);
            return SeenFrom(point, nearest, false);
        }
        // Past at most one face, the largest value marks the nearest one. With extents of 1, (0.5,
        // 0, 0) gives (-0.5, -1, -1): the x face, at a distance of -0.5.
        const int axis = beyond.maxAxis();
        btVector3 normal = kZero;
        normal[axis] = point[axis] < 0 ? -1 : 1;
        return OnFace(point, normal, beyond[axis]);
    }

private:
    btVector3 extents;
    btBoxShape native;
};

// A capsule, or a sphere when its extents are all alike.
class Round final : public ConvexShape {
public:
    explicit Round(const btVector3& extents) : radius(extents[extents.minAxis()]) {
        const int axis = extents.maxAxis();
        // The segment between the centres of the caps runs from -end to end. Extents of (0.5, 1,
        // 0.5) give a radius of 0.5, an end at y = 0.5 and a length of 1, which leaves out the
        // caps as the library expects.
        end[axis] = extents[axis] - radius;
        const double length = 2 * end[axis];
        if (length < kTiny) {
            native = std::make_unique<btSphereShape>(radius);
        } else if (axis == 0) {
            native = std::make_unique<btCapsuleShapeX>(radius, length);
        } else if (axis == 1) {
            native = std::make_unique<btCapsuleShape>(radius, length);
        } else {
            native = std::make_unique<btCapsuleShapeZ>(radius, length);
        }
    }

    btCollisionShape& Native() override { return *native; }

    SurfacePoint Nearest(const btVector3& point) const override {
        const SurfacePoint core = SeenFrom(point, NearestOnSegment(point, -end, end), false);
        // Like an edge, a curved surface gives way to a face that it is flush with.
        return {core.point + core.normal * radius, core.normal, core.distance - radius, false};
    }

private:
    double radius;
    btVector3 end = kZero;
    std::unique_ptr<btCollisionShape> native;
};

class Hull final : public ConvexShape {
public:
    explicit Hull(const std::vector<btVector3>& vertices) {
        btConvexHullComputer hull;
        hull.compute(vertices.front().m_floats, sizeof(btVector3), static_cast<int>(vertices.size()), 0, 0);
        // The computer rounds the corners to a grid, so it only says which vertices they are.
        const auto corner = [&](int index) { return vertices[hull.original_vertex_index[index]]; };
        // The false puts off the measuring of the bounds, which recalcLocalAabb then does once for
        // all corners.
        for (int i = 0; i < hull.vertices.size(); ++i) native.addPoint(corner(i), false);
        native.setMargin(kMeshMargin);
        native.recalcLocalAabb();
        for (int i = 0; i < hull.faces.size(); ++i) {
            const auto* first = &hull.edges[hull.faces[i]];
            const int apex = first->getSourceVertex();
            // Each face is cut into a fan around its first corner: corners 0, 1, 2, 3 give 0-1-2
            // and 0-2-3. The edge that leads back to the apex ends the walk, as it would add a
            // triangle without area.
            for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
                 edge = edge->getNextEdgeOfFace()) {
                faces.emplace_back(corner(apex), corner(edge->getSourceVertex()),
                                   corner(edge->getTargetVertex()));
            }
        }
    }

    btCollisionShape& Native() override { return native; }

    SurfacePoint Nearest(const btVector3& point) const override {
        SurfacePoint nearest{kZero, {0, 1, 0}, BT_LARGE_FLOAT, false};
        bool isInside = true;
        for (const Triangle& face : faces) {
            const double height = face.Height(point);
            // Only a point below the plane of each face that has an area is inside.
            isInside &= !face.hasArea || height < 0;
            // A face is at least as far away as its plane, so one whose plane is already farther
            // than the best find can be skipped.
            if (std::abs(height) > nearest.distance + kTiny) continue;
            const SurfacePoint candidate = face.Nearest(point);
            if (candidate.distance < nearest.distance) nearest = candidate;
        }
        // From inside, the triangle's normal points inwards, at the point, so both it and the
        // distance are negated. At 0.2 beneath the top, down and 0.2 become up and -0.2. A hull
        // without faces leaves the huge starting distance, so nothing comes near it.
        return isInside && !faces.empty() ? OnFace(point, -nearest.normal, -nearest.distance) : nearest;
    }

private:
    std::vector<Triangle> faces;
    btConvexHullShape native;
};

class Triangles final : public Shape {
public:
    Triangles(std::vector<btVector3> points, const std::vector<std::uint32_t>& triangles)
        : vertices(std::move(points)),
          indices(triangles.begin(), triangles.end()),
          array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                static_cast<int>(vertices.size()), vertices.front().m_floats, sizeof(btVector3)),
          native(&array, true) {
        native.setMargin(kMeshMargin);
    }

    btCollisionShape& Native() override { return native; }

    void VisitPieces(const btVector3& point, double reach, const Visitor& visit) const override {
        // The triangle exists only during the call, so a visitor must not keep a reference to it.
        struct Relay : btTriangleCallback {
            explicit Relay(const Visitor& visit) : visit(visit) {}
            void processTriangle(btVector3* corners, int, int) override {
                visit(Triangle{corners[0], corners[1], corners[2]});
            }
            const Visitor& visit;
        } relay{visit};
        // The search box is a cube around the sphere of that reach, so triangles near its corners
        // may be visited though they are out of reach.
        const btVector3 extents{reach, reach, reach};
        native.processAllTriangles(&relay, point - extents, point + extents);
    }

private:
    // The order of these members matters: the array points into both vectors, and the native shape
    // points to the array. Each must be built before what uses it and outlive it.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape native;
};

}  // namespace

std::unique_ptr<Shape> Shape::Make(const ColliderGeometry& geometry) {
    using Kind = ColliderGeometry::Kind;
    const btVector3 extents = ToBullet(geometry.box.Extents());
    // This rejects only a geometry with no size in any direction; a flat one still passes.
    if (extents.length() < kTiny) return nullptr;
    if (geometry.kind == Kind::Box) return std::make_unique<Box>(extents);
    if (!geometry.mesh) return std::make_unique<Round>(extents);
    if (geometry.mesh->Triangles().empty()) return nullptr;

    std::vector<btVector3> vertices;
    // The box's centre is taken out here, and Proxy puts it back through its offset.
    for (Vec3 position : geometry.mesh->Positions())
        vertices.push_back(ToBullet(Vec3{geometry.stretch * Vec4{position, 1}} - geometry.box.center));
    if (geometry.kind == Kind::Hull) return std::make_unique<Hull>(vertices);
    return std::make_unique<Triangles>(std::move(vertices), geometry.mesh->Triangles());
}

}  // namespace engine::physics
