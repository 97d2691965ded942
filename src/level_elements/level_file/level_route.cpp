/*
 * Names each field of a route and of its pieces to the framework's `Fields`, under the same name
 * as the member.
 */
#include "level_elements/level_file/level_route.h"

namespace level_elements {

void RoutePiece::Describe(Fields<RoutePiece>& fields) {
    fields.Add("kind", &RoutePiece::kind);
    fields.Add("name", &RoutePiece::name);
    fields.Add("body", &RoutePiece::body);
    fields.Add("center", &RoutePiece::center);
    fields.Add("size", &RoutePiece::size);
    fields.Add("heading", &RoutePiece::heading);
    fields.Add("points", &RoutePiece::points);
    fields.Add("travel", &RoutePiece::travel);
    fields.Add("gap", &RoutePiece::gap);
    fields.Add("pilot", &RoutePiece::pilot);
    // Things are pieces themselves, so this same list describes them too.
    fields.Add("things", &RoutePiece::things);
}

void LevelRoute::Describe(Fields<LevelRoute>& fields) {
    fields.Add("idea", &LevelRoute::idea);
    fields.Add("mainLine", &LevelRoute::mainLine);
    fields.Add("sidePieces", &LevelRoute::sidePieces);
    // `CourseBounds` is worked out from these two corners, so they are listed in its place.
    fields.Add("lowCorner", &LevelRoute::lowCorner);
    fields.Add("highCorner", &LevelRoute::highCorner);
    fields.Add("pilot", &LevelRoute::pilot);
}

}  // namespace level_elements
