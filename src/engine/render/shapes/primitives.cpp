/*
 * Builds the simple shapes. Box and Quad lay flat faces with AddFace, RoundedBox bends a grid for
 * each face, and the others describe an Outline and hand it to Lathe, Extrusion or Polygon. The
 * open profiles for Lathe run from bottom to top, as the right of the line is the outside.
 * Cylinder closes its ends with Disc.
 */
#include "engine/render/shapes/primitives.h"

#include <stdexcept>

#include "engine/render/shapes/sweeps.h"

namespace engine::shapes {
namespace {

// A side of a box, with the directions in which u and v grow on it.
struct Face {
    Vec3 normal;
    Vec3 right;
    Vec3 up;
};

constexpr Face kBackFace{{0, 0, -1}, kRight, kUp};
constexpr std::array kFaces{
    Face{{0, -1, 0}, {-1, 0, 0}, kForward}, Face{kUp, kRight, kForward},
    Face{kForward, {-1, 0, 0}, kUp},        kBackFace,
    Face{{-1, 0, 0}, {0, 0, -1}, kUp},      Face{kRight, kForward, kUp},
};

// Every corner is shaded smooth.
constexpr float kNoCreases = 180;

void AddFace(MeshBuilder& mesh, const Face& face, Vec3 size) {
    const MeshBuilder::Index first = mesh.VertexCount();
    // The first two corners are the diagonal that both triangles share. In a box of size (2, 4,
    // 6), uv (1, 1) on the back face gives (0.5, 0.5, -0.5) * size = (1, 2, -3).
    for (const Vec2& uv : {Vec2{1, 1}, Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
        const Vec3 corner = face.normal / 2.f + face.right * (uv.x - 0.5f) + face.up * (uv.y - 0.5f);
        mesh.Add({corner * size, face.normal, uv});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 1, first + 3);
}

// Where to cut a side, from its middle, so that the cuts fall evenly on its rounded edges.
std::vector<float> Cuts(float length, float radius, int segments) {
    std::vector<float> cuts;
    for (int i = 0; i <= segments; ++i) {
        // Equal angles up to 45 degrees, where the neighbouring face takes over. Length 2, radius
        // 0.5 and 2 segments give 0.5, 0.707 and 1, each on both sides of the middle.
        const float cut = length / 2 - radius + radius * std::tan(Radians(45.f * i / segments));
        cuts.insert(cuts.end(), {-cut, cut});
    }
    std::ranges::sort(cuts);
    return cuts;
}

Outline Circle(Vec2 center, float radius, int segments) {
    return {Outline::Arc(center, radius, 0, 360, segments), Outline::Ends::Closed, kNoCreases};
}

}  // namespace

MeshBuilder Box(Vec3 size) {
    MeshBuilder mesh;
    for (const Face& face : kFaces) AddFace(mesh, face, size);
    return mesh;
}

MeshBuilder RoundedBox(Vec3 size, float radius, int segments) {
    if (radius > std::min({size.x, size.y, size.z}) / 2)
        throw std::invalid_argument{"the rounding is larger than the box"};
    // The box without its rounding. A grid point is pulled to the nearest point of this core and
    // pushed out again by the radius, which must be above 0 for there to be a direction. With size
    // 2 and radius 0.5, the corner (1, 1, -1) goes by way of (0.5, 0.5, -0.5) to (0.789, 0.789,
    // -0.789).
    const Vec3 core = size / 2.f - radius;
    MeshBuilder mesh;
    for (const Face& face : kFaces) {
        const Vec2 extent{std::abs(Dot(size, face.right)), std::abs(Dot(size, face.up))};
        const std::vector<float> xs = Cuts(extent.x, radius, segments);
        const std::vector<float> ys = Cuts(extent.y, radius, segments);
        mesh.AddGrid(xs.size(), ys.size(), [&](size_t column, size_t row) {
            const Vec3 onBox = face.normal * size / 2.f + face.right * xs[column] + face.up * ys[row];
            const Vec3 onCore = glm::clamp(onBox, -core, core);
            const Vec3 normal = glm::normalize(onBox - onCore);
            return MeshBuilder::Vertex{onCore + normal * radius, normal,
                                       Vec2{xs[column], ys[row]} / extent + 0.5f};
        });
    }
    return mesh;
}

MeshBuilder Wedge(Vec3 size) {
    MeshBuilder mesh = Extrusion({{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, Outline::Ends::Closed}, 1);
    // The profile rises along x and is turned to rise along z, so its x is scaled by size.z and
    // its thickness by size.x.
    mesh.Transform(ComposeMatrix({}, Euler(0, -90, 0), {size.z, size.y, size.x}));
    return mesh;
}

MeshBuilder Sphere(float radius, int segments) {
    // The meridian spans half a turn and so takes half the segments. With fewer than 2 there would
    // be nothing between the poles.
    const std::vector<Vec2> meridian = Outline::Arc({}, radius, -90, 90, std::max(segments / 2, 2));
    return Lathe({meridian, Outline::Ends::Open, kNoCreases}, segments);
}

MeshBuilder Capsule(float radius, float height, int segments) {
    if (height < 2 * radius) throw std::invalid_argument{"a capsule is at least as high as it is wide"};
    const Vec2 center{0, height / 2 - radius};
    const int rings = std::max(segments / 4, 1);
    std::vector<Vec2> meridian = Outline::Arc(-center, radius, -90, 0, rings);
    // The step from one arc to the next is the straight wall. At a height of 2 * radius the arcs
    // meet, and Outline drops the repeated point.
    std::ranges::copy(Outline::Arc(center, radius, 0, 90, rings), std::back_inserter(meridian));
    return Lathe({meridian, Outline::Ends::Open, kNoCreases}, segments);
}

MeshBuilder Cylinder(float bottomRadius, float topRadius, float height, int segments, bool hasCaps) {
    if (bottomRadius < 0 || topRadius < 0) throw std::invalid_argument{"a radius can't be negative"};
    const std::vector<Vec2> rims{{bottomRadius, -height / 2}, {topRadius, height / 2}};
    MeshBuilder mesh = Lathe({rims, Outline::Ends::Open}, segments);
    for (const Vec2& rim : rims) {
        // A radius of 0 makes a cone's tip, which has nothing to close.
        if (!hasCaps || rim.x == 0) continue;
        MeshBuilder cap = Disc(rim.x, segments);
        cap.Transform(ComposeMatrix(kUp * rim.y, Euler(90 * Sign(rim.y), 0, 0), Vec3{1}));
        mesh.Append(cap);
    }
    return mesh;
}

MeshBuilder Torus(float radius, float tubeRadius, int segments, int tubeSegments, float angle) {
    return Lathe(Circle({radius, 0}, tubeRadius, tubeSegments), segments, angle);
}

MeshBuilder Quad(Vec2 size) {
    MeshBuilder mesh;
    AddFace(mesh, kBackFace, {size, 0});
    return mesh;
}

MeshBuilder Disc(float radius, int segments) {
    // Polygon takes uv from the position plus 0.5, so the disc is built 1 wide to fill the texture
    // and scaled afterwards, by 6 for a radius of 3.
    MeshBuilder mesh = Polygon(Circle({}, 0.5f, segments));
    mesh.Transform(ComposeMatrix({}, {}, Vec3{2 * radius}));
    return mesh;
}

}  // namespace engine::shapes
