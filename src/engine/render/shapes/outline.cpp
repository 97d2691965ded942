/*
 * Turns plane points into a line with outward normals, texture shares and triangles, ready for
 * sweeping. The constructor drops repeated neighbours and makes a closed line run
 * counterclockwise. The rest counts on both: NormalsAt normalises edges and takes their right as
 * the outside, Corners and Samples build on NormalsAt, and Triangulate looks for left turns. Its
 * indices match the order of Corners.
 */
#include "engine/render/shapes/outline.h"

#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

// Twice the triangle's area, positive when a, b, c turn left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Coincide(Vec2 a, Vec2 b) {
    return NearlyEqual({a, 0}, {b, 0});
}

}  // namespace

Outline::Outline(const std::vector<Vec2>& givenPoints, Ends ends, float creaseAngle)
    : ends(ends), creaseAngle(creaseAngle) {
    std::ranges::unique_copy(givenPoints, std::back_inserter(points), Coincide);
    // The arc of a full circle ends where it began. Left in, that point would make an edge without
    // length, which has no normal.
    if (IsClosed() && points.size() > 1 && Coincide(points.front(), points.back())) points.pop_back();
    if (points.size() < (IsClosed() ? 3 : 2)) throw std::invalid_argument{"the outline has too few points"};

    // A fan from the first point sums to twice the signed area, for concave outlines too. The
    // square (0, 0), (0, 1), (1, 1), (1, 0) gives -1 - 1 = -2, so all but its first point are
    // reversed.
    float area = 0;
    for (size_t i = 2; i < points.size(); ++i) area += Turn(points[0], points[i - 1], points[i]);
    if (IsClosed() && area < 0) std::reverse(points.begin() + 1, points.end());
}

std::vector<Vec2> Outline::Arc(Vec2 center, float radius, float from, float to, int segments) {
    std::vector<Vec2> arc;
    for (int i = 0; i <= segments; ++i) {
        const double angle = LerpUnclamped<double>(from, to, 1.f * i / segments) * std::numbers::pi / 180;
        arc.push_back(center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    return arc;
}

std::vector<Outline::Sample> Outline::Corners() const {
    std::vector<Sample> corners;
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [before, after] = NormalsAt(i);
        // Where a square's normals (0, -1) and (1, 0) meet, the dot product below is 0.707 and the
        // miter (1, -1), which shifts both edges by one unit.
        const Vec2 normal = Normalized(before + after);
        // The limit keeps a needle's tip from flying off.
        corners.push_back({points[i], normal, normal / std::max(glm::dot(normal, after), 0.25f), length});
        if (IsClosed() || i + 1 < points.size())
            length += Distance(points[i], points[(i + 1) % points.size()]);
    }
    for (Sample& corner : corners) corner.along /= length;
    return corners;
}

std::vector<Outline::Sample> Outline::Samples() const {
    const std::vector<Sample> corners = Corners();
    const size_t last = IsClosed() ? corners.size() : corners.size() - 1;
    std::vector<Sample> samples;
    for (size_t i = 0; i <= last; ++i) {
        Sample sample = corners[i % corners.size()];
        // A closed line's start comes round again here with share 0. It needs 1, or the texture
        // would run backwards over the last edge.
        if (i == last) sample.along = 1;
        const auto [before, after] = NormalsAt(i % corners.size());
        if (Angle(Vec3{before, 0}, Vec3{after, 0}) <= creaseAngle) {
            samples.push_back(sample);
            continue;
        }
        // Both halves of a crease keep the position and the miter, so the wall stays joined. A
        // square gives 1 + 3 * 2 + 1 = 8 samples.
        if (i > 0) samples.push_back({sample.position, before, sample.miter, sample.along});
        if (i < last) samples.push_back({sample.position, after, sample.miter, sample.along});
    }
    return samples;
}

// Cuts off one convex corner after another, each time one that holds no other point.
std::vector<std::array<size_t, 3>> Outline::Triangulate() const {
    std::vector<size_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<size_t, 3>& corner) {
        const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
        const float tolerance = 1e-6f * Distance(a, b) * Distance(b, c);
        if (Turn(a, b, c) < -tolerance) return false;
        // A flat corner is cut at once: its triangle covers nothing, and MeshBuilder leaves it
        // out.
        return Turn(a, b, c) <= tolerance || std::ranges::none_of(left, [&](size_t other) {
                   const Vec2 p = points[other];
                   if (Coincide(p, a) || Coincide(p, b) || Coincide(p, c)) return false;
                   return std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= -tolerance;
               });
    };

    std::vector<std::array<size_t, 3>> triangles;
    // Each cut takes one point, so n points give n - 2 triangles. The square 0, 1, 2, 3 gives (3,
    // 0, 1) and then (3, 1, 2).
    while (left.size() >= 3) {
        size_t ear = 0;
        while (!isEar(cornerAt(ear))) {
            if (++ear == left.size()) throw std::invalid_argument{"the outline crosses itself"};
        }
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

std::pair<Vec2, Vec2> Outline::NormalsAt(size_t index) const {
    const size_t count = points.size();
    const auto ofEdge = [&](size_t start) {
        const Vec2 direction = glm::normalize(points[(start + 1) % count] - points[start]);
        return Vec2{direction.y, -direction.x};
    };
    if (IsClosed()) return {ofEdge((index + count - 1) % count), ofEdge(index)};
    // The end of an open line has a single edge, returned for both sides, so Samples finds no
    // crease there.
    return {ofEdge(std::max<size_t>(index, 1) - 1), ofEdge(std::min(index, count - 2))};
}

}  // namespace engine
