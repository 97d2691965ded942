/*
 * Builds a mesh from its description in JSON. ReadShape finds the reader for a name in
 * kGenerators, and the reader takes its parameters, with defaults, from the caller's PartKeys and
 * calls a generator in `shapes` or fills the mesh itself. ReadArc and ReadStretch read nested
 * objects, so they make a PartKeys of their own and reject what is left over. The shape's own keys
 * are not rejected here, which leaves the caller free to read more from the same object.
 */
#include "engine/render/shapes/shape_reader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/shapes/primitives.h"
#include "engine/render/shapes/sweeps.h"

namespace engine {
namespace {

constexpr float kDegreesPerSegment = 7.5f;

int Segments(PartKeys& keys) {
    // With fewer than 3 segments a full turn would enclose nothing.
    return keys.Count("segments", 32, 3);
}

int SegmentsOfBend(PartKeys& keys, float angle) {
    // A bend of 100 degrees gets 14 segments, as 13.3 is rounded up. The 1 is for a straight
    // stretch, whose angle is 0.
    return keys.Count("segments", std::max(CeilToInt(std::abs(angle) / kDegreesPerSegment), 1));
}

std::vector<Vec2> ReadArc(const Json& json) {
    PartKeys keys{json};
    const Vec2 center = keys.Pair("center");
    const float radius = keys.Positive("radius", 0.5f);
    const float from = keys.Number("from");
    const float to = keys.Number("to", 360);
    const int segments = SegmentsOfBend(keys, to - from);
    keys.RejectOthers();
    return Outline::Arc(center, radius, from, to, segments);
}

Outline ReadOutline(PartKeys& keys, std::string_view key, bool isClosed) {
    std::vector<Vec2> points;
    // Points and arcs can be mixed. Where an arc ends on the next point, Outline drops the repeat.
    for (const Json& item : keys.Require(key).Items()) {
        if (item.IsObject()) {
            std::ranges::copy(ReadArc(item), std::back_inserter(points));
        } else {
            points.push_back(glm::make_vec2(item.Floats(2).data()));
        }
    }
    return {points, isClosed ? Outline::Ends::Closed : Outline::Ends::Open,
            keys.Number("crease", Outline::kCreaseAngle)};
}

shapes::Stretch ReadStretch(const Json& json) {
    PartKeys keys{json};
    shapes::Stretch stretch{.turn = keys.Number("turn"), .rise = keys.Number("rise")};
    // Sweep refuses a stretch with both, so the sum is the angle of the one that is given.
    const float angle = std::abs(stretch.turn) + std::abs(stretch.rise);
    // A turn of 90 degrees with radius 2 is 2 * 1.571 = 3.14 long. Only the key that applies is
    // asked for, so a radius on a straight stretch is rejected as unknown.
    stretch.length = angle == 0 ? keys.Positive("length", 1) : keys.Positive("radius", 1) * Radians(angle);
    stretch.segments = SegmentsOfBend(keys, angle);
    keys.RejectOthers();
    return stretch;
}

MeshBuilder ReadBox(PartKeys& keys) {
    const Vec3 size = keys.Triple("size", Vec3{1});
    const float bevel = keys.Number("bevel");
    // `bevelSegments` is asked for only with a bevel; without one it counts as an unknown key.
    return bevel > 0 ? shapes::RoundedBox(size, bevel, keys.Count("bevelSegments", 2)) : shapes::Box(size);
}

MeshBuilder ReadWedge(PartKeys& keys) {
    return shapes::Wedge(keys.Triple("size", Vec3{1}));
}

MeshBuilder ReadSphere(PartKeys& keys) {
    return shapes::Sphere(keys.Positive("radius", 0.5f), Segments(keys));
}

MeshBuilder ReadCapsule(PartKeys& keys) {
    return shapes::Capsule(keys.Positive("radius", 0.5f), keys.Positive("height", 2), Segments(keys));
}

MeshBuilder ReadCylinder(PartKeys& keys) {
    const float radius = keys.Positive("radius", 0.5f);
    // Number rather than Positive, since a top radius of 0 makes a cone. Cylinder refuses a
    // negative one.
    return shapes::Cylinder(radius, keys.Number("topRadius", radius), keys.Positive("height", 1),
                            Segments(keys), keys.Flag("caps", true));
}

MeshBuilder ReadTorus(PartKeys& keys) {
    return shapes::Torus(keys.Positive("radius", 0.5f), keys.Positive("tubeRadius", 0.1f), Segments(keys),
                         keys.Count("tubeSegments", 12, 3), keys.Positive("angle", 360));
}

MeshBuilder ReadQuad(PartKeys& keys) {
    return shapes::Quad(keys.Pair("size", Vec2{1}));
}

MeshBuilder ReadDisc(PartKeys& keys) {
    return shapes::Disc(keys.Positive("radius", 0.5f), Segments(keys));
}

MeshBuilder ReadPolygon(PartKeys& keys) {
    return shapes::Polygon(ReadOutline(keys, "outline", true));
}

MeshBuilder ReadLathe(PartKeys& keys) {
    const auto profile = ReadOutline(keys, "profile", keys.Flag("closed"));
    const float angle = keys.Positive("angle", 360);
    // Part of a turn, such as a balloon's gore far off, may be a single strip.
    const int segments = keys.Count("segments", 32, angle < 360 ? 1 : 3);
    return shapes::Lathe(profile, segments, angle, keys.Flag("caps", true));
}

MeshBuilder ReadExtrusion(PartKeys& keys) {
    return shapes::Extrusion(ReadOutline(keys, "outline", true), keys.Positive("depth", 1),
                             keys.Number("bevel"), keys.Count("bevelSegments", 2));
}

MeshBuilder ReadSweep(PartKeys& keys) {
    std::vector<shapes::Stretch> path;
    for (const Json& item : keys.Require("path").Items()) path.push_back(ReadStretch(item));
    return shapes::Sweep(ReadOutline(keys, "profile", keys.Flag("closed", true)), path,
                         keys.Flag("caps", true));
}

MeshBuilder ReadVertices(PartKeys& keys) {
    MeshBuilder mesh;
    for (const Json& item : keys.Require("vertices").Items()) {
        const std::vector<float> row = item.Floats(8);
        // Three numbers of position, three of normal and two of uv. The normal need not have
        // length 1 in the file.
        mesh.Add({glm::make_vec3(&row[0]), Normalized(glm::make_vec3(&row[3])), glm::make_vec2(&row[6])});
    }
    for (const Json& face : keys.Require("faces").Items()) {
        std::vector<MeshBuilder::Index> corners;
        for (const Json& index : face.Items()) {
            // The vertices are all read by now, so with 3 of them the indices 0 to 2 are valid.
            if (index.Int() < 0 || index.Int64() >= mesh.VertexCount()) index.Fail("there is no such vertex");
            corners.push_back(index.Int());
        }
        if (corners.size() < 3) face.Fail("a face needs three corners");
        // A fan from the first corner, which fills a convex face: 0, 1, 2, 3 becomes (0, 1, 2) and
        // (0, 2, 3).
        for (size_t i = 2; i < corners.size(); ++i) mesh.AddTriangle(corners[0], corners[i - 1], corners[i]);
    }
    return mesh;
}

constexpr std::pair<std::string_view, MeshBuilder (*)(PartKeys&)> kGenerators[] = {
    {"box", ReadBox},           {"wedge", ReadWedge}, {"sphere", ReadSphere},       {"capsule", ReadCapsule},
    {"cylinder", ReadCylinder}, {"torus", ReadTorus}, {"quad", ReadQuad},           {"disc", ReadDisc},
    {"polygon", ReadPolygon},   {"lathe", ReadLathe}, {"extrusion", ReadExtrusion}, {"sweep", ReadSweep},
    {"vertices", ReadVertices},
};

}  // namespace

MeshBuilder ReadShape(const Json& name, PartKeys& keys) {
    std::vector<std::string_view> names;
    for (const auto& [generatorName, generate] : kGenerators) {
        if (generatorName == name.Text()) return generate(keys);
        names.push_back(generatorName);
    }
    // The loop has gathered every name by now. No mesh is returned after this, so it counts on
    // Fail not to return.
    name.Fail(fmt::format("unknown shape; expected one of {}", fmt::join(names, ", ")));
}

}  // namespace engine
