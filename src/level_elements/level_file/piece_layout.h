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
    // The same, from `from` to `to` of the piece's length.
    static RailLayout Beside(const PieceMeasures& measures, float side, float from, float to);
    // How far an inner rail falls short of a bend, so that it meets the other piece's in a mitre; a sloping
    // rail's square end leans further.
    static float MitreTrim(const PieceMeasures& measures, float bend);
    // Across the far end, or the near one.
    static RailLayout Across(const PieceMeasures& measures, bool isFarEnd);
};

// Where a piece begins turned by `bend` degrees from the one before: the two slabs open a wedge on the outer
// side, which a slab along its chord fills, sunk by `sink` so that its top never shows through the pieces'
// own. As seen from the joint, facing the way of the piece before.
struct JointLayout {
    JointLayout(float width, float bend, float sink);

    Vec3 center;
    Quat rotation;
    Vec3 size;
    // Along the chord on the outer side.
    RailLayout rail;
};

}  // namespace level_elements
