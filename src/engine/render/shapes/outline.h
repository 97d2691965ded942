#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A line in the plane, from which a surface is swept. Its outside lies to the right of an open line; a closed
// one may run either way round.
class Outline {
public:
    enum class Ends { Open, Closed };

    // A corner that turns by more degrees than this is shaded as an edge.
    static constexpr float kCreaseAngle = 40;

    struct Sample {
        Vec2 position;
        Vec2 normal;
        Vec2 miter;   // the way the point moves when the outline grows by one unit
        float along;  // the share of the length that lies before it
    };

    // Throws std::invalid_argument when too few of the points differ.
    Outline(const std::vector<Vec2>& points, Ends ends, float creaseAngle = kCreaseAngle);

    // `segments` + 1 points. Angles run from the x axis towards the y axis.
    static std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int segments);

    bool IsClosed() const { return ends == Ends::Closed; }
    // From start to end, a closed line's start twice, and one for each side of a crease.
    std::vector<Sample> Samples() const;
    // One for each point.
    std::vector<Sample> Corners() const;
    // Triangles of corners that fill it. Throws std::invalid_argument when it finds the line crossing itself.
    std::vector<std::array<size_t, 3>> Triangulate() const;

private:
    // Of the edges that arrive at a point and leave it.
    std::pair<Vec2, Vec2> NormalsAt(size_t index) const;

    std::vector<Vec2> points;
    Ends ends;
    float creaseAngle;
};

}  // namespace engine
