#pragma once

#include <functional>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/bullet.h"

namespace engine::physics {

// The point of a surface that is nearest to some other point.
struct SurfacePoint {
    btVector3 point;
    // Out of the surface.
    btVector3 normal;
    // Negative for a point inside.
    double distance;
    // False on an edge or a corner.
    bool isOnFace;
};

// A convex piece of a shape.
class Piece {
public:
    virtual SurfacePoint Nearest(const btVector3& point) const = 0;

protected:
    ~Piece() = default;
};

// A collider's geometry, centred on the origin, for the library and for our own tests against spheres.
class Shape {
public:
    using Visitor = std::function<void(const Piece&)>;

    // Null for a geometry with nothing in it.
    static std::unique_ptr<Shape> Make(const ColliderGeometry& geometry);
    virtual ~Shape() = default;

    virtual btCollisionShape& Native() = 0;
    // Visits at least the pieces that lie within `reach` of the point.
    virtual void VisitPieces(const btVector3& point, double reach, const Visitor& visit) const = 0;
};

}  // namespace engine::physics
