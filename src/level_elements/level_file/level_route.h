#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "framework/prelude.h"

namespace level_elements {

// What a line of a level file says under "pilot". The game doesn't look inside.
struct PilotHints {
    static PilotHints Read(const Json& json) { return {json}; }

    std::optional<Json> json;
};

// One placed line of a level file. Places and directions are in the space of the level's root.
struct RoutePiece {
    static void Describe(Fields<RoutePiece>& fields);

    std::string kind;
    // Empty unless the file names it.
    std::string name;
    // The part that the ball meets; it outlives the controller's conversion.
    Ref<Object> body;
    // Its box: the size is the width, the height and the length, as seen along `heading`.
    Vec3 center;
    Vec3 size;
    Quat heading;
    // On its top: the entry, the middle of a corner, the exit. A thing has one point, its foot.
    std::vector<Vec3> points;
    // How far a moving platform carries the ball; the exit includes it.
    Vec3 travel;
    // The open space before it, along the heading.
    float gap = 0;
    PilotHints pilot;
    // What stands on it.
    std::vector<RoutePiece> things;
};

// The way through a level, kept on its root for tools that play or picture it.
class LevelRoute : public Component {
public:
    static void Describe(Fields<LevelRoute>& fields);

    // The level in a sentence.
    std::string idea;
    // From the start to the finish.
    std::vector<RoutePiece> mainLine;
    // The pieces of the branches, in the order of the file.
    std::vector<RoutePiece> sidePieces;
    // Around every piece and thing.
    Bounds CourseBounds() const { return Bounds::Between(lowCorner, highCorner); }
    Vec3 lowCorner, highCorner;
    // The hints for the whole level.
    PilotHints pilot;
};

}  // namespace level_elements
