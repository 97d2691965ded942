/*
 * Sweeps an Outline into a mesh by placing it at a row of Stations. Lathe sets them round the y
 * axis, Extrusion along z with rims that shrink for a bevel, and Sweep along a path, through
 * Advance. Wall joins them into a grid, and AddCaps fills the first and last outline. Lathe makes
 * a grid of its own, so that u runs round the axis instead of along the outline. Polygon is a
 * single cap.
 */
#include "engine/render/shapes/sweeps.h"

#include <stdexcept>

namespace engine::shapes {
namespace {

// A place that the outline passes through, facing forward.
struct Station {
    Vec3 position;
    Quat rotation;
    // A length while Sweep lays out the path, but a share from 0 to 1 by the time the mesh is
    // made.
    float along = 0;
    float inset = 0;  // how far the outline has shrunk
    float lean = 0;   // degrees by which the normals lean forward

    Vec3 Place(const Outline::Sample& sample) const {
        // Moving against the miter draws the edges in evenly: with inset 0.1 the corner (0.5,
        // -0.5) of a unit square goes to (0.4, -0.4).
        return position + rotation * Vec3{sample.position - sample.miter * inset, 0};
    }
};

MeshBuilder Wall(const Outline& outline, const std::vector<Station>& stations) {
    const std::vector<Outline::Sample> samples = outline.Samples();
    MeshBuilder wall;
    wall.AddGrid(samples.size(), stations.size(), [&](size_t column, size_t row) {
        const Outline::Sample& sample = samples[column];
        const Station& station = stations[row];
        const Vec3 normal{sample.normal * std::cos(Radians(station.lean)), std::sin(Radians(station.lean))};
        return MeshBuilder::Vertex{
            station.Place(sample), station.rotation * normal, {sample.along, station.along}};
    });
    return wall;
}

MeshBuilder Cap(const Outline& outline, const Station& station, Vec3 facing) {
    MeshBuilder cap;
    for (const Outline::Sample& corner : outline.Corners())
        cap.Add({station.Place(corner), station.rotation * facing, corner.position + 0.5f});
    // The indices fit because the cap holds one vertex for each point, in order. Samples would add
    // more at creases.
    for (const auto& [a, b, c] : outline.Triangulate()) cap.AddTriangle(a, b, c);
    return cap;
}

void AddCaps(MeshBuilder& mesh, const Outline& outline, const std::vector<Station>& stations) {
    if (!outline.IsClosed()) return;
    mesh.Append(Cap(outline, stations.front(), -kForward));
    mesh.Append(Cap(outline, stations.back(), kForward));
}

// Where the share `t` of the stretch leads.
Station Advance(const Station& start, const Stretch& stretch, float t) {
    const float angle = stretch.turn + stretch.rise;
    Station end{start.position, start.rotation, start.along + stretch.length * t};
    if (angle == 0) {
        end.position += start.rotation * kForward * (stretch.length * t);
        return end;
    }
    const Vec3 inward = stretch.turn != 0 ? kRight : kUp;
    // The centre lies length / angle away, and a negative angle puts it on the other side. A turn
    // of 90 degrees over a length of 3.14 has it at (2, 0, 0), which `bend` takes to (0, 0, -2),
    // so the stretch ends at (2, 0, 2) from its start.
    const Vec3 toCenter = inward * (stretch.length / Radians(angle));
    const Quat bend = AngleAxis(angle * t, Cross(kForward, inward));
    end.position += start.rotation * (toCenter - bend * toCenter);
    end.rotation = start.rotation * bend;
    return end;
}

}  // namespace

MeshBuilder Polygon(const Outline& outline) {
    return Cap(outline, {}, -kForward);
}

MeshBuilder Lathe(const Outline& profile, int segments, float angle, bool hasCaps) {
    std::vector<Station> stations;
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments;
        // fmod takes 360 back to 0, so the last column of a full turn meets the first exactly.
        stations.push_back({{}, Euler(0, -std::fmod(angle * along, 360.f), 0), along});
    }
    std::vector<Outline::Sample> samples = profile.Samples();
    for (Outline::Sample& sample : samples) {
        // A rounded end on the axis has one normal, whereas a cone's tip keeps those of its sides.
        const bool isPole = std::abs(sample.position.x) < 1e-6f && std::abs(sample.normal.y) > 0.95f;
        // The end edges of a sphere's profile lean slightly, so without this its tip would get a
        // different normal in each column.
        if (isPole) sample.normal = {0, Sign(sample.normal.y)};
    }
    MeshBuilder mesh;
    mesh.AddGrid(stations.size(), samples.size(), [&](size_t column, size_t row) {
        const Station& station = stations[column];
        const Outline::Sample& sample = samples[row];
        return MeshBuilder::Vertex{
            station.Place(sample), station.rotation * Vec3{sample.normal, 0}, {station.along, sample.along}};
    });
    if (hasCaps && angle < 360) AddCaps(mesh, profile, stations);
    return mesh;
}

MeshBuilder Extrusion(const Outline& outline, float depth, float bevel, int bevelSegments) {
    if (bevel < 0 || bevel > depth / 2)
        throw std::invalid_argument{"the bevel must be from 0 to half the depth"};
    std::vector<Station> stations;
    const int steps = bevel > 0 ? bevelSegments : 0;
    for (const float side : {-1.f, 1.f}) {
        for (int step = 0; step <= steps; ++step) {
            // The back runs from -90 to 0 and the front from 0 to 90. Depth 1, bevel 0.1 and 2
            // steps put the back's stations at z -0.5, -0.471 and -0.4, with insets 0.1, 0.029 and
            // 0.
            const float lean = steps == 0 ? 0 : 90.f * step / steps - (side < 0 ? 90 : 0);
            const float z = side * (depth / 2 - bevel) + bevel * std::sin(Radians(lean));
            stations.push_back(
                {kForward * z, {}, z / depth + 0.5f, bevel * (1 - std::cos(Radians(lean))), lean});
        }
    }
    MeshBuilder mesh = Wall(outline, stations);
    AddCaps(mesh, outline, stations);
    return mesh;
}

MeshBuilder Sweep(const Outline& profile, const std::vector<Stretch>& path, bool hasCaps) {
    if (path.empty()) throw std::invalid_argument{"the path is empty"};
    std::vector<Station> stations(1);
    for (const Stretch& stretch : path) {
        if (stretch.turn != 0 && stretch.rise != 0)
            throw std::invalid_argument{"a stretch can't both turn and rise"};
        // A copy, as push_back may move the stations. Each step is measured from here, so rounding
        // errors don't add up within a stretch.
        const Station start = stations.back();
        for (int i = 1; i <= stretch.segments; ++i)
            stations.push_back(Advance(start, stretch, static_cast<float>(i) / stretch.segments));
    }
    const float length = stations.back().along;
    // Has to come before Wall, which uses `along` as a texture coordinate.
    for (Station& station : stations) station.along /= length;

    MeshBuilder mesh = Wall(profile, stations);
    if (hasCaps) AddCaps(mesh, profile, stations);
    return mesh;
}

}  // namespace engine::shapes
