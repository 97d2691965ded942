#pragma once

#include <vector>

#include "level_elements/level_file/element_kinds.h"

namespace level_elements {

// A place on the track's surface, facing the way of play.
struct TrackPose {
    Vec3 position;
    Quat heading;

    Vec3 At(Vec3 offset) const { return position + heading * offset; }
    // `turn` is in degrees to the right.
    TrackPose Moved(Vec3 offset, float turn = 0) const { return {At(offset), heading * Euler(0, turn, 0)}; }
};

// What a level file says of a piece's form.
struct PieceMeasures {
    float width, length;
    float rise = 0;
    // 1 leaves to the right, -1 to the left.
    float turn = 0;
};

// A piece's box and the way through it, as seen from its entry.
struct PieceLayout {
    PieceLayout(PieceShape shape, const PieceMeasures& measures);

    Vec3 center;
    Quat rotation;
    Vec3 size;
    // The entry, the middle of a corner, the exit.
    std::vector<Vec3> points;
};

// A rail's box, as seen from its piece's entry.
struct RailLayout {
    Vec3 center;
    Quat rotation;
    Vec3 size;

    // Along one side: 1 is the right, -1 the left.
    static RailLayout Beside(const PieceMeasures& measures, float side, float length);
    // Across the far end, or the near one.
    static RailLayout Across(const PieceMeasures& measures, bool isFarEnd);
};

}  // namespace level_elements
