#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "framework/prelude.h"

// Rewrites the texture coordinates of a piece's own mesh, so that its texture keeps its density at any size.
namespace level_elements {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

// Gives every vertex the coordinates that `rule` returns for it.
void MapVertices(Object& piece, const std::function<Vec2(const MeshVertex&)>& rule);

// One coordinate for a run of vertices: `middle`, with `reach` added for each '+' of the pattern, taken off
// for each '-', and left out for each '0'.
struct UvPattern {
    std::string_view signs;
    float reach = 1;
    float middle = 0.5f;
};

// Coordinates for the vertices from `first` on, as many as the patterns are long.
struct UvRun {
    size_t first;
    UvPattern u, v;
};

// A missing piece is skipped; one whose mesh is too short throws.
void MapRuns(Ref<Object> piece, std::initializer_list<UvRun> runs);

// A slab's texture repeats every 4 m on its top and every 2 m along its edges.
struct SlabMapping {
    float width;
    float length;
    // -1 mirrors the top along its length.
    float direction = 1;
    bool mapsUnderside = false;
};

void MapSlab(Object& piece, const SlabMapping& mapping);

}  // namespace level_elements
